#include "platform/SafeFileWriter.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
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

bool SaveToFile(const QString& path, const std::function<bool(QIODevice&)>& body, QString* errorText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(errorText, file.errorString());
        return false;
    }
    if (!body(file)) {
        SetError(errorText, file.errorString());
        file.cancelWriting();
        return false;
    }
    // The file keeps writes in a buffer, and a disk that fills up shows only
    // when it is flushed; committing without checking would keep a cut-off
    // file in place of the old one.
    if (!file.flush()) {
        SetError(errorText, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        SetError(errorText, file.errorString());
        return false;
    }
    return true;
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

bool WriteAll(int fd, const QByteArray& bytes, int* error)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        if (n == 0) {
            *error = EIO;
            return false;
        }
        data += n;
        left -= n;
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
    // reader, for ever if none comes; with it, the open fails at once.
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
    // The writes themselves wait until the reader takes the bytes.
    const int flags = ok ? ::fcntl(fd, F_GETFL) : -1;
    if (ok && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)) {
        SetError(errorText, qt_error_string(errno));
        ok = false;
    }

    // The whole content is made first, so a body that fails sends nothing:
    // what went into a pipe or a device cannot be taken back.
    QBuffer buffer;
    if (ok) {
        buffer.open(QIODevice::WriteOnly);
        ok = body(buffer);
        if (!ok)
            SetError(errorText, buffer.errorString());
    }
    int error = 0;
    if (ok && !WriteAll(fd, buffer.data(), &error)) {
        SetError(errorText, error == EPIPE ? QStringLiteral("The program reading from the pipe stopped before the end.")
                                           : qt_error_string(error));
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
