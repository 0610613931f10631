#include "platform/TextFileReader.h"

#include <QFile>
#include <QStringDecoder>

namespace TextFileReader {

namespace {

QString decodeMacRoman(QByteArrayView bytes)
{
    QStringDecoder macRoman("macintosh");
    if (macRoman.isValid())
        return macRoman.decode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QString decode(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    return decodeMacRoman(view);
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && data[i + 1].unicode() == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.sliced(start));
    return lines;
}

bool readLines(const QString& path, QStringList& lines, QString* errorText)
{
    lines.clear();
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
    lines = splitLines(decode(bytes));
    return true;
}

} // namespace TextFileReader
