#pragma once

#include <QByteArray>

class QIODevice;

namespace FileBytes {

// Writes bytes to device and, for a file, flushes them to it; false unless
// every byte reached it. A file device keeps writes in a buffer: a disk
// that fills up (or a file size limit) shows only when the buffer is
// flushed, and a save must then fail rather than keep a cut-off file.
bool WriteAll(QIODevice& device, const QByteArray& bytes);

} // namespace FileBytes
