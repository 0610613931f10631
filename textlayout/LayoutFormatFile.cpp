#include "textlayout/LayoutFormatFile.h"

#include "platform/SafeFileWriter.h"
#include "platform/TextFileReader.h"

#include <new>

namespace LayoutFormatFile {

QString Join(const Parts& parts)
{
    return parts.tmpl + kDividerTag + parts.divider;
}

Parts Split(const QString& text)
{
    const qsizetype at = text.indexOf(kDividerTag, 0, Qt::CaseInsensitive);
    if (at < 0)
        return Parts{text, QString()};
    return Parts{text.left(at), text.mid(at + kDividerTag.size())};
}

bool Write(QIODevice& device, const Parts& parts)
{
    QByteArray bytes = Join(parts).toUtf8();
    // Text that begins with U+FEFF (pasted text brings it along) would read
    // back as a byte-order mark and be lost: a mark of the file's own goes
    // first, and the reader drops only that one.
    if (bytes.startsWith(TextFileReader::kByteOrderMark))
        bytes.prepend(TextFileReader::kByteOrderMark);
    return SafeFileWriter::writeBytes(device, bytes);
}

bool Read(const QString& path, Parts& parts, QString* errorText)
{
    QByteArray bytes;
    if (!TextFileReader::readFile(path, bytes, errorText))
        return false;
    try {
        // One byte-order mark is dropped; what follows it is text, a U+FEFF
        // included.
        Parts read = Split(TextFileReader::decodeKeepingMark(bytes));
        parts = std::move(read);
    } catch (const std::bad_alloc&) {
        if (errorText)
            *errorText = TextFileReader::notEnoughMemory();
        return false;
    }
    return true;
}

} // namespace LayoutFormatFile
