#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// Saves files so that a failure never leaves a half-written file behind: the
// new content is made whole in memory first, then goes to a temporary file
// next to the target, which replaces the target only once every byte was
// written (QSaveFile). Until then the old file stays whole. A symbolic link
// stays a link: the file it points to is the one replaced. A failed save
// names the system's reason, such as a full disk ("No space left on
// device") or the file-size limit ("File too large").
//
// A target that exists and is not a regular file is never replaced. A
// character device or a named pipe (FIFO) is written into directly, as the
// user who names one asks; a body that fails sends nothing. A pipe with no
// reader fails at once instead of waiting for one, a reader that goes away
// fails the save instead of ending the program, and a pipe or device that
// takes nothing for a few seconds fails the save instead of holding the
// program. A block device, a socket or anything else is refused.
namespace SafeFileWriter {

// Hands body a device in memory to write the content into, then saves that
// content at path. The file is replaced only when body returns true and
// every byte was written; otherwise the old file (if any) is left as it was,
// and a body that fails touches nothing at path. Returns false on any
// failure, with a reason in errorText when it is given.
bool save(const QString& path, const std::function<bool(QIODevice&)>& body, QString* errorText = nullptr);

// Why a print to a file cannot go to path, for the print dialog to say
// before its own check opens the file: a named pipe (that open would wait
// for a program to read from it, or end the input of the one that does), a
// socket or a disk device. Empty for what a save deals with itself: a
// regular file, a folder, a character device or a file yet to be made.
QString refusedPrintTarget(const QString& path);

// How long a pipe or device may take no byte before the save gives up.
inline constexpr int kStallSeconds = 3;

// Makes a write past the file-size limit (ulimit -f) fail with EFBIG, which
// a save reports and survives, instead of ending the program by SIGXFSZ. The
// program calls it once at start-up, before anything is written.
void ignoreFileSizeSignal();

// Writes bytes to device; false unless every byte was taken.
bool writeBytes(QIODevice& device, const QByteArray& bytes);

// Writes text to device as UTF-8; false unless every byte was taken.
bool writeText(QIODevice& device, const QString& text);

// Writes each line followed by lineBreak; false unless every byte was written.
bool writeLines(QIODevice& device, const QStringList& lines, const QString& lineBreak = QStringLiteral("\n"));

} // namespace SafeFileWriter
