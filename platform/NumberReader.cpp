/*
 * Scans digits into a 64-bit value capped at the int bound for the sign, so text of any length
 * cannot overflow.
 */
#include "platform/NumberReader.h"

#include <limits>

namespace NumberReader {

namespace {

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

int leadingInt(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The negative limit is 2147483648, one more than the positive, so -value still fits an int.
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min())
                                  : qint64(std::numeric_limits<int>::max());
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            value = std::min(limit, value * 10 + (c.unicode() - u'0'));
        } else if (c == u',' && i > 0 && isDigit(text[i - 1]) && i + 1 < text.size()
                   && isDigit(text[i + 1])) {
            // The comma needs digits on both sides: "1,,2" stops at 1, and a comma right after a
            // sign stops with 0.
            continue;
        } else {
            break;
        }
    }
    return int(negative ? -value : value);
}

} // namespace NumberReader
