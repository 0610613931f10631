#include "cardlayout/FreeText.h"

namespace FreeText {

namespace {

bool IsLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A: // line feed
    case 0x000B: // vertical tab
    case 0x000C: // form feed
    case 0x000D: // carriage return
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

QString WithoutLineBreaks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool inBreak = false;
    for (const QChar c : text) {
        if (IsLineBreak(c)) {
            if (!inBreak)
                out.append(QLatin1Char(' '));
            inBreak = true;
        } else {
            out.append(c);
            inBreak = false;
        }
    }
    return out;
}

} // namespace FreeText
