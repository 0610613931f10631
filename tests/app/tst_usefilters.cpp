/*
 * Drives the running program through its spell list window and filter window to check that ticking
 * "Use Filters" narrows the list to the spells the filter window passes. Each test starts a fresh
 * program over a fourteen-spell fixture copied into a scratch home, with a scripted dialog service
 * made first and torn down last. A test picks a class in the list's popup, clicks named controls
 * in the filter window, then presses Refresh with the box set as wanted. It then compares the
 * list's name column, its count label and its row count with the expected ones.
 */
#include "AppTestSupport.h"

#include "app/SpellListModel.h"
#include "app/SpellListWdw.h"
#include "filterwindow/FilterWdw.h"
#include "platform/ScriptedDialogService.h"
#include "spellmodel/ClassSpell.h"

#include "ClickButton.h"
#include "OrvaneTestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace apptest;
using orvane_test::clickButton;
using orvane_test::clickButtons;

namespace {

// Fourteen spells that tell the filter window's options apart.
const QString kSpells = QStringLiteral(ORVANE_SOURCE_DIR "/tests/filterwindow/fixtures/filterable.txt");

// The exact warning the filter window raises when Level is switched on with no class chosen; the
// scripted dialog service is told to expect this text.
const QString kClassRequired
    = QStringLiteral("A class is required to be selected (spell list window) for this filter to work");

// Reads the name column of every row the list's model holds, in model order, so the comparisons
// see exactly what the list shows.
QStringList ListedNames(const SpellListWdw* w)
{
    QStringList out;
    for (const auto& row : w->Model()->Rows())
        out.append(row[SpellListRows::kName]);
    return out;
}

} // namespace

// The main list with "Use Filters" ticked lists the spells that pass the
// filter window, and only those.
class TestUseFilters : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<RunningApp> m_program;
    // Made before the program in init and reset after it in cleanup, so it exists for the
    // program's whole run.
    std::unique_ptr<ScriptedDialogService> m_dialogs;

    SpellListWdw* list() const { return (*m_program)->mainWdw; }
    FilterWdw* filters() const { return (*m_program)->fw; }

    // A missing row records a failure and returns before setCurrentIndex, so the popup is never
    // set to index -1.
    void chooseClass(const QString& row)
    {
        const int index = list()->ClassPopup()->findText(row);
        QVERIFY(index >= 0);
        list()->ClassPopup()->setCurrentIndex(index);
    }

    // A click toggles the box, so it is clicked only when its state differs from the one wanted;
    // Refresh then rebuilds the list, which filter changes alone do not.
    void refresh(bool useFilters)
    {
        if (list()->UseFilterCheck()->isChecked() != useFilters)
            clickButton(list()->UseFilterCheck());
        clickButton(list()->RefreshBtn());
    }

    // The spell table's names that pass the filter window, in name order.
    QStringList namesPassingTheWindow() const
    {
        QStringList names;
        // Asks the filter window about every spell in the table, one by one, giving a second
        // answer built without the list window.
        SpellListModule::GetAllSpellNames(names);
        QStringList out;
        for (const QString& name : names) {
            if (filters()->PassesFilters(SpellListModule::GetSpell(name)))
                out.append(name);
        }
        return out;
    }

