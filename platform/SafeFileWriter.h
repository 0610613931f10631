#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// Saves files so that a failure never leaves a half-written file behind: the
// new content goes to a temporary file next to the target, which replaces
// the target only once everything was written (QSaveFile). Until then the
// old file stays whole. A symbolic link stays a link: the file it points to
// is the one replaced.
//
// A target that exists and is not a regular file is never replaced. A
// character device or a named pipe (FIFO) is written into directly, as the
// user who names one asks: the content is first made whole in memory, so a
// body that fails sends nothing. A pipe with no reader fails at once instead
// of waiting for one, and a reader that goes away fails the save instead of
// ending the program. A block device, a socket or anything else is refused.
namespace SafeFileWriter {

// Opens path for saving and hands the device to body. The file is replaced
// only when body returns true and every byte reached the disk (the written
// bytes are flushed and checked before the file is replaced); otherwise the
// old file (if any) is left as it was. Returns false on any failure, with a
// reason in errorText when it is given.
bool save(const QString& path, const std::function<bool(QIODevice&)>& body, QString* errorText = nullptr);

// Writes bytes to device; false unless every byte was taken.
bool writeBytes(QIODevice& device, const QByteArray& bytes);

// Writes text to device as UTF-8; false unless every byte was taken.
bool writeText(QIODevice& device, const QString& text);

// Writes each line followed by lineBreak; false unless every byte was written.
bool writeLines(QIODevice& device, const QStringList& lines, const QString& lineBreak = QStringLiteral("\n"));

} // namespace SafeFileWriter
