#pragma once

#include "platform/TextFileReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Lines of text kept in one UTF-8 buffer: the lines of a spell list file, or
// the lines of one spell block. A line is a view into the buffer, and copies
// of the list share the buffer, so records keep views into their block's
// lines instead of copies of them.
class SpellLines
{
public:
    using Span = TextFileReader::LineSpan;

    SpellLines();
    // The lines that spans cut out of utf8 (as TextFileReader::splitUtf8Lines
    // gives them).
    SpellLines(QByteArray utf8, std::vector<Span> spans);
    // The given lines, each exactly as it stands.
    explicit SpellLines(const QStringList& lines);

    qsizetype size() const { return qsizetype(m_data->spans.size()); }
    bool isEmpty() const { return m_data->spans.empty(); }
    // The UTF-8 bytes of line i.
    QByteArrayView view(qsizetype i) const
    {
        const Span& s = m_data->spans[size_t(i)];
        return QByteArrayView(m_data->utf8.constData() + s.begin, s.end - s.begin);
    }
    // Line i as text.
    QString at(qsizetype i) const { return TextFileReader::lineText(view(i)); }
    // count lines from first on, as text.
    QStringList mid(qsizetype first, qsizetype count) const;
    QStringList toStringList() const { return mid(0, size()); }

private:
    struct Data
    {
        QByteArray utf8;
        std::vector<Span> spans;
    };
    std::shared_ptr<const Data> m_data;
};
