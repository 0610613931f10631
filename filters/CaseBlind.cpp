#include "filters/CaseBlind.h"

namespace CaseBlind {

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
