#include "platform/TextFileReader.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace TextFileReader {

namespace {

void setError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

QString tooLarge()
{
    return QStringLiteral("The file is larger than %1 GiB, the most that is read.").arg(kMaxFileSize >> 30);
}

// Why an entry of the given stat mode is not read, or nothing when it is a
// regular file.
std::optional<QString> refusal(mode_t mode)
{
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return QStringLiteral("It is a folder, not a file.");
    if (S_ISFIFO(mode))
        return QStringLiteral("It is a named pipe, not a file.");
    if (S_ISSOCK(mode))
        return QStringLiteral("It is a socket, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("It is a device, not a file.");
    return QStringLiteral("It is not a file.");
}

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

// The text of bytes that begin with a UTF-16 byte-order mark, read in that
// byte order after the mark; nothing when they do not begin with one. A
// surrogate without its pair becomes U+FFFD, as an odd byte at the end does,
// so that the text goes to UTF-8 and back unchanged.
std::optional<QString> decodeUtf16(QByteArrayView bytes, QStringDecoder::Flags flags)
{
    QStringDecoder::Encoding encoding;
    if (bytes.startsWith(QByteArrayView("\xFF\xFE")))
        encoding = QStringDecoder::Utf16LE;
    else if (bytes.startsWith(QByteArrayView("\xFE\xFF")))
        encoding = QStringDecoder::Utf16BE;
    else
        return std::nullopt;
    // The odd byte at the end, if any, is left to us: the decoder drops it
    // when no whole character comes before it.
    const QByteArrayView units = bytes.sliced(2);
    const bool oddByte = units.size() % 2 != 0;
    QStringDecoder decoder(encoding, flags);
    QString text = decoder.decode(units.first(units.size() - (oddByte ? 1 : 0)));
    if (oddByte)
        text.append(QChar::ReplacementCharacter);
    QChar* const data = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!data[i].isSurrogate())
            continue;
        if (data[i].isHighSurrogate() && i + 1 < n && data[i + 1].isLowSurrogate())
            ++i;
        else
            data[i] = QChar::ReplacementCharacter;
    }
    return text;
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

// The bytes after the file's own byte-order mark as UTF-16 when that mark is
// a UTF-16 one, else as UTF-8, or as Mac Roman when they are not valid UTF-8.
// The decoder drops one more mark at the start unless flags say to convert
// it.
QString decodeAfterMark(const QByteArray& bytes, QStringDecoder::Flags flags)
{
    if (std::optional<QString> text = decodeUtf16(bytes, flags))
        return *std::move(text);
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
    if (std::optional<QString> decoded = decodeUtf16(text, QStringDecoder::Flag::Stateless)) {
        // As in decode(), a second mark at the start has gone with the
        // first one.
        text = decoded->toUtf8();
    } else {
        if (QByteArrayView(text).startsWith(kByteOrderMark))
            from = kByteOrderMark.size();
        const QByteArrayView rest = QByteArrayView(text).sliced(from);
        if (isValidUtf8(rest)) {
            // As in decode(), the UTF-8 decoder drops one more byte-order
            // mark at the start of the text; one at the start of any line
            // after that is text.
            if (rest.startsWith(kByteOrderMark))
                from += kByteOrderMark.size();
        } else {
            const QString macRoman = decodeMacRoman(rest);
            text = macRoman.toUtf8();
            from = 0;
        }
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

QString notEnoughMemory()
{
    return QStringLiteral("There is not enough memory to read the file.");
}

bool readAll(QFile& in, QByteArray& bytes, QString* errorText)
{
    bytes.clear();
    try {
        const qint64 expected = in.size();
        if (expected > kMaxFileSize) {
            setError(errorText, tooLarge());
            return false;
        }
        bytes.reserve(expected + 1);
        preferLargePages(bytes.data(), size_t(bytes.capacity()));
        bytes.resize(expected);
        const qint64 got = in.read(bytes.data(), expected);
        if (got < 0) {
            bytes.clear();
            setError(errorText, in.errorString());
            return false;
        }
        bytes.resize(got);
        // Whatever the size did not announce (a file that grew), up to the
        // bound; the buffer only moves when there is some.
        char chunk[64 * 1024];
        for (;;) {
            const qint64 more = in.read(chunk, sizeof chunk);
            if (more < 0) {
                bytes.clear();
                setError(errorText, in.errorString());
                return false;
            }
            if (more == 0)
                break;
            if (bytes.size() + more > kMaxFileSize) {
                bytes.clear();
                setError(errorText, tooLarge());
                return false;
            }
            bytes.append(chunk, more);
        }
        return true;
    } catch (const std::bad_alloc&) {
        bytes = QByteArray();
        setError(errorText, notEnoughMemory());
        return false;
    }
}

bool openRegularFile(QFile& file, const QString& path, QString* errorText)
{
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat st{};
    // A look before opening spares a device the opening itself; what counts
    // is what the opened descriptor is, since the entry can change between
    // the two.
    if (::stat(nativePath.constData(), &st) == 0) {
        if (const std::optional<QString> reason = refusal(st.st_mode)) {
            setError(errorText, *reason);
            return false;
        }
    }
    // Without O_NONBLOCK, opening a named pipe waits until a program opens
    // it for writing.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        setError(errorText, qt_error_string(errno));
        return false;
    }
    const auto refuse = [fd, errorText](const QString& reason) {
        ::close(fd);
        setError(errorText, reason);
        return false;
    };
    if (::fstat(fd, &st) != 0)
        return refuse(qt_error_string(errno));
    if (const std::optional<QString> reason = refusal(st.st_mode))
        return refuse(*reason);
    if (st.st_size > kMaxFileSize)
        return refuse(tooLarge());
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refuse(qt_error_string(errno));
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return refuse(file.errorString());
    return true;
}

bool readFile(const QString& path, QByteArray& bytes, QString* errorText)
{
    bytes.clear();
    QFile file;
    return openRegularFile(file, path, errorText) && readAll(file, bytes, errorText);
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
    QByteArray bytes;
    if (!readFile(path, bytes, errorText))
        return false;
    try {
        lines = decodeLines(bytes);
    } catch (const std::bad_alloc&) {
        lines.clear();
        setError(errorText, notEnoughMemory());
        return false;
    }
    return true;
}

} // namespace TextFileReader
