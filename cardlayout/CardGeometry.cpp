#include "cardlayout/CardGeometry.h"

#include <QtGlobal>

#include <algorithm>

namespace CardGeometry {

namespace {

// value + step brought within low to high, computed without overflow. When
// high < low (a canvas smaller than the minimum) low wins.
int SteppedWithin(int value, int step, int low, int high)
{
    const qint64 v = qint64(value) + qint64(step);
    if (v < low)
        return low;
    if (v > high)
        return std::max(low, high);
    return int(v);
}

} // namespace

QPoint ShiftedCorner(QPoint corner, int dx, int dy, QSize canvas)
{
    return QPoint(SteppedWithin(corner.x(), dx, 0, canvas.width() - kMinInsideRight),
                  SteppedWithin(corner.y(), dy, 0, canvas.height() - kMinInsideBottom));
}

QSize ResizedSize(QSize size, int dw, int dh, QSize canvas)
{
    return QSize(SteppedWithin(size.width(), dw, kMinFieldWidth, canvas.width()),
                 SteppedWithin(size.height(), dh, kMinFieldHeight, canvas.height()));
}

CardFieldData Bounded(CardFieldData data)
{
    data.left = std::clamp(data.left, -kCoordLimit, kCoordLimit);
    data.top = std::clamp(data.top, -kCoordLimit, kCoordLimit);
    data.width = std::clamp(data.width, 0, kCoordLimit);
    data.height = std::clamp(data.height, 0, kCoordLimit);
    return data;
}

} // namespace CardGeometry
