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
    if (!file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

bool writeText(QIODevice& device, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return device.write(bytes) == bytes.size();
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
