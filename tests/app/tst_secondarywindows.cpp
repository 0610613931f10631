/*
 * Checks four secondary windows: each is built hidden with the title, size, tool-window flag and
 * resizability its data row gives, and its close box hides it unless the application is quitting.
 * Further cases check how the debug window's text area tracks a resize, and how the info window
 * starts with placeholders and empties its fields when given no spell. Each case builds its own
 * windows. The only state shared between cases is the static quitting flag, which the test sets
 * and then resets.
 */
#include "app/DebugWdw.h"
#include "app/InfoWindow.h"
#include "cardlayout/CCLayoutWdw.h"
#include "textlayout/LayoutWdw.h"

#include "OrvaneTestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <functional>
#include <memory>

using WindowMaker = std::function<AppWindow*()>;
// Registering the factory type lets a data column carry it, so each row builds a fresh window only
// when its case runs.
Q_DECLARE_METATYPE(WindowMaker)

class TestSecondaryWindows : public QObject
{
    Q_OBJECT

private slots:
    void window_builtHiddenWithTitleAndSize_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<bool>("resizable");
        // "floating" is checked as the Qt::Tool flag and "resizable" as minimum size differing
        // from maximum size; the debug window is the only row with both.
        QTest::newRow("debug") << WindowMaker([] { return new DebugWdw; }) << "Debug" << QSize(600, 400) << true
                               << true;
        QTest::newRow("info") << WindowMaker([] { return new InfoWindow; }) << "Info" << QSize(749, 373) << true
                              << false;
        // "[*]" marks where the frame shows that the output has unsaved changes.
        QTest::newRow("layout") << WindowMaker([] { return new LayoutWdw; }) << "Layout[*]" << QSize(820, 711)
                                << false << false;
        QTest::newRow("card layout") << WindowMaker([] { return new CCLayoutWdw; }) << "CC Layout"
                                     << QSize(620, 400) << false << false;
    }
    void window_builtHiddenWithTitleAndSize()
    {
        QFETCH(WindowMaker, make);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(bool, floating);
        QFETCH(bool, resizable);
        // The unique_ptr deletes the window when the case ends, including when a check returns
        // early.
        std::unique_ptr<AppWindow> w(make());
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->size(), size);
        QCOMPARE(w->windowFlags().testFlag(Qt::Tool), floating);
        // A fixed-size window has equal minimum and maximum sizes, so the info window's 749x373
        // gives false here.
        QCOMPARE(w->minimumSize() != w->maximumSize(), resizable);
        if (floating)
            QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        // The close box hides; quitting closes.
        w->show();
        // close() returns false when the close event is ignored, which is how a hiding close box
        // shows up here.
        QVERIFY(!w->close());
        QVERIFY(!w->isVisible());
        w->show();
        // The flag is static, so it is set back to false straight after the check; otherwise the
        // cases that follow would see windows close instead of hide.
        AppWindow::SetApplicationQuitting(true);
        QVERIFY(w->close());
        AppWindow::SetApplicationQuitting(false);
    }

    void debugWindow_textAreaGrowsWithTheWindow()
    {
        DebugWdw w;
        QTextEdit* text = w.debugText();
        QCOMPARE(text->objectName(), QString("debugText"));
        QVERIFY(!text->isReadOnly());
        QVERIFY(text->toPlainText().isEmpty());
        QCOMPARE(w.minimumSize(), QSize(64, 64));
        w.show();
        // The text area sits inset by 20 left and right and 14 top and bottom: 600 - 40 = 560 and
        // 400 - 28 = 372.
        QCOMPARE(text->geometry(), QRect(20, 14, 560, 372));
        w.resize(700, 450);
        // With the same insets, 700x450 gives 660x422; QTRY waits for the layout to apply the
        // resize.
        QTRY_COMPARE(text->geometry(), QRect(20, 14, 660, 422));
    }

    void infoWindow_startsWithPlaceholders()
    {
        InfoWindow w;
        QCOMPARE(w.spellNameText()->text(), QString("<spell name>"));
        for (QLineEdit* field : {w.EffectText(), w.TargetText(), w.AreaText()}) {
            QVERIFY(field->text().isEmpty());
            QVERIFY(field->isReadOnly());
        }
        QVERIFY(w.DescText()->toPlainText().isEmpty());
        QVERIFY(w.DescText()->isReadOnly());
        QCOMPARE(w.EffectText()->geometry(), QRect(108, 45, 621, 41));
        QCOMPARE(w.DescText()->geometry(), QRect(108, 202, 621, 151));
        QStringList labels;
        // The labels are found by object name and checked in this order.
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
            labels.append(w.findChild<QLabel*>(name)->text());
        QCOMPARE(labels, (QStringList{"Effect", "Target", "Area", "Description"}));
    }

    void infoWindow_noSpellEmptiesEveryText()
    {
        InfoWindow w;
        w.EffectText()->setText("old");
        w.DescText()->setPlainText("old");
        // The fields are filled first so that the check shows SetSpell(nullptr) clearing them; the
        // name becomes an empty string, not the "<spell name>" placeholder.
        w.SetSpell(nullptr);
        QCOMPARE(w.spellNameText()->text(), QString());
        QVERIFY(w.EffectText()->text().isEmpty());
        QVERIFY(w.DescText()->toPlainText().isEmpty());
    }
};

ORVANE_TEST_MAIN(TestSecondaryWindows)
#include "tst_secondarywindows.moc"
