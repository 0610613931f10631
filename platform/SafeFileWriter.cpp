#include "platform/SafeFileWriter.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFileWriter {

namespace {

void SetError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

// What a save writes into.
enum class Target {
    File,    // a regular file, one yet to be made, or something QSaveFile turns down itself (a folder)
    Pipe,    // an existing named pipe: written into directly
    Device,  // an existing character device: written into directly
    Refused, // anything else that exists: never written, never replaced
};

Target TargetOf(const QByteArray& path, QString* reason)
{
    struct stat st{};
    // stat follows symbolic links: a link to a device is a device.
    if (::stat(path.constData(), &st) != 0)
        return Target::File; // missing, or unreachable: QSaveFile creates it or says why not
    if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return Target::File;
    if (S_ISFIFO(st.st_mode))
        return Target::Pipe;
    if (S_ISCHR(st.st_mode))
        return Target::Device;
    if (S_ISBLK(st.st_mode))
        *reason = QStringLiteral("It is a disk device: saving onto it would overwrite what the disk holds.");
    else if (S_ISSOCK(st.st_mode))
        *reason = QStringLiteral("It is a socket, which cannot be written like a file.");
    else
        *reason = QStringLiteral("It is not a file.");
    return Target::Refused;
}

// Writing into a pipe whose reader has gone raises SIGPIPE, which would end
// the program. While this lives, SIGPIPE is held back for this thread, so the
// write fails with EPIPE instead; a SIGPIPE raised meanwhile is taken off
// before the old mask comes back.
class SigPipeHeld
{
public:
    SigPipeHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
        m_wasPending = Pending();
    }
    ~SigPipeHeld()
    {
        if (!m_wasPending && Pending()) {
            const timespec none{0, 0};
            while (sigtimedwait(&m_pipe, nullptr, &none) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    SigPipeHeld(const SigPipeHeld&) = delete;
    SigPipeHeld& operator=(const SigPipeHeld&) = delete;

private:
    static bool Pending()
    {
        sigset_t pending;
        sigemptyset(&pending);
        return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    }

    sigset_t m_pipe{};
    sigset_t m_old{};
    bool m_wasPending = false;
};

// Why WriteAll stopped when no call failed.
constexpr int kStalled = -1; // the pipe or device took nothing for kStallSeconds

// Writes every byte to fd, whose writes may be cut short: a disk that fills
// up or the file-size limit takes part of a write, and only the next write
// tells why. On a descriptor that does not wait (O_NONBLOCK), a reader that
// takes nothing is waited for up to kStallSeconds after the last byte it
// took. On failure *error holds the errno value, or kStalled.
bool WriteAll(int fd, const QByteArray& bytes, int* error)
{
    using Clock = std::chrono::steady_clock;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    Clock::time_point lastProgress = Clock::now();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n > 0) {
            data += n;
            left -= n;
            lastProgress = Clock::now();
            continue;
        }
        if (n == 0) {
            *error = EIO;
            return false;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            *error = errno;
            return false;
        }
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastProgress);
        const qint64 wait = qint64(kStallSeconds) * 1000 - waited.count();
        if (wait <= 0) {
            *error = kStalled;
            return false;
        }
        // Wakes when the reader takes something, or goes away (the next
        // write then fails with EPIPE).
        pollfd ready{fd, POLLOUT, 0};
        if (::poll(&ready, 1, int(wait)) < 0 && errno != EINTR) {
            *error = errno;
            return false;
        }
    }
    return true;
}

// Runs body over a device in memory. The whole content is made before any
// of it is written, so a body that fails sends nothing: what went into a
// pipe or a device cannot be taken back.
bool MakeContent(const std::function<bool(QIODevice&)>& body, QByteArray* content, QString* errorText)
{
    QBuffer buffer(content);
    buffer.open(QIODevice::WriteOnly);
    if (!body(buffer)) {
        SetError(errorText, QStringLiteral("The content to save could not be made."));
        return false;
    }
    return true;
}

