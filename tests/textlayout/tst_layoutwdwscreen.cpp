// What the layout window's help area really shows on an X display: its 39
// lines, none wrapped, their descriptions in two columns. The grabs are kept
// as PNG files beside the test program for a person to look at.
#include "textlayout/LayoutWdw.h"

#include "OrvaneTestMain.h"
#include "Pixels.h"
#include "RealDisplay.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// Pixels clearly darker than the area's white: the strokes of its text.
bool hasText(const QImage& image, int x, int y, int width, int height)
{
    return orvane_test::DarkPixels(image, QRect(x, y, width, height)) > 0;
}

} // namespace

class TestLayoutWdwScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(orvane_test::onRealDisplay(), qPrintable(QGuiApplication::platformName())); }

    void helpArea_noLineWraps_andDescriptionsStandInTwoColumns()
    {
        LayoutWdw w(nullptr, nullptr);
        QVERIFY(orvane_test::showAndWaitExposed(&w));
        QTextEdit* area = w.TextArea2();
        QTextDocument* help = area->document();
        help->documentLayout()->documentSize(); // lays every line out
        QCOMPARE(help->blockCount(), 39);

        // Where each line's description begins, in the area's viewport;
        // each line on a line of its own, and each description clear of
        // its token by at least a blank.
        QSet<int> columns;
        const qreal margin = help->documentMargin();
        const qreal blank = QFontMetricsF(help->defaultFont()).horizontalAdvance(u' ');
        for (QTextBlock block = help->begin(); block.isValid(); block = block.next()) {
            QTextLayout* layout = block.layout();
            QVERIFY2(layout->lineCount() == 1,
                     qPrintable(QString("\"%1\" takes %2 lines").arg(block.text()).arg(layout->lineCount())));
            const QString text = block.text();
            const int lastTab = int(text.lastIndexOf(u'\t'));
            if (lastTab < 0)
                continue;
            const QTextLine line = layout->lineAt(0);
            // The token: what stands before the tabs that follow it.
            int tokenEnd = lastTab;
            while (tokenEnd > 0 && text.at(tokenEnd - 1) == u'\t')
                --tokenEnd;
            const qreal x = line.cursorToX(lastTab + 1);
            QVERIFY2(x >= line.cursorToX(tokenEnd) + blank, qPrintable(text));
            columns.insert(qRound(x));
        }
        // The descriptions stand in two columns, whatever the font.
        QCOMPARE(columns.size(), 2);
        for (QTextBlock block = help->begin(); block.isValid(); block = block.next()) {
            const QTextLine line = block.layout()->lineAt(0);
            QVERIFY2(line.naturalTextWidth() + 2 * margin <= area->viewport()->width(), qPrintable(block.text()));
        }

        // What the screen shows: the top of the help, and its end scrolled
        // into view. No text stands in the last few pixels before the
        // scroll bar, where a line cut short would run out.
        const QImage top = orvane_test::grabOnScreen(area->viewport());
        orvane_test::keepGrab(top, "layout-help-top.png");
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QApplication::processEvents();
        QTest::qWait(50);
        const QImage end = orvane_test::grabOnScreen(area->viewport());
        orvane_test::keepGrab(end, "layout-help-end.png");
        orvane_test::keepGrab(orvane_test::grabOnScreen(&w), "layout-window.png");
        for (const QImage& image : {top, end}) {
            QVERIFY(hasText(image, 0, 0, image.width(), image.height()));
            QVERIFY(!hasText(image, image.width() - 6, 0, 6, image.height()));
        }
    }
};

ORVANE_TEST_MAIN(TestLayoutWdwScreen)

#include "tst_layoutwdwscreen.moc"
