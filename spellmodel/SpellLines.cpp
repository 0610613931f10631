/*
 * Builds the shared, immutable line buffer behind every SpellLines copy and turns line ranges back
 * into text. A default list points at one static empty buffer, so making one allocates nothing.
 */
#include "spellmodel/SpellLines.h"

SpellLines::SpellLines()
{
    static const auto empty = std::make_shared<const Data>();
    m_data = empty;
}

SpellLines::SpellLines(QByteArray utf8, std::vector<Span> spans)
    : m_data(std::make_shared<const Data>(Data{std::move(utf8), std::move(spans)}))
{
}

SpellLines::SpellLines(const QStringList& lines)
{
    Data data;
    data.spans.reserve(size_t(lines.size()));
    for (const QString& line : lines) {
        // Each span begins where the previous line's bytes end, so lines sit back to back with
        // nothing between them.
        const qsizetype begin = data.utf8.size();
        data.utf8 += line.toUtf8();
        data.spans.push_back(Span{begin, data.utf8.size()});
    }
    m_data = std::make_shared<const Data>(std::move(data));
}

QStringList SpellLines::mid(qsizetype first, qsizetype count) const
{
    QStringList lines;
    lines.reserve(count);
    for (qsizetype i = first; i < first + count; ++i)
        lines.append(at(i));
    return lines;
}
