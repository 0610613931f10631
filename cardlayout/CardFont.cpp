/*
 * Turns a field's style into a QFont sized for a painter that works in points on a given device.
 */
#include "cardlayout/CardFont.h"

#include "cardlayout/CardFieldData.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace CardFont {

double DrawnSize(double textSize)
{
    if (!std::isfinite(textSize))
        return kMinDrawnSize;
    return std::clamp(textSize, kMinDrawnSize, kMaxDrawnSize);
}

QFont ForField(const CardFieldData& field, int logicalDpiY)
{
    QFont font(field.font);
    const int dpi = logicalDpiY > 0 ? logicalDpiY : 72;
    // A DPI of 0 or less counts as 72. For textSize 9 at 96 DPI: 9 * 72 / 96 = 6.75 pt, drawn 9
    // pixels tall.
    font.setPointSizeF(DrawnSize(field.textSize) * 72.0 / dpi);
    font.setBold(field.bold);
    font.setItalic(field.italic);
    font.setUnderline(field.underline);
    return font;
}

QFont ForField(const CardFieldData& field, const QPaintDevice& device)
{
    return ForField(field, device.logicalDpiY());
}

} // namespace CardFont
