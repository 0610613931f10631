#pragma once

// Reading a painted image in tests: how much of it is ink.

#include <QImage>
#include <QRect>

namespace orvane_test {

// The pixels of the area (clipped to the image) darker than the grey level
// threshold: the strokes of black text or lines on a light ground.
inline int DarkPixels(const QImage& image, const QRect& area, int threshold = 128)
{
    int dark = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < threshold)
                ++dark;
    return dark;
}

} // namespace orvane_test
