#include "platform/TextFileReader.h"

#include <QFile>
#include <QStringDecoder>

namespace TextFileReader {

namespace {

QString decodeMacRoman(QByteArrayView bytes)
{
    QStringDecoder macRoman("macintosh");
    if (macRoman.isValid())
        return macRoman.decode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QString decode(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    return decodeMacRoman(view);
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && data[i + 1].unicode() == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.sliced(start));
    return lines;
}

namespace {

// Calls line(bytes, isFirst) for each line of bytes, split as splitLines
// splits text (LF, CR and CRLF end a line; a final line break starts no
// other line); stops early when line returns false.
template <typename LineFn>
void forEachLine(QByteArrayView bytes, LineFn line)
{
    const char* data = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r')
            continue;
        if (!line(bytes.sliced(start, i - start), start == 0))
            return;
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        line(bytes.sliced(start), start == 0);
}

qsizetype countLines(QByteArrayView bytes)
{
    qsizetype count = 0;
    forEachLine(bytes, [&count](QByteArrayView, bool) {
        ++count;
        return true;
    });
    return count;
}

} // namespace

QStringList decodeLines(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);

    QStringList lines;
    lines.reserve(countLines(view));

    if (view.isValidUtf8()) {
        // As decode() does, the first line loses a byte-order mark at its
        // start (fromUtf8 drops it); one at the start of any other line is
        // text.
        QStringDecoder keepBom(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        forEachLine(view, [&](QByteArrayView line, bool isFirst) {
            if (!isFirst && line.startsWith("\xEF\xBB\xBF"))
                lines.append(keepBom.decode(line));
            else
                lines.append(QString::fromUtf8(line));
            return true;
        });
        return lines;
    }

    QStringDecoder macRoman("macintosh");
    forEachLine(view, [&](QByteArrayView line, bool) {
        lines.append(macRoman.isValid() ? macRoman.decode(line) : QString::fromLatin1(line));
        return true;
    });
    return lines;
}

bool readLines(const QString& path, QStringList& lines, QString* errorText)
{
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    lines = decodeLines(bytes);
    return true;
}

} // namespace TextFileReader