private slots:
    void init()
    {
        m_dialogs = std::make_unique<ScriptedDialogService>();
        m_home = std::make_unique<TestHome>();
        // The fixture is copied before the program starts so that start loads these fourteen
        // spells.
        m_home->copyMasterList(kSpells);
        m_program = std::make_unique<RunningApp>();
        QVERIFY(m_program->start());
        QCOMPARE(list()->Model()->rowCount(), 14);
    }
    void cleanup()
    {
        m_program.reset();
        m_home.reset();
        m_dialogs.reset();
    }

    // Columns: the class row, the filter window controls clicked in order, the names listed with
    // filters on, and the row count with filters off for that class alone. For example, "Wizard
    // level 1" keeps 4 spells, while Wizard alone lists 11 of the 14.
    void useFilters_listsExactlyThePassingSpells_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("listedUnfiltered");
        const QStringList all{"Acid Dart",  "Ally's Blessing", "Call Beast",   "Cinder Burst", "Dim Mark",
                              "False Picture", "Far Sight",    "Far Step",     "Great Boon",   "Shadow Mirror",
                              "Slow Descent", "Toad Curse",    "Tongue Reader", "Word of Halting"};
        // With no field switched on the window passes every spell, so all fourteen are listed.
        QTest::newRow("no field on") << "None" << QStringList{} << all << 14;
        QTest::newRow("Mind-Aff") << "None" << QStringList{"FieldBevel6", "DescCheck16"}
                                  << QStringList{"Ally's Blessing", "Word of Halting"} << 14;
        QTest::newRow("Wizard level 1")
            << "Wizard" << QStringList{"FieldBevel1", "levelChk1"}
            << QStringList{"Call Beast", "False Picture", "Slow Descent", "Tongue Reader"} << 11;
        QTest::newRow("Wizard level 1, Range Close")
            << "Wizard" << QStringList{"FieldBevel1", "levelChk1", "FieldBevel4", "rgeCheck3"}
            << QStringList{"Call Beast", "Slow Descent"} << 11;
        QTest::newRow("Cleric, School Conjuration with Summoning")
            << "Cleric" << QStringList{"FieldBevel0", "schoolChk1", "ConjCheck3"} << QStringList{"Call Beast"} << 4;
        QTest::newRow("SR No and no Target")
            << "None" << QStringList{"FieldBevel8", "SRCheck3", "FieldBevel9", "TargetRadio1"}
            << QStringList{"Acid Dart", "Call Beast", "False Picture"} << 14;
    }
    void useFilters_listsExactlyThePassingSpells()
    {
        QFETCH(QString, cls);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, listed);
        QFETCH(int, listedUnfiltered);
        chooseClass(cls);
        QVERIFY(clickButtons(filters(), clicks));

        // The window changes no list by itself.
        QCOMPARE(list()->Model()->rowCount(), 14);
        refresh(true);
        QCOMPARE(ListedNames(list()), listed);
        QCOMPARE(list()->spellCountLabel()->text(), QString::number(listed.size()));
        // With a class chosen the list also narrows by class, which namesPassingTheWindow does not
        // apply, so the cross-check only holds for "None".
        if (cls == "None")
            QCOMPARE(ListedNames(list()), namesPassingTheWindow());

        // Unticked, the filter window is not asked: the class alone counts.
        refresh(false);
        QCOMPARE(list()->Model()->rowCount(), listedUnfiltered);
    }

    // A change in the filter window shows at the next Refresh.
    void filterChange_showsAtTheNextRefresh()
    {
        chooseClass("None");
        QVERIFY(clickButtons(filters(), {"FieldBevel3", "CTCheck5"}));
        refresh(true);
        QCOMPARE(ListedNames(list()), QStringList{"Far Sight"});
        QVERIFY(clickButtons(filters(), {"CTCheck3"}));
        QCOMPARE(ListedNames(list()), QStringList{"Far Sight"});
        // Refresh alone: the box is still ticked from refresh(true).
        clickButton(list()->RefreshBtn());
        QCOMPARE(ListedNames(list()), (QStringList{"Call Beast", "Far Sight"}));
    }

    // Level switched on while the main list's class is "None" warns; the
    // list then holds nothing until a class is chosen.
    void levelWithoutClass_warnsAndListsNothing()
    {
        chooseClass("None");
        // Set before the click, since the warning is raised during it; pending() of 0 then shows
        // the expected message was consumed.
        m_dialogs->expectMessage(kClassRequired);
        QVERIFY(clickButtons(filters(), {"FieldBevel1", "levelChk1"}));
        QCOMPARE(m_dialogs->pending(), 0);
        refresh(true);
        QCOMPARE(list()->Model()->rowCount(), 0);
        chooseClass("Cleric");
        // Only Refresh is needed, since the box stays ticked; the Level filter now has a class to
        // work with.
        clickButton(list()->RefreshBtn());
        QCOMPARE(ListedNames(list()), (QStringList{"Ally's Blessing", "Call Beast", "Word of Halting"}));
    }
};

ORVANE_TEST_MAIN(TestUseFilters)
#include "tst_usefilters.moc"