// Why a call on file failed: the file's own reason, or the system's where
// the file has none to give (it says "Unknown error" when, for one, the
// temporary file cannot be given the target's name).
QString ReasonOf(const QFileDevice& file, int error)
{
    const QString reason = file.errorString();
    if (error != 0 && (reason.isEmpty() || reason == QFile().errorString()))
        return qt_error_string(error);
    return reason;
}

// Saves a regular file (or makes one) through a temporary file beside it.
bool SaveToFile(const QString& path, const std::function<bool(QIODevice&)>& body, QString* errorText)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(errorText, ReasonOf(file, errno));
        return false;
    }
    QByteArray content;
    if (!MakeContent(body, &content, errorText)) {
        file.cancelWriting(); // the temporary file goes with file
        return false;
    }
    // The bytes go straight to the temporary file rather than through the
    // file's own buffer, which reports a write cut short by a full disk as
    // an unknown error; here the next write names the reason.
    int error = EBADF;
    if (file.handle() < 0 || !WriteAll(file.handle(), content, &error)) {
        SetError(errorText, qt_error_string(error));
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        SetError(errorText, ReasonOf(file, errno));
        return false;
    }
    return true;
}

// Writes into an existing pipe or character device, which has no folder to
// hold a temporary file and must never be replaced by one.
bool SaveToStream(const QByteArray& path, Target target, const std::function<bool(QIODevice&)>& body,
                  QString* errorText)
{
    const SigPipeHeld held;
    // Without O_NONBLOCK, opening a pipe that no one reads waits for a
    // reader, for ever if none comes; with it, the open fails at once. The
    // writes do not wait either: WriteAll waits for a reader that takes
    // nothing only for a while.
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        SetError(errorText, target == Target::Pipe && error == ENXIO
                                ? QStringLiteral("No program is reading from the pipe.")
                                : qt_error_string(error));
        return false;
    }
    struct stat st{};
    bool ok = ::fstat(fd, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode));
    if (!ok) {
        // Something else took the name since it was looked at.
        SetError(errorText, QStringLiteral("The file changed while it was being saved."));
    }
    QByteArray content;
    if (ok)
        ok = MakeContent(body, &content, errorText);
    int error = 0;
    if (ok && !WriteAll(fd, content, &error)) {
        const bool pipe = target == Target::Pipe;
        if (error == kStalled) {
            SetError(errorText, QStringLiteral("%1 took nothing for %2 seconds, so the save was stopped. "
                                               "Part of it may have been sent.")
                                    .arg(pipe ? QStringLiteral("The program reading from the pipe")
                                              : QStringLiteral("The device"))
                                    .arg(kStallSeconds));
        } else if (pipe && error == EPIPE) {
            SetError(errorText, QStringLiteral("The program reading from the pipe stopped before the end."));
        } else {
            SetError(errorText, qt_error_string(error));
        }
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        SetError(errorText, qt_error_string(errno));
        ok = false;
    }
    return ok;
}

} // namespace

bool save(const QString& path, const std::function<bool(QIODevice&)>& body, QString* errorText)
{
    const QByteArray nativePath = QFile::encodeName(path);
    QString reason;
    switch (const Target target = TargetOf(nativePath, &reason)) {
    case Target::File:
        return SaveToFile(path, body, errorText);
    case Target::Pipe:
    case Target::Device:
        return SaveToStream(nativePath, target, body, errorText);
    case Target::Refused:
        break;
    }
    SetError(errorText, reason);
    return false;
}

QString refusedPrintTarget(const QString& path)
{
    QString reason;
    switch (TargetOf(QFile::encodeName(path), &reason)) {
    case Target::File:
    case Target::Device:
        return QString();
    case Target::Pipe:
        return QStringLiteral("It is a named pipe: a print to a file goes only to a file or a device.");
    case Target::Refused:
        break;
    }
    return reason;
}

void ignoreFileSizeSignal()
{
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

bool writeBytes(QIODevice& device, const QByteArray& bytes)
{
    return device.write(bytes) == bytes.size();
}

bool writeText(QIODevice& device, const QString& text)
{
    return writeBytes(device, text.toUtf8());
}

bool writeLines(QIODevice& device, const QStringList& lines, const QString& lineBreak)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += lineBreak;
    }
    return writeText(device, text);
}

} // namespace SafeFileWriter
