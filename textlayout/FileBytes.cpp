/*
 * A write counts as done only when the device took every byte and any file flush succeeded.
 */
#include "textlayout/FileBytes.h"

#include <QFileDevice>

namespace FileBytes {

bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    if (device.write(bytes) != bytes.size())
        return false;
    if (auto* file = qobject_cast<QFileDevice*>(&device))
        return file->flush();
    return true;
}

} // namespace FileBytes
