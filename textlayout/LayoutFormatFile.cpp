#include "textlayout/LayoutFormatFile.h"

#include "platform/SafeFileWriter.h"
#include "platform/TextFileReader.h"

#include <QFile>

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
    return SafeFileWriter::writeBytes(device, Join(parts).toUtf8());
}

bool Read(const QString& path, Parts& parts, QString* errorText)
{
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
    parts = Split(TextFileReader::decode(bytes));
    return true;
}

} // namespace LayoutFormatFile
