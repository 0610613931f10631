// The plain helpers under the card designer: the font of a card field on
// screen and in print, the limits of moving and resizing, the bounds every
// field keeps, and free texts without line breaks.
#include "cardlayout/CardFieldData.h"
#include "cardlayout/CardFont.h"
#include "cardlayout/CardGeometry.h"
#include "cardlayout/FreeText.h"

#include "OrvaneTestMain.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <climits>
#include <limits>

namespace {

// A white image with room for the sample text at an em of the given pixels.
QImage Canvas(int pixels)
{
    QImage image(6 * pixels + 20, 3 * pixels + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Draws "Hg" in black into the image with its baseline at device pixel
// (10, 2 * pixels), the painter scaled by scale; the box of the dark pixels
// in device pixels.
QRect InkOf(QImage& image, const QFont& font, qreal scale, int pixels)
{
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(10 / scale, 2 * pixels / scale), QStringLiteral("Hg"));
    }
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestCardFieldHelpers : public QObject
{
    Q_OBJECT

private slots:
    // A field's text size is its em in the card's points, on every device:
    // on a screen a card point is a logical pixel, in print the painter is
    // scaled to points. The text drawn with the field's font covers as many
    // device pixels as the same text in a font of the expected pixel size.
    void cardFont_sizeIsTheFieldsPointsOnEveryDevice_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("print");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("pixels"); // the em in device pixels
        QTest::newRow("screen of 96 DPI, 24 points") << 96 << false << 24.0 << 24;
        QTest::newRow("screen of 96 DPI, 12 points") << 96 << false << 12.0 << 12;
        QTest::newRow("screen of 120 DPI, 18 points") << 120 << false << 18.0 << 18;
        QTest::newRow("screen of 192 DPI, 24 points") << 192 << false << 24.0 << 24;
        QTest::newRow("device of 72 DPI, 20 points") << 72 << false << 20.0 << 20;
        QTest::newRow("printer of 300 DPI, 12 points") << 300 << true << 12.0 << 50;
        QTest::newRow("printer of 288 DPI, 10.5 points") << 288 << true << 10.5 << 42;
        QTest::newRow("printer of 1200 DPI, 9 points") << 1200 << true << 9.0 << 150;
    }
    void cardFont_sizeIsTheFieldsPointsOnEveryDevice()
    {
        QFETCH(int, dpi);
        QFETCH(bool, print);
        QFETCH(double, size);
        QFETCH(int, pixels);
        CardFieldData field;
        field.textSize = size;
        QImage device = Canvas(pixels);
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        QCOMPARE(device.logicalDpiY(), dpi);
        const QFont font = CardFont::ForField(field, device);
        QCOMPARE(font.family(), QString("Helvetica"));
        const QRect drawn = InkOf(device, font, print ? dpi / 72.0 : 1.0, pixels);

        QFont reference(QStringLiteral("Helvetica"));
        reference.setPixelSize(pixels);
        QImage plain = Canvas(pixels);
        const QRect expected = InkOf(plain, reference, 1.0, pixels);

        QVERIFY(expected.height() > pixels / 2);
        // A fractional size drawn through a scaled painter lands within a
        // few per cent; a size off by the screen's 96 / 72 is a third off.
        const auto near = [](int seen, int wanted) { return qAbs(seen - wanted) <= qMax(1, qRound(wanted * 0.08)); };
        QVERIFY2(near(drawn.height(), expected.height()) && near(drawn.width(), expected.width()),
                 qPrintable(QStringLiteral("ink %1 x %2, expected %3 x %4")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(expected.width())
                                .arg(expected.height())));
    }

    void cardFont_screenPreviewAndPrintAgree()
    {
        // The same text takes the same width in device units on a screen of
        // 96 DPI and on a page of 288 DPI, within a unit: drawn there with one
        // painter unit a point (scaled by 288 / 72), it is as wide in points
        // as it is in logical pixels on the screen.
        CardFieldData field;
        field.textSize = 12;
        field.bold = true;
        QImage screen(10, 10, QImage::Format_RGB32);
        screen.setDotsPerMeterX(qRound(96 / 0.0254));
        screen.setDotsPerMeterY(qRound(96 / 0.0254));
        QImage print(10, 10, QImage::Format_RGB32);
        print.setDotsPerMeterX(qRound(288 / 0.0254));
        print.setDotsPerMeterY(qRound(288 / 0.0254));
        const QString text = "Magic Missile";
        const qreal onScreen = QFontMetricsF(CardFont::ForField(field, screen), &screen).horizontalAdvance(text);
        const qreal inPrint = QFontMetricsF(CardFont::ForField(field, print), &print).horizontalAdvance(text);
        QVERIFY2(qAbs(onScreen - inPrint) <= 1.0, qPrintable(QString("%1 vs %2").arg(onScreen).arg(inPrint)));
        QVERIFY(onScreen > 0);
    }

    void cardFont_takesTheFieldsStyle()
    {
        CardFieldData field;
        field.font = "Times";
        field.bold = true;
        field.underline = true;
        const QFont font = CardFont::ForField(field, 96);
        QCOMPARE(font.family(), QString("Times"));
        QVERIFY(font.bold());
        QVERIFY(font.underline());
        QVERIFY(!font.italic());
    }

    void cardFont_drawsSizesOutsideTheRangeAtItsEnds_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("drawn");
        QTest::newRow("zero") << 0.0 << 1.0;
        QTest::newRow("negative") << -12.0 << 1.0;
        QTest::newRow("huge") << 1e12 << 500.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0;
        QTest::newRow("fraction") << 10.5 << 10.5;
    }
    void cardFont_drawsSizesOutsideTheRangeAtItsEnds()
    {
        QFETCH(double, size);
        QFETCH(double, drawn);
        QCOMPARE(CardFont::DrawnSize(size), drawn);
        CardFieldData field;
        field.textSize = size;
        QCOMPARE(CardFont::ForField(field, 72).pointSizeF(), drawn);
    }

