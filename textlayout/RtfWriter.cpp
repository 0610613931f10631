#include "textlayout/RtfWriter.h"

#include <QFont>
#include <QHash>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cmath>
#include <optional>

namespace RtfWriter {

namespace {

// The character style as RTF carries it.
struct CharStyle
{
    int font = 0; // index in the font table
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A UTF-16 unit as RTF's "\uN" wants it (a signed 16-bit number), with the
// one fallback character that "\uc1" announces. A literal "?" after "\uN"
// would be taken for part of the number's delimiter by some readers, which
// then drop the letter after it; "\'3f" is never misread.
void AppendUnicode(QByteArray& out, char16_t unit)
{
    out += "\\u";
    out += QByteArray::number(int(qint16(unit)));
    out += "\\'3f";
}

// Whether an RTF reader takes the UTF-16 unit u as itself.
bool isPlain(char16_t u)
{
    return u >= 0x20 && u < 0x80 && u != u'\\' && u != u'{' && u != u'}';
}

// Text escaped for RTF; line breaks are written by the caller.
void AppendText(QByteArray& out, QStringView text)
{
    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // Most text needs no escape: it is copied a stretch at a time.
        qsizetype end = i;
        while (end < n && isPlain(units[end]))
            ++end;
        if (end > i) {
            const qsizetype at = out.size();
            out.resize(at + (end - i));
            char* to = out.data() + at;
            for (qsizetype k = i; k < end; ++k)
                *to++ = char(units[k]);
            i = end;
            if (i == n)
                break;
        }
        const char16_t u = units[i++];
        switch (u) {
        case u'\\': out += "\\\\"; break;
        case u'{': out += "\\{"; break;
        case u'}': out += "\\}"; break;
        case u'\t': out += "\\tab "; break;
        case u'\r':
        case u'\n':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator: out += "\\par\n"; break;
        default: AppendUnicode(out, u);
        }
    }
}

// The name of a font as the font table can hold it: a ";" would end the
// entry and a line break would break it, so each becomes a blank; an empty
// name (which shows the default font) becomes the name of the font it shows.
QString FontTableName(const QString& family, const QString& fallback)
{
    QString name = family;
    for (QChar& c : name) {
        if (c == u';' || c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    if (name.trimmed().isEmpty())
        return fallback;
    return name;
}

class Writer
{
public:
    explicit Writer(const QTextDocument& document)
        : m_default(document.defaultFont())
    {
        m_fallbackFamily = m_default.family().isEmpty() ? QStringLiteral("Helvetica") : m_default.family();
    }

    QByteArray Write(const QTextDocument& document)
    {
        // The font table, which comes first, is known only once the text
        // has been written. The text goes in after room left for the table,
        // and the table then goes at the end of that room, so the text is
        // never copied: dropping the front of a byte array moves no bytes.
        constexpr qsizetype kRoom = 4096;
        QByteArray out(kRoom, ' ');
        // Most characters take one byte; the rest of the room comes as
        // needed.
        out.reserve(kRoom + document.characterCount() + document.characterCount() / 8 + 64);
        out += "\\pard\\plain\n";
        bool firstBlock = true;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (!firstBlock)
                out += "\\par\n";
            firstBlock = false;
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid())
                    continue;
                SwitchTo(out, StyleOf(fragment));
                AppendText(out, fragment.text());
            }
        }
        out += "\n}\n";

        const QByteArray head = Head();
        if (head.size() > kRoom)
            return out.replace(0, kRoom, head);
        std::copy(head.cbegin(), head.cend(), out.begin() + (kRoom - head.size()));
        return out.remove(0, kRoom - head.size());
    }

private:
    // The document's start: the header and the font table.
    QByteArray Head() const
    {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil ";
            AppendText(out, m_fonts.at(i));
            out += ";}";
        }
        if (m_fonts.isEmpty()) {
            out += "{\\f0\\fnil ";
            AppendText(out, m_fallbackFamily);
            out += ";}";
        }
        out += "}\n";
        return out;
    }

    // Fragments share their formats, so each format is worked out once.
    CharStyle StyleOf(const QTextFragment& fragment)
    {
        const int index = fragment.charFormatIndex();
        const auto known = m_styles.constFind(index);
        if (known != m_styles.constEnd())
            return known.value();
        const CharStyle style = StyleOf(fragment.charFormat());
        m_styles.insert(index, style);
        return style;
    }

    CharStyle StyleOf(const QTextCharFormat& format)
    {
        const QFont font = format.font().resolve(m_default);
        CharStyle style;
        style.font = FontIndex(FontTableName(font.family(), m_fallbackFamily));
        qreal points = font.pointSizeF();
        if (points <= 0)
            points = font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : 12.0;
        style.halfPoints = int(std::lround(points * 2));
        style.bold = font.bold();
        style.italic = font.italic();
        style.underline = font.underline();
        return style;
    }

    int FontIndex(const QString& name)
    {
        const auto found = m_fontIndex.constFind(name);
        if (found != m_fontIndex.constEnd())
            return found.value();
        const int index = int(m_fonts.size());
        m_fonts.append(name);
        m_fontIndex.insert(name, index);
        return index;
    }

    // Writes the control words that change the current style to style.
    void SwitchTo(QByteArray& out, const CharStyle& style)
    {
        QByteArray words;
        const bool all = !m_current.has_value();
        const CharStyle& now = all ? style : *m_current;
        if (all || now.font != style.font)
            words += "\\f" + QByteArray::number(style.font);
        if (all || now.halfPoints != style.halfPoints)
            words += "\\fs" + QByteArray::number(style.halfPoints);
        if (all || now.bold != style.bold)
            words += style.bold ? "\\b" : "\\b0";
        if (all || now.italic != style.italic)
            words += style.italic ? "\\i" : "\\i0";
        if (all || now.underline != style.underline)
            words += style.underline ? "\\ul" : "\\ulnone";
        if (!words.isEmpty()) {
            out += words;
            out += ' '; // ends the last control word
        }
        m_current = style;
    }

    QFont m_default;
    QString m_fallbackFamily;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    QHash<int, CharStyle> m_styles;
    std::optional<CharStyle> m_current;
};

} // namespace

QByteArray FromDocument(const QTextDocument& document)
{
    return Writer(document).Write(document);
}

} // namespace RtfWriter
