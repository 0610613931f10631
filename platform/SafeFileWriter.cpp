#include "platform/SafeFileWriter.h"

#include <QSaveFile>

namespace SafeFileWriter {

bool save(const QString& path, const std::function<bool(QIODevice&)>& body, QString* errorText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    if (!body(file)) {
        if (errorText)
            *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    // The file keeps writes in a buffer, and a disk that fills up shows only
    // when it is flushed; committing without checking would keep a cut-off
    // file in place of the old one.
    if (!file.flush()) {
        if (errorText)
            *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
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