    // ---- Moving and resizing limits ---------------------------------------

    void shiftedCorner_staysOnTheCard_data()
    {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("inside") << QPoint(10, 10) << QPoint(4, -4) << QPoint(14, 6);
        QTest::newRow("right limit") << QPoint(222, 0) << QPoint(4, 0) << QPoint(224, 0);
        QTest::newRow("bottom limit") << QPoint(0, 139) << QPoint(0, 4) << QPoint(0, 141);
        QTest::newRow("left and top") << QPoint(2, 3) << QPoint(-4, -4) << QPoint(0, 0);
        QTest::newRow("from outside") << QPoint(-30, 9000) << QPoint(4, 0) << QPoint(0, 141);
        QTest::newRow("largest steps") << QPoint(INT_MAX, INT_MIN) << QPoint(INT_MAX, INT_MIN) << QPoint(224, 0);
        QTest::newRow("smallest steps") << QPoint(INT_MIN, INT_MAX) << QPoint(INT_MIN, INT_MAX) << QPoint(0, 141);
    }
    void shiftedCorner_staysOnTheCard()
    {
        QFETCH(QPoint, corner);
        QFETCH(QPoint, step);
        QFETCH(QPoint, expected);
        QCOMPARE(CardGeometry::ShiftedCorner(corner, step.x(), step.y(), QSize(244, 151)), expected);
    }

    void resizedSize_staysWithinTheMinimumAndTheCard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("wider") << QSize(50, 16) << QPoint(4, 0) << QSize(54, 16);
        QTest::newRow("narrowest") << QSize(22, 16) << QPoint(-4, 0) << QSize(20, 16);
        QTest::newRow("lowest") << QSize(50, 11) << QPoint(0, -4) << QSize(50, 10);
        QTest::newRow("card width") << QSize(242, 16) << QPoint(4, 0) << QSize(244, 16);
        QTest::newRow("card height") << QSize(50, 149) << QPoint(0, 4) << QSize(50, 151);
        QTest::newRow("below the minimum") << QSize(8, 2) << QPoint(1, 1) << QSize(20, 10);
        QTest::newRow("largest steps") << QSize(INT_MAX, INT_MAX) << QPoint(INT_MAX, INT_MAX) << QSize(244, 151);
        QTest::newRow("smallest steps") << QSize(0, 0) << QPoint(INT_MIN, INT_MIN) << QSize(20, 10);
    }
    void resizedSize_staysWithinTheMinimumAndTheCard()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, step);
        QFETCH(QSize, expected);
        QCOMPARE(CardGeometry::ResizedSize(size, step.x(), step.y(), QSize(244, 151)), expected);
    }

    void bounded_keepsEveryFieldWithinTenThousandPoints()
    {
        CardFieldData d;
        d.left = INT_MIN;
        d.top = INT_MAX;
        d.width = -5;
        d.height = INT_MAX;
        d.font = "Times";
        d.textSize = 1e9;
        d.freeText = "kept";
        const CardFieldData b = CardGeometry::Bounded(d);
        QCOMPARE(b.left, -10000);
        QCOMPARE(b.top, 10000);
        QCOMPARE(b.width, 0);
        QCOMPARE(b.height, 10000);
        // Everything else stays as given.
        QCOMPARE(b.font, d.font);
        QCOMPARE(b.textSize, d.textSize);
        QCOMPARE(b.freeText, d.freeText);

        CardFieldData inside;
        inside.left = -30;
        inside.width = 8;
        QCOMPARE(CardGeometry::Bounded(inside), inside);
    }

    void withoutLineBreaks_turnsEveryBreakIntoOneBlank_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "Lore; of = old" << "Lore; of = old";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("LF") << "a\nb" << "a b";
        QTest::newRow("CRLF") << "a\r\nb" << "a b";
        QTest::newRow("CR CR") << "a\r\rb" << "a b";
        QTest::newRow("vertical tab, form feed") << "a\vb\fc" << "a b c";
        QTest::newRow("next line") << QString("a") + QChar(0x85) + "b" << "a b";
        QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b" << "a b";
        QTest::newRow("only breaks") << "\n\r\n" << " ";
        QTest::newRow("tab stays") << "a\tb" << "a\tb";
    }
    void withoutLineBreaks_turnsEveryBreakIntoOneBlank()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(FreeText::WithoutLineBreaks(text), expected);
    }
};

ORVANE_TEST_MAIN(TestCardFieldHelpers)

#include "tst_cardfieldhelpers.moc"
