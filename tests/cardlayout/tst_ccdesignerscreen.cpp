// What the card designer really shows on an X display: the white card with
// its fields on their starting grid, each on its grey background with its
// text, and the selected field in its highlight. The grabs are kept as PNG
// files beside the test program for a person to look at.
#include "cardlayout/CCField.h"
#include "cardlayout/CCLayoutWdw.h"
#include "cardlayout/CardCanvas.h"

#include "OrvaneTestMain.h"
#include "Pixels.h"
#include "RealDisplay.h"

#include <QCheckBox>

namespace {

// Pixels clearly darker than the field's grey: the strokes of its text.
int darkPixels(const QImage& image)
{
    return orvane_test::DarkPixels(image, image.rect(), 110);
}

} // namespace

class TestCCDesignerScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(orvane_test::onRealDisplay(), qPrintable(QGuiApplication::platformName())); }

    void canvas_showsTheCardWithItsDefaultFields()
    {
        CCLayoutWdw w;
        // Every field the user can show, shown.
        for (QCheckBox* box : w.findChildren<QCheckBox*>()) {
            if (box->isEnabled() && box->objectName() != "BoldCheck" && box->objectName() != "ItalicCheck"
                && box->objectName() != "UnderlineCheck")
                box->click();
        }
        w.SetGenericText(0, "Free 1");
        QVERIFY(orvane_test::showAndWaitExposed(&w));

        CCField* ct = w.CCFieldFor("CT");
        QTest::mouseClick(ct, Qt::LeftButton, {}, QPoint(5, 5));
        CCField* text1 = w.CCFieldFor("0");
        QTest::mouseClick(text1, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(ct, Qt::LeftButton, {}, QPoint(5, 5));
        QApplication::processEvents();

        QImage canvas;
        QTRY_VERIFY((canvas = orvane_test::grabOnScreen(w.CCCanvas())).pixelColor(240, 148) == QColor(Qt::white));
        orvane_test::keepGrab(canvas, "ccdesigner-canvas.png");
        orvane_test::keepGrab(orvane_test::grabOnScreen(&w), "ccdesigner-window.png");
        QCOMPARE(canvas.size(), QSize(244, 151));

        // The card is white where no field stands.
        QCOMPARE(orvane_test::shareOfColour(canvas.copy(220, 0, 24, 151), Qt::white), 1.0);
        QCOMPARE(orvane_test::shareOfColour(canvas.copy(0, 16, 244, 14), Qt::white), 1.0);

        for (const QString& key : CCLayoutWdw::FieldKeys()) {
            CCField* field = w.CCFieldFor(key);
            const QImage shown = canvas.copy(field->geometry());
            if (key == "short desc") {
                QCOMPARE(orvane_test::shareOfColour(shown, Qt::white), 1.0);
                continue;
            }
            const QColor background = field == ct ? CCField::kSelectedBackground : CCField::kNormalBackground;
            const double share = orvane_test::shareOfColour(shown, background);
            QVERIFY2(share > 0.5, qPrintable(QString("%1: %2 of the background").arg(key).arg(share)));
            // Every field but the empty free-text ones shows dark text; those
            // show their grey cue.
            const bool emptyFreeText = field->FreeTextSlot() > 0;
            if (!emptyFreeText)
                QVERIFY2(darkPixels(shown) >= 15, qPrintable(QString("%1: %2 dark pixels").arg(key).arg(darkPixels(shown))));
        }
        QCOMPARE(text1->text(), QString("Free 1"));
    }

    // Once Tab has moved the focus in the window, the canvas that a click on
    // a field gives the focus shows it as a one-pixel ring along its edge;
    // the card inside stays white.
    void canvasWithTheFocus_staysWhiteInsideAThinRing()
    {
        CCLayoutWdw w;
        w.NameCheck()->click();
        QVERIFY(orvane_test::showAndWaitExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Tab);
        QTest::mouseClick(w.CCFieldFor("name"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w.CCCanvas()->hasFocus());

        const QColor ring = w.CCCanvas()->palette().color(QPalette::Highlight);
        QVERIFY(ring != QColor(Qt::white));
        // Wait until the focus shows at the bottom edge.
        QImage canvas;
        QTRY_VERIFY((canvas = orvane_test::grabOnScreen(w.CCCanvas())).pixelColor(120, 150) != QColor(Qt::white));
        orvane_test::keepGrab(canvas, "ccdesigner-canvas-focus.png");

        // The "name" field stands at the corner, 50 x 16; all else inside the
        // ring is white.
        QCOMPARE(orvane_test::shareOfColour(canvas.copy(51, 1, 192, 149), Qt::white, 0), 1.0);
        QCOMPARE(orvane_test::shareOfColour(canvas.copy(1, 17, 242, 133), Qt::white, 0), 1.0);
        // The ring, wherever no field covers the edge.
        QCOMPARE(orvane_test::shareOfColour(canvas.copy(50, 0, 194, 1), ring, 0), 1.0);
        QCOMPARE(orvane_test::shareOfColour(canvas.copy(0, 150, 244, 1), ring, 0), 1.0);
        QCOMPARE(orvane_test::shareOfColour(canvas.copy(0, 16, 1, 135), ring, 0), 1.0);
        QCOMPARE(orvane_test::shareOfColour(canvas.copy(243, 0, 1, 151), ring, 0), 1.0);

        // Without the focus, no ring.
        w.NameCheck()->setFocus();
        QTRY_VERIFY(orvane_test::grabOnScreen(w.CCCanvas()).pixelColor(243, 150) == QColor(Qt::white));
        QCOMPARE(orvane_test::shareOfColour(orvane_test::grabOnScreen(w.CCCanvas()).copy(51, 0, 193, 151), Qt::white, 0),
                 1.0);
    }
};

ORVANE_TEST_MAIN(TestCCDesignerScreen)

#include "tst_ccdesignerscreen.moc"
