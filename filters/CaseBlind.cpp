/*
 * Compares short names without regard to case, taking a character-by-character ASCII path and
 * falling back to QString's case-insensitive compare as soon as a character outside ASCII appears.
 * Byte input is decoded only when it holds a byte outside ASCII; otherwise its bytes are compared
 * directly with the text.
 */
#include "filters/CaseBlind.h"

#include "platform/TextFileReader.h"

namespace CaseBlind {

namespace {

bool isAscii(QByteArrayView utf8)
{
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Same for ASCII text as bytes.
bool sameAscii(QByteArrayView ascii, QStringView b)
{
    if (ascii.size() != b.size())
        return false;
    for (qsizetype i = 0; i < ascii.size(); ++i) {
        const char16_t y = b[i].unicode();
        if (y >= 0x80)
            return QStringView(QString::fromLatin1(ascii)).compare(b, Qt::CaseInsensitive) == 0;
        if (LowerAscii(char16_t(ascii[i])) != LowerAscii(y))
            return false;
    }
    return true;
}

} // namespace

bool Same(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        // Letters outside ASCII can fold to ASCII ones (the long s to "s"):
        // such text is compared as QString compares it.
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (LowerAscii(x) != LowerAscii(y))
            return false;
    }
    return true;
}

bool Same(QByteArrayView utf8, QStringView b)
{
    // Bytes outside ASCII are decoded first, since a multi-byte sequence decodes to fewer
    // characters and the length test would misjudge it.
    if (!isAscii(utf8))
        return Same(TextFileReader::lineText(utf8), b);
    return sameAscii(utf8, b);
}

int IndexIn(const QStringList& list, QByteArrayView utf8)
{
    if (!isAscii(utf8))
        return IndexIn(list, TextFileReader::lineText(utf8));
    // An empty input matches nothing, as the text overload also rules.
    if (utf8.isEmpty())
        return -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (sameAscii(utf8, list[i]))
            return int(i);
    }
    return -1;
}

int IndexIn(const QStringList& list, QStringView text)
{
    if (text.isEmpty())
        return -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (Same(list[i], text))
            return int(i);
    }
    return -1;
}

} // namespace CaseBlind
