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

// Calls line(bytes) for each line of bytes, split as splitLines splits
// text: LF, CR and CRLF end a line, and a final line break starts no other
// line.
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
        line(bytes.sliced(start, i - start));
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        line(bytes.sliced(start));
}

qsizetype countLines(QByteArrayView bytes)
{
    qsizetype count = 0;
    forEachLine(bytes, [&count](QByteArrayView) { ++count; });
    return count;
}

} // namespace

QStringList decodeLines(const QByteArray& bytes)
{
    static constexpr QByteArrayView bom("\xEF\xBB\xBF");
    QByteArrayView view(bytes);
    if (view.startsWith(bom))
        view = view.sliced(3);

    QStringList lines;
    if (view.isValidUtf8()) {
        // As in decode(), the UTF-8 decoder drops one more byte-order mark
        // at the start of the text; one at the start of any line after that
        // is text (fromUtf8 would drop it).
        if (view.startsWith(bom))
            view = view.sliced(3);
        lines.reserve(countLines(view));
        QStringDecoder keepBom(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        forEachLine(view, [&](QByteArrayView line) {
            lines.append(line.startsWith(bom) ? QString(keepBom.decode(line)) : QString::fromUtf8(line));
        });
        return lines;
    }

    lines.reserve(countLines(view));
    QStringDecoder macRoman("macintosh");
    forEachLine(view, [&](QByteArrayView line) {
        lines.append(macRoman.isValid() ? QString(macRoman.decode(line)) : QString::fromLatin1(line));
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
