#pragma once

// Helpers for tests that run on a real (virtual) X display through the XVFB
// option of orvane_add_test: they look at what the X server shows, not at
// what the widget believes it painted.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace orvane_test {

// True when the test really runs on an X display (not offscreen).
inline bool onRealDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// What the X server shows in the given rectangle of the screen, in device
// pixels, grabbed from the root window.
inline QImage grabScreen(const QRect& area)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// What the X server shows where the widget's window is, frame excluded.
inline QImage grabOnScreen(const QWidget* widget)
{
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return grabScreen(QRect(topLeft, widget->size()));
}

// Shows the widget and waits until the X server has exposed it and it has
// painted once.
inline bool showAndWaitExposed(QWidget* widget, int timeoutMs = 5000)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget, timeoutMs))
        return false;
    QApplication::processEvents();
    QTest::qWait(50);
    return true;
}

// The share of the image's pixels that are close to the colour (each channel
// within tolerance).
inline double shareOfColour(const QImage& image, const QColor& colour, int tolerance = 8)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return 0.0;
    qint64 hits = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++hits;
        }
    return double(hits) / (double(image.width()) * image.height());
}

// Saves a grab as a PNG file of that name beside the test program, for a
// person to look at.
inline void keepGrab(const QImage& image, const QString& name)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    QVERIFY2(image.save(path), qPrintable(path));
    qInfo("kept %s", qPrintable(path));
}

} // namespace orvane_test
