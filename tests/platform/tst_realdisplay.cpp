// The virtual display that the painting tests run on: a window shown there is
// exposed, and a grab of the screen shows what it painted.
#include "OrvaneTestMain.h"
#include "RealDisplay.h"

#include <QPainter>

namespace {

class Swatch : public QWidget
{
public:
    QColor colour = QColor(0x20, 0xA0, 0x60);

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), colour);
    }
};

} // namespace

class TestRealDisplay : public QObject
{
    Q_OBJECT

private slots:
    void runsOnTheXcbPlatform()
    {
        QVERIFY2(orvane_test::onRealDisplay(), qPrintable(QGuiApplication::platformName()));
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
    }

    void grabShowsWhatAWindowPainted()
    {
        Swatch swatch;
        swatch.setGeometry(100, 100, 120, 80);
        QVERIFY(orvane_test::showAndWaitExposed(&swatch));
        QCOMPARE(orvane_test::shareOfColour(orvane_test::grabOnScreen(&swatch), swatch.colour), 1.0);

        // A repaint reaches the screen too, not only the first exposure.
        swatch.colour = QColor(0xC0, 0x30, 0x30);
        swatch.update();
        QTRY_COMPARE(orvane_test::shareOfColour(orvane_test::grabOnScreen(&swatch), swatch.colour), 1.0);
    }
};

ORVANE_TEST_MAIN(TestRealDisplay)

#include "tst_realdisplay.moc"
