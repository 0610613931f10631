/*
 * Tests FilterWdw as a window: where it opens in a given available screen area, the short class
 * form it keeps, and that closing only hides it unless the application is quitting. Each row sets
 * the available area through ScreenGeometry's test override, and cleanup clears it again after
 * every test. One test ticks fields and options by clicking buttons by object name, closes the
 * window, and checks that every choice and the PassesFilters answer survive.
 */
#include "filterwindow/FilterWdw.h"
#include "platform/ScreenGeometry.h"
#include "spellmodel/ClassSpell.h"

#include "platform/ScriptedDialogService.h"

#include "ClickButton.h"
#include "OrvaneTestMain.h"

#include <QGroupBox>

class TestFilterWdw : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ScreenGeometry::setAvailableAreaForTesting(std::nullopt); }

    void opens_visibleAtTheRightEdge_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        // The window is 799 by 729. Its right edge sits 6 pixels inside the area's right edge and
        // its top 24 pixels below the area's top, so 1920 - 6 - 799 = 1115 and 25 + 24 = 49. In
        // the narrow row the same rule gives x = -5, and that value is expected.
        QTest::newRow("1920 wide") << QRect(0, 25, 1920, 1055) << QRect(1115, 49, 799, 729);
        QTest::newRow("offset small screen") << QRect(100, 0, 1024, 768) << QRect(319, 24, 799, 729);
        QTest::newRow("narrower than the window") << QRect(0, 0, 800, 600) << QRect(-5, 24, 799, 729);
    }
    void opens_visibleAtTheRightEdge()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        ScreenGeometry::setAvailableAreaForTesting(screen);
        FilterWdw w;
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QString("Filter"));
        QCOMPARE(w.geometry(), expected);
        QVERIFY(w.windowFlags().testFlag(Qt::Tool));
    }

    void passesFilters_noSpellFails()
    {
        FilterWdw w;
        // A null spell never passes.
        QVERIFY(!w.PassesFilters(nullptr));
    }

    void currentClass_keepsTheShortForm_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kept");
        // Known class names in any case are kept in their three-letter form; "None", empty, short
        // and unknown names are kept as given.
        QTest::newRow("long form") << "Wizard" << "Wiz";
        QTest::newRow("any case") << "cLeRiC" << "Clr";
        QTest::newRow("None") << "None" << "None";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("short form") << "Drd" << "Drd";
        QTest::newRow("unknown") << "Warlock" << "Warlock";
    }
    void currentClass_keepsTheShortForm()
    {
        QFETCH(QString, given);
        QFETCH(QString, kept);
        FilterWdw w;
        // A new window holds no class.
        QCOMPARE(w.CurrentClass(), QString());
        w.CurrentClass(given);
        QCOMPARE(w.CurrentClass(), kept);
    }

    void close_hidesUnlessQuitting()
    {
        FilterWdw w;
        // close is refused, and the window is hidden instead.
        QVERIFY(!w.close());
        QVERIFY(!w.isVisible());
        w.show();
        // Quitting, it lets the close happen and does not hide first.
        QVERIFY(!w.Event_CancelClose(true));
        QVERIFY(w.isVisible());
        // While the application is quitting, close is accepted; the flag is reset afterwards so it
        // does not leak into later tests.
        AppWindow::SetApplicationQuitting(true);
        QVERIFY(w.close());
        AppWindow::SetApplicationQuitting(false);
    }

    // The close box only hides the window: every field, option and the
    // class stay, and the window goes on answering while hidden.
    void closeBox_keepsFieldsOptionsAndClass()
    {
        ScriptedDialogService dialogs;
        FilterWdw w;
        w.CurrentClass("Wizard");
        QVERIFY(orvane_test::clickButtons(&w, {"FieldBevel1", "levelChk3", "FieldBevel0", "schoolChk5", "IllCheck2",
                                               "FieldBevel9", "TargetRadio1"}));
        const auto spell = std::make_shared<ClassSpell>(
            QStringList{"Bright Veil", "School: Illusion (Pattern)", "Level: Sor/Wiz 3"});
        // The Illusion (Pattern) level 3 spell passes with the ticked choices, both before and
        // after the window is hidden.
        QVERIFY(w.PassesFilters(spell));

        QVERIFY(!w.close());
        QVERIFY(!w.isVisible());
        QVERIFY(w.PassesFilters(spell));
        w.show();
        QCOMPARE(w.ActiveFields(), (QStringList{"Level", "School", "Target"}));
        QCOMPARE(w.CurrentClass(), QString("Wiz"));
        for (const char* name : {"FieldBevel1", "levelChk3", "FieldBevel0", "schoolChk5", "IllCheck2", "FieldBevel9",
                                 "TargetRadio1"})
            QVERIFY2(w.findChild<QAbstractButton*>(name)->isChecked(), name);
        for (QGroupBox* box : {w.LevelBox(), w.SchoolBox(), w.IllBox(), w.TargetBox()})
            QVERIFY(box->isEnabled());
        // The Conjuration box stays disabled, since no button for it was clicked.
        QVERIFY(!w.CnjBox()->isEnabled());
        QVERIFY(w.PassesFilters(spell));
    }

    // The card chooser sets its own class for a while and puts back the one
    // it read.
    void currentClass_restoredFromTheValueRead()
    {
        FilterWdw w;
        // "Ranger" is kept as "Rgr", and that short form, once read back and set again, must
        // restore the same class.
        w.CurrentClass("Ranger");
        const QString before = w.CurrentClass();
        w.CurrentClass("Bard");
        QCOMPARE(w.CurrentClass(), QString("Brd"));
        w.CurrentClass(before);
        QCOMPARE(w.CurrentClass(), QString("Rgr"));
    }
};

ORVANE_TEST_MAIN(TestFilterWdw)
#include "tst_filterwdw.moc"
