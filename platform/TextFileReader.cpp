#include "platform/TextFileReader.h"

#include <QFile>
#include <QStringDecoder>

#include <cstdint>
#include <cstring>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace TextFileReader {

namespace {

// Asks for large memory pages behind the memory from data on, size bytes,
// where the system offers them: a buffer of many megabytes then takes a few
// page faults instead of one for every four kilobytes.
void preferLargePages(void* data, size_t size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kLargePage = uintptr_t(2) << 20;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kLargePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

QString decodeMacRoman(QByteArrayView bytes)
{
    QStringDecoder macRoman("macintosh");
    if (macRoman.isValid())
        return macRoman.decode(bytes);
    return QString::fromLatin1(bytes);
}

// Whether bytes are valid UTF-8, as QByteArrayView::isValidUtf8 tells, but
// faster on text that is mostly ASCII: a character of several bytes is made
// of bytes outside ASCII only, so the text is valid when every run of such
// bytes is.
bool isValidUtf8(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        for (quint64 word; end - p >= 8; p += 8) {
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ull)
                break;
        }
        while (p < end && uchar(*p) < 0x80)
            ++p;
        const char* const run = p;
        while (p < end && uchar(*p) >= 0x80)
            ++p;
        if (p > run && !QByteArrayView(run, p - run).isValidUtf8())
            return false;
    }
    return true;
}

// Calls line(begin, end) for each line of bytes: LF, CR and CRLF end a line,
// and a final line break starts no other line.
template <typename LineFn>
void forEachLine(QByteArrayView bytes, LineFn line)
{
    const char* data = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    if (n == 0)
        return;
    if (!std::memchr(data, '\r', size_t(n))) {
        // Line feeds only: let the library find them.
        while (start < n) {
            const void* lf = std::memchr(data + start, '\n', size_t(n - start));
            const qsizetype end = lf ? static_cast<const char*>(lf) - data : n;
            line(start, end);
            start = end + 1;
        }
        return;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r')
            continue;
        line(start, i);
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        line(start, n);
}

// The bytes after the file's own byte-order mark as UTF-8, or as Mac Roman
// when they are not valid UTF-8. The UTF-8 decoder drops one more mark at
// the start unless flags say to convert it.
QString decodeAfterMark(const QByteArray& bytes, QStringDecoder::Flags flags)
{
    QByteArrayView view(bytes);
    if (view.startsWith(kByteOrderMark))
        view = view.sliced(kByteOrderMark.size());

    QStringDecoder utf8(QStringDecoder::Utf8, flags);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    return decodeMacRoman(view);
}

} // namespace

QString decode(const QByteArray& bytes)
{
    return decodeAfterMark(bytes, QStringDecoder::Flag::Stateless);
}

QString decodeKeepingMark(const QByteArray& bytes)
{
    return decodeAfterMark(bytes, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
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

void splitUtf8Lines(QByteArray& text, std::vector<LineSpan>& lines)
{
    lines.clear();
    qsizetype from = 0;
    if (QByteArrayView(text).startsWith(kByteOrderMark))
        from = kByteOrderMark.size();
    const QByteArrayView rest = QByteArrayView(text).sliced(from);
    if (isValidUtf8(rest)) {
        // As in decode(), the UTF-8 decoder drops one more byte-order mark
        // at the start of the text; one at the start of any line after that
        // is text.
        if (rest.startsWith(kByteOrderMark))
            from += kByteOrderMark.size();
    } else {
        const QString decoded = decodeMacRoman(rest);
        text = decoded.toUtf8();
        from = 0;
    }
    const QByteArrayView view = QByteArrayView(text).sliced(from);
    size_t count = 0;
    forEachLine(view, [&count](qsizetype, qsizetype) { ++count; });
    lines.reserve(count);
    preferLargePages(lines.data(), count * sizeof(LineSpan));
    forEachLine(view, [&lines, from](qsizetype begin, qsizetype end) {
        lines.push_back(LineSpan{from + begin, from + end});
    });
}

QString lineTextKeepingMark(QByteArrayView utf8)
{
    QStringDecoder keepMark(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return keepMark.decode(utf8);
}

bool readAll(QFile& in, QByteArray& bytes)
{
    const qint64 expected = in.size();
    bytes.reserve(expected + 1);
    preferLargePages(bytes.data(), size_t(bytes.capacity()));
    bytes.resize(expected);
    const qint64 got = in.read(bytes.data(), expected);
    if (got < 0)
        return false;
    bytes.resize(got);
    // Whatever the size did not announce (a file that grew, a device).
    const QByteArray rest = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    bytes += rest;
    return true;
}

QStringList decodeLines(const QByteArray& bytes)
{
    QByteArray text = bytes;
    std::vector<LineSpan> spans;
    splitUtf8Lines(text, spans);
    QStringList lines;
    lines.reserve(qsizetype(spans.size()));
    for (const LineSpan& span : spans)
        lines.append(lineText(QByteArrayView(text).sliced(span.begin, span.end - span.begin)));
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
    QByteArray bytes;
    if (!readAll(file, bytes)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    lines = decodeLines(bytes);
    return true;
}

} // namespace TextFileReader
