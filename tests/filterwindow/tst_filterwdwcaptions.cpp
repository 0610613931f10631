// Every option of the filter window shows its whole caption in the place and
// size the window gives it, in the style the program runs with. The test runs
// on the offscreen platform and on a real X display, whose metrics may differ.
#include "filterwindow/FilterWdw.h"
#include "filterwindow/OptionStyle.h"
#include "platform/ScriptedDialogService.h"

#include "OrvaneTestMain.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace {

// The rectangle the option's style gives its caption beside the indicator.
QRect CaptionRect(QAbstractButton* option)
{
    QStyleOptionButton opt;
    opt.initFrom(option);
    opt.text = option->text();
    const QStyle::SubElement element = qobject_cast<QRadioButton*>(option) ? QStyle::SE_RadioButtonContents
                                                                           : QStyle::SE_CheckBoxContents;
    return option->style()->subElementRect(element, &opt, option);
}

// The pixel size a font is drawn at on the widget's screen, fractions kept.
qreal PixelSize(const QFont& font, const QWidget& widget)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * widget.logicalDpiY() / 72.0;
}

} // namespace

class TestFilterWdwCaptions : public QObject
{
    Q_OBJECT

private slots:
    void everyVisibleOption_showsItsWholeCaption()
    {
        ScriptedDialogService dialogs; // any message fails the test
        FilterWdw w;
        int options = 0;
        QStringList clipped;
        for (QAbstractButton* option : w.findChildren<QAbstractButton*>()) {
            if ((!qobject_cast<QCheckBox*>(option) && !qobject_cast<QRadioButton*>(option)) || option->isHidden())
                continue;
            ++options;
            const QRect room = CaptionRect(option);
            const int advance = QFontMetrics(option->font()).horizontalAdvance(option->text());
            if (advance > room.width() || !option->rect().contains(room))
                clipped.append(QStringLiteral("%1 \"%2\": %3 px in %4")
                                   .arg(option->objectName(), option->text())
                                   .arg(advance)
                                   .arg(room.width()));
        }
        QCOMPARE(options, 104 + 10 - 6); // the six hidden check boxes never show
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    }

    // Where even the narrower gap leaves too little room (another system
    // font or screen resolution), the caption's font is made just smaller
    // enough, and never below four fifths of its size.
    void fittingFont_smallerOnlyAsFarAsNeeded_data()
    {
        QTest::addColumn<int>("shortBy");
        QTest::addColumn<bool>("fits");
        QTest::newRow("room to spare") << -5 << true;
        QTest::newRow("exactly enough") << 0 << true;
        QTest::newRow("a pixel short") << 1 << true;
        QTest::newRow("five pixels short") << 5 << true;
        QTest::newRow("half the room it needs") << 36 << false;
    }
    void fittingFont_smallerOnlyAsFarAsNeeded()
    {
        QFETCH(int, shortBy);
        QFETCH(bool, fits);
        QWidget widget;
        QFont font = widget.font();
        font.setPixelSize(10);
        const QString caption = QStringLiteral("Transmutation");
        const int needed = QFontMetrics(font, &widget).horizontalAdvance(caption);
        QVERIFY(needed > 60);
        const int room = needed - shortBy;

        const QFont fitting = OptionStyle::FittingFont(font, caption, room, widget);
        const int advance = QFontMetrics(fitting, &widget).horizontalAdvance(caption);
        const qreal size = PixelSize(fitting, widget);
        QCOMPARE(fitting.family(), font.family());
        QCOMPARE(advance <= room, fits);
        if (shortBy <= 0) {
            QCOMPARE(fitting, font);
        } else if (fits) {
            QVERIFY2(size < 10.0 && size >= 8.0, qPrintable(QString::number(size)));
            // A tenth of a pixel larger would not have fitted.
            QFont larger = fitting;
            larger.setPointSizeF((size + 0.1) * 72.0 / widget.logicalDpiY());
            QVERIFY(QFontMetrics(larger, &widget).horizontalAdvance(caption) > room);
        } else {
            QVERIFY2(qAbs(size - 8.0) < 0.01, qPrintable(QString::number(size)));
        }
    }
};

ORVANE_TEST_MAIN(TestFilterWdwCaptions)
#include "tst_filterwdwcaptions.moc"
