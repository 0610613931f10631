/*
 * Drives the main spell list window of a started program over a master list written into a fresh
 * test home. The cases cover rows filtered by class and name pattern, cells against the spell
 * getters, headings and widths, the class popup, the debug trace, the descriptor context menu,
 * rows painted in school colours, the info window following the selection, the class passed to the
 * filter window, and placement by screen size. StartOn creates the home and then the program for
 * each case, and cleanup destroys them in reverse order. The helpers read the model's rows
 * directly or grab the table's viewport as pixels.
 */
#include "AppTestSupport.h"

#include "app/DebugWdw.h"
#include "app/InfoWindow.h"
#include "app/SpellListModel.h"
#include "app/SpellListWdw.h"
#include "filterwindow/FilterWdw.h"
#include "platform/ScriptedDialogService.h"
#include "spellmodel/ClassSpell.h"

#include "OrvaneTestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

#include <stdexcept>

using namespace apptest;

namespace {

// The fixture holds five spells, the ones listed in the filtering data rows.
const QString kMini = QStringLiteral(ORVANE_FIXTURES "/spells/mini.txt");

// Reads the model's rows, not the view, so the result holds one entry per row in model order
// whether or not the window is shown.
QStringList Column(const SpellListWdw* w, int column)
{
    QStringList out;
    for (const auto& row : w->Model()->Rows())
        out.append(row[size_t(column)]);
    return out;
}

void ChooseClass(SpellListWdw* w, const QString& row)
{
    // An empty name gives index -1, which leaves the popup with no current item; this "no class
    // chosen" state is distinct from choosing the "None" row.
    const int index = row.isEmpty() ? -1 : w->ClassPopup()->findText(row);
    // A name missing from the popup fails the case here instead of silently choosing nothing.
    QVERIFY(row.isEmpty() || index >= 0);
    w->ClassPopup()->setCurrentIndex(index);
}

// The x in the table's viewport of the middle of a column.
int ColumnX(const SpellListWdw* w, int column)
{
    // Middle of the column in viewport coordinates, the x the context-menu builder expects.
    return w->SpellListTable()->columnViewportPosition(column) + w->SpellListTable()->columnWidth(column) / 2;
}

QColor RowColour(SpellListWdw* w, int row)
{
    QTableView* table = w->SpellListTable();
    // grab() renders the viewport at the time of the call, so the colour read reflects the colour
    // source as it is then.
    const QImage image = table->viewport()->grab().toImage();
    // The right end of the Name column holds no text.
    const int x = table->columnWidth(0) - 3;
    return image.pixelColor(x, table->rowViewportPosition(row) + table->rowHeight(row) / 2);
}

// A spell whose target cannot be read.
class BrokenSpell : public ClassSpell
{
public:
    using ClassSpell::ClassSpell;
    // The throw lets the info window case see how SetSpell handles a spell whose getters fail.
    QString GetTarget() const override { throw std::runtime_error("unreadable"); }
};

} // namespace

class TestSpellListWdw : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<RunningApp> m_program;

    // The master list is written before the program starts, so the program reads it at start; a
    // null result means the start failed, and every caller checks for it.
    SpellListWdw* StartOn(const QByteArray& masterList)
    {
        m_home = std::make_unique<TestHome>();
        m_home->writeMasterList(masterList);
        m_program = std::make_unique<RunningApp>();
        if (!m_program->start())
            return nullptr;
        // The program's windows are reached through RunningApp's arrow operator.
        return (*m_program)->mainWdw;
    }
    SpellListWdw* StartOnMini()
    {
        QFile f(kMini);
        f.open(QIODevice::ReadOnly);
        return StartOn(f.readAll());
    }

private slots:
    void cleanup()
    {
        // The program is destroyed before the home it ran in, the reverse of the order StartOn
        // creates them.
        m_program.reset();
        m_home.reset();
    }

    // The name pattern matches whole names in any case with "*" as a wildcard, so "amber" alone
    // matches nothing while "amber lantern" and "*TERS" do.
    void rows_filteredByClassAndName_data()
    {
        QTest::addColumn<QString>("classRow");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("useFilters");
        QTest::addColumn<QStringList>("names");
        const QStringList all{"Amber Lantern", "Bramble Wall", "Calm Waters", "Dread Whisper", "Odd Rune"};
        QTest::newRow("no class chosen") << "" << "" << false << all;
        // The "None" row filters nothing, the same as having no class chosen.
        QTest::newRow("None row") << "None" << "" << false << all;
        QTest::newRow("Wizard") << "Wizard" << "" << false << QStringList{"Amber Lantern", "Dread Whisper"};
        QTest::newRow("Cleric") << "Cleric" << "" << false << QStringList{"Amber Lantern", "Calm Waters"};
        QTest::newRow("Druid and pattern") << "Druid" << "*TERS" << false << QStringList{"Calm Waters"};
        QTest::newRow("whole name any case") << "" << "amber lantern" << false << QStringList{"Amber Lantern"};
        QTest::newRow("part of a name alone") << "" << "amber" << false << QStringList{};
        QTest::newRow("filters with nothing on") << "" << "" << true << all;
    }
    void rows_filteredByClassAndName()
    {
        QFETCH(QString, classRow);
        QFETCH(QString, pattern);
        QFETCH(bool, useFilters);
        QFETCH(QStringList, names);
        SpellListWdw* w = StartOnMini();
        QVERIFY(w);
        // Before any refresh the count shows the full list of five.
        QCOMPARE(w->spellCountLabel()->text(), QString("5"));
        ChooseClass(w, classRow);
        w->nameEdit()->setText(pattern);
        w->UseFilterCheck()->setChecked(useFilters);
        // The class, pattern and filter settings reach the rows only on Refresh.
        w->RefreshBtn()->click();
        QCOMPARE(Column(w, SpellListRows::kName), names);
        QCOMPARE(w->spellCountLabel()->text(), QString::number(names.size()));
    }

    void cells_holdTheSpellsStatistics()
    {
        SpellListWdw* w = StartOnMini();
        QVERIFY(w);
        // U+221A marks a spell that has the statistic, and "-" one that lacks it.
        const QString tick = QString(QChar(0x221A));
        QCOMPARE(Column(w, SpellListRows::kEffect), (QStringList{tick, "-", "-", "-", "-"}));
        QCOMPARE(Column(w, SpellListRows::kTarget), (QStringList{"-", "-", tick, tick, "-"}));
        QCOMPARE(Column(w, SpellListRows::kArea), (QStringList{"-", tick, "-", "-", "-"}));
        QCOMPARE(Column(w, SpellListRows::kSchool),
                 (QStringList{"Evocation", "Conjuration", "Abjuration", "Necromancy", "Glyphcraft"}));
        QCOMPARE(Column(w, SpellListRows::kSubschool), (QStringList{"", "Creation", "", "", ""}));
        QCOMPARE(Column(w, SpellListRows::kDescriptors),
                 (QStringList{"Fire,Light", "", "Water", "Fear,Mind-Affecting", ""}));
        for (const auto& row : w->Model()->Rows()) {
            // Each row's other cells must equal what the spell's own getters return, looked up by
            // the name in the row.
            const auto spell = SpellListModule::GetSpell(row[SpellListRows::kName]);
            QCOMPARE(row[SpellListRows::kLevel], spell->GetAllLevels(","));
            QCOMPARE(row[SpellListRows::kComponents], spell->GetComponents());
            QCOMPARE(row[SpellListRows::kCastingTime], spell->GetCT());
            QCOMPARE(row[SpellListRows::kRange], spell->GetRange(true));
            QCOMPARE(row[SpellListRows::kDuration], spell->GetDuration());
            QCOMPARE(row[SpellListRows::kST], spell->GetST());
            QCOMPARE(row[SpellListRows::kSR], spell->GetSR());
        }
        // GetRange(true) gives the range with a trailing space, and the cell keeps it.
        QCOMPARE(Column(w, SpellListRows::kRange).first(), QString("Medium "));

        // With a class chosen the Level column holds that class's level.
        ChooseClass(w, "Wizard");
        // After the rebuild only the two Wizard spells remain, and their Level cells hold the
        // Wizard level alone, not every class's.
        w->Reload();
        QCOMPARE(Column(w, SpellListRows::kLevel), (QStringList{"2", "3"}));
    }

    // A rebuild writes over the rows of the list before it: whether that list
    // was longer, shorter or the same, every cell ends as a list built from
    // nothing has it.
    void rebuild_overTheListBefore_leavesNothingOfIt()
    {
        SpellListWdw* w = StartOnMini();
        QVERIFY(w);
        // The sequence makes each rebuild follow a shorter, longer or equal list (Wizard 2 rows,
        // Cleric 2, none 5, none 5, Druid 2, Wizard 2), so leftover cells from the list before
        // would show.
        for (const QString& classRow : QStringList{"Wizard", "Cleric", "", "", "Druid", "Wizard"}) {
            ChooseClass(w, classRow);
            w->Reload();
            // A default Request stands for no class chosen; a class sets only its short form.
            SpellListRows::Request fresh;
            if (!classRow.isEmpty())
                fresh.classShortForm = SpellListModule::ShortFormForClassName(classRow);
            QVERIFY2(w->Model()->Rows() == SpellListRows::Build(fresh, {}), qPrintable(classRow));
        }
    }

    void headings_andWidths()
    {
        SpellListWdw* w = StartOnMini();
        QVERIFY(w);
        QStringList headings;
        QList<int> widths;
        for (int c = 0; c < w->Model()->columnCount(); ++c) {
            headings.append(w->Model()->headerData(c, Qt::Horizontal).toString());
            widths.append(w->SpellListTable()->columnWidth(c));
        }
        QCOMPARE(headings, (QStringList{"Name", "School", "Subschool", "Descriptors", "Level", "Components",
                                        "Casting Time", "Range", "Effect", "Target", "Area", "Duration", "ST",
                                        "SR"}));
        // The widths are in pixels, one for each of the 14 headings above, in the same order.
        QCOMPARE(widths, (QList<int>{200, 120, 120, 100, 100, 100, 150, 150, 60, 60, 60, 100, 100, 100}));
    }

    void classPopup_noneThenEveryClass_noEmptyRow()
    {
        SpellListWdw* w = StartOnMini();
        QVERIFY(w);
        QComboBox* popup = w->ClassPopup();
        // At start nothing is chosen, not even "None".
        QCOMPARE(popup->currentIndex(), -1);
        QStringList rows;
        for (int i = 0; i < popup->count(); ++i)
            rows.append(popup->itemText(i));
        QCOMPARE(rows.first(), QString("None"));
        // "None" must come first; the remaining rows are sorted before comparing, so their order
        // in the popup is not checked.
        rows.removeFirst();
        rows.sort();
        // "Odd Rune" names a class without text ("see text"): it makes no row.
        QCOMPARE(rows, (QStringList{"Bard", "Cleric", "Druid", "Sorcerer", "Wizard"}));
    }

    void trace_reachesTheDebugWindowEvery20Names_data()
    {
        QTest::addColumn<QString>("classRow");
        QTest::addColumn<bool>("debugShown");
        QTest::addColumn<int>("lines");
        // 45 names: the trace goes over after names 0, 20 and 40.
        QTest::newRow("no class") << "" << false << 41;
        // With Wizard, each of the 21 even names 0 to 40 gives a name line and a blank line, and
        // each of the 20 odd names gives one "failed filter" line: 42 + 20 = 62 = 41 + 21.
        QTest::newRow("Wizard") << "Wizard" << false << 41 + 21;
        QTest::newRow("Wizard, debug window open") << "Wizard" << true << 41 + 21;
    }
    void trace_reachesTheDebugWindowEvery20Names()
    {
        QFETCH(QString, classRow);
        QFETCH(bool, debugShown);
        QFETCH(int, lines);
        QByteArray list;
        // The names are "Spell 00" to "Spell 44"; even ones are Wizard level 1 and odd ones Cleric
        // level 2.
        for (int i = 0; i < 45; ++i)
            list += Block(QStringLiteral("Spell %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8(),
                          i % 2 == 0 ? "Level: Wiz 1\n" : "Level: Clr 2\n");
        SpellListWdw* w = StartOn(list);
        QVERIFY(w);
        DebugWdw* debug = (*m_program)->debug;
        if (debugShown)
            debug->show();
        ChooseClass(w, classRow);
        w->Reload();
        // The 23 Wizard spells are the even indices 0 to 44.
        QCOMPARE(w->spellCountLabel()->text(), classRow.isEmpty() ? QString("45") : QString("23"));

        QStringList expected;
        // Only names up to 40 are expected, since names 41 to 44 come after the last hand-over.
        for (int i = 0; i <= 40; ++i) {
            const QString name = QStringLiteral("Spell %1").arg(i, 2, 10, QLatin1Char('0'));
            if (classRow.isEmpty())
                expected << name;
            else if (i % 2 == 0)
                expected << name + " Wiz :1" << "";
            else
                expected << name + " failed filter";
        }
        // Splitting text that ends in a line break gives one extra empty entry, hence lines + 1 at
        // the size check.
        expected << ""; // the text ends with a line break
        // An open window shows the trace at once; a hidden one has it as soon as it is asked.
        const QTextEdit* area = debugShown ? debug->findChild<QTextEdit*>("debugText") : debug->debugText();
        const QStringList shown = area->toPlainText().split(u'\n');
        QCOMPARE(shown.size(), lines + 1);
        QCOMPARE(shown, expected);
    }

    void emptySpellTable_noRowsAndEmptyTrace()
    {
        SpellListWdw* w = StartOn("");
        QVERIFY(w);
        (*m_program)->debug->debugText()->setPlainText("typed by the user");
        w->Reload();
        QCOMPARE(w->Model()->rowCount(), 0);
        QCOMPARE(w->spellCountLabel()->text(), QString("0"));
        QCOMPARE((*m_program)->debug->debugText()->toPlainText(), QString());
    }

    void descriptorMenu_switchesTheForm()
    {
        SpellListWdw* w = StartOnMini();
        QVERIFY(w);
        w->show();
        // Only this column offers the descriptor menu item.
        const int descX = ColumnX(w, SpellListRows::kDescriptors);

        // Over any other column, or where no column lies: no item.
        for (int x : {ColumnX(w, SpellListRows::kName), ColumnX(w, SpellListRows::kLevel), 100000}) {
            QMenu menu;
            // y = 5 lies inside the table; a column without the item returns false and leaves the
            // menu empty.
            QVERIFY(!w->SpellListTable_ConstructContextualMenu(&menu, x, 5));
            QVERIFY(menu.actions().isEmpty());
        }

        QMenu menu;
        // y = -1 stands for the heading row.
        QVERIFY(w->SpellListTable_ConstructContextualMenu(&menu, descX, -1)); // on the heading
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().first()->text(), QString("Show descriptor flags"));
        // Row 2 is selected before switching, so the check below shows that switching keeps the
        // selection.
        w->SpellListTable()->selectRow(2);
        QVERIFY(w->SpellListTable_ContextualMenuAction(menu.actions().first()));
        QStringList flags;
        for (const QString& name : Column(w, SpellListRows::kName))
            flags.append(SpellListModule::GetSpell(name)->GetDescFlags());
        QCOMPARE(Column(w, SpellListRows::kDescriptors), flags);
        // The first spell's flag form is 19 characters long.
        QCOMPARE(flags.first().size(), 19);
        // Only the column changed: the selection stays.
        QCOMPARE(w->SpellListTable()->selectionModel()->selectedRows().first().row(), 2);

        // The form lasts across a rebuild, and the menu now offers the other.
        w->Reload();
        QCOMPARE(Column(w, SpellListRows::kDescriptors), flags);
        QMenu again;
        // y = 40 lies on a row, and the item is offered there as well as on the heading.
        QVERIFY(w->SpellListTable_ConstructContextualMenu(&again, descX, 40)); // on a row
        QCOMPARE(again.actions().first()->text(), QString("Show descriptor strings"));
        QVERIFY(w->SpellListTable_ContextualMenuAction(again.actions().first()));
        QCOMPARE(Column(w, SpellListRows::kDescriptors).first(), QString("Fire,Light"));

        QAction other("Something else");
        // An action that did not come from this menu is refused.
        QVERIFY(!w->SpellListTable_ContextualMenuAction(&other));
    }

    void rows_paintedInTheirSchoolsColour()
    {
        SpellListWdw* w = StartOnMini();
        QVERIFY(w);
        // Colours are keyed by school name; this changes module-wide state read when painting.
        SpellListModule::SetColourForSchool("evocation", QColor(250, 200, 10));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(RowColour(w, 0), QColor(250, 200, 10));
        QCOMPARE(RowColour(w, 2), SpellListModule::ColourForSchool("abjuration"));
        // Row 4 is Glyphcraft, a school with no colour, so it paints white.
        QCOMPARE(RowColour(w, 4), QColor(Qt::white)); // a school without a colour

        // A new colour shows at the next repaint, without a rebuild.
        SpellListModule::SetColourForSchool("evocation", QColor(0, 128, 0));
        // No Reload happens between setting the colour and grabbing, so the paint reads the colour
        // directly.
        QCOMPARE(RowColour(w, 0), QColor(0, 128, 0));

        // The selected row is black, with its text in the highlighted-text colour.
        w->SpellListTable()->selectRow(0);
        QCOMPARE(RowColour(w, 0), QColor(Qt::black));
        QTableView* table = w->SpellListTable();
        const QImage image = table->viewport()->grab().toImage();
        int light = 0;
        for (int x = 0; x < table->columnWidth(0); ++x) {
            // Counts light pixels in row 0's band across the Name column; more than 10 shows the
            // name drawn in a light colour on the black row.
            for (int y = table->rowViewportPosition(0); y < table->rowViewportPosition(1); ++y)
                light += image.pixelColor(x, y).lightness() > 128 ? 1 : 0;
        }
        QVERIFY(light > 10);
    }

    void selection_followedByTheInformationWindow()
    {
        SpellListWdw* w = StartOnMini();
        QVERIFY(w);
        // The info window belongs to the main window and starts hidden with its placeholder name.
        InfoWindow* info = w->infoWdw();
        QVERIFY(!info->isVisible());
        QCOMPARE(info->spellNameText()->text(), QString("<spell name>"));

        w->SpellListTable()->selectRow(0);
        QCOMPARE(info->spellNameText()->text(), QString("Amber Lantern"));
        QCOMPARE(info->EffectText()->text(), QString("a hovering lantern of amber light"));
        // Amber Lantern has no target, so the field is empty rather than left from an earlier
        // spell.
        QCOMPARE(info->TargetText()->text(), QString());
        QCOMPARE(info->DescText()->toPlainText(),
                 QString("A lantern of warm light floats beside you.\n\nIt follows you at walking pace."));
        // The window's fields update on selection while it stays hidden.
        QVERIFY(!info->isVisible());

        w->SpellListTable()->selectRow(3); // no description lines
        QCOMPARE(info->spellNameText()->text(), QString("Dread Whisper"));
        QCOMPARE(info->TargetText()->text(), QString("one living creature"));
        QCOMPARE(info->DescText()->toPlainText(), QString());

        // This button shows the info window.
        w->PushButton1()->click();
        QVERIFY(info->isVisible());

        w->SpellListTable()->clearSelection();
        // Clearing the selection leaves an empty name, not the placeholder.
        QCOMPARE(info->spellNameText()->text(), QString());
        QCOMPARE(info->TargetText()->text(), QString());

        // A rebuild removes the selection, and so empties the window too.
        w->SpellListTable()->selectRow(0);
        QCOMPARE(info->spellNameText()->text(), QString("Amber Lantern"));
        // Reload clears the selection, and that clearing is what empties the window.
        w->Reload();
        QVERIFY(!w->SpellListTable()->selectionModel()->hasSelection());
        QCOMPARE(info->spellNameText()->text(), QString());
    }

    void infoWindow_unreadableSpell_showsInvalid()
    {
        InfoWindow info;
        // The first line is the name, "Key: value" lines fill the fields, and other lines form the
        // description.
        const auto good = std::make_shared<ClassSpell>(
            QStringList{"Good", "Target: one ally", "Area: a small room", "Effect: a spark", "Line one"});
        const auto broken = std::make_shared<BrokenSpell>(QStringList{"Broken", "Area: everywhere"});
        info.SetSpell(good);
        QCOMPARE(info.AreaText()->text(), QString("a small room"));
        // GetTarget throws for this spell, so the name shows "<Invalid spell>" and every field is
        // emptied, including Area, which this spell does have.
        info.SetSpell(broken);
        QCOMPARE(info.spellNameText()->text(), QString("<Invalid spell>"));
        for (QLineEdit* field : {info.AreaText(), info.EffectText(), info.TargetText()})
            QVERIFY(field->text().isEmpty());
        QVERIFY(info.DescText()->toPlainText().isEmpty());
        // A good spell after the broken one fills every field again.
        info.SetSpell(good);
        QCOMPARE(info.spellNameText()->text(), QString("Good"));
        QCOMPARE(info.DescText()->toPlainText(), QString("Line one"));
    }

    void classChoice_reachesTheFilterWindowButNotTheList()
    {
        SpellListWdw* w = StartOnMini();
        QVERIFY(w);
        FilterWdw* fw = (*m_program)->fw;
        ChooseClass(w, "Wizard");
        // The filter window gets the class's short form at once, but the list keeps all 5 rows
        // until a refresh.
        QCOMPARE(fw->CurrentClass(), QString("Wiz"));
        QCOMPARE(w->Model()->rowCount(), 5);
        ChooseClass(w, "None");
        QCOMPARE(fw->CurrentClass(), QString("None"));
        ChooseClass(w, "Druid");
        w->RefreshBtn()->click();
        // After Refresh, Druid leaves 2 of the 5 spells.
        QCOMPARE(w->Model()->rowCount(), 2);
    }

    void placement_dependsOnTheScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        // The window goes at screen left + 6 and screen top + 24, with height screen height - 24
        // and width max(900, screen width - 812): 1920 - 812 = 1108 and 1055 - 24 = 1031.
        QTest::newRow("wide screen") << QRect(0, 25, 1920, 1055) << QRect(6, 49, 1108, 1031);
        QTest::newRow("narrow screen, 900 wide") << QRect(0, 0, 1280, 800) << QRect(6, 24, 900, 776);
        QTest::newRow("1512 wide") << QRect(10, 0, 1512, 900) << QRect(16, 24, 900, 876);
        QTest::newRow("1712 wide") << QRect(0, 0, 1712, 900) << QRect(6, 24, 900, 876);
        // 1713 is the first width past which the window grows beyond 900: 1713 - 812 = 901.
        QTest::newRow("1713 wide") << QRect(0, 0, 1713, 900) << QRect(6, 24, 901, 876);
    }
    void placement_dependsOnTheScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        // The area is set before the program starts, so the window is placed within it, and stays
        // in force to the end of the case.
        ScreenArea area(screen);
        SpellListWdw* w = StartOnMini();
        QVERIFY(w);
        QCOMPARE(w->geometry(), expected);
        QCOMPARE(w->windowTitle(), QString("Orvane"));
        QCOMPARE(w->minimumSize(), QSize(900, 560));
        QCOMPARE(w->maximumSize(), QSize(1700, 32000));
        // The bottom row of controls keeps its distance to the window's bottom.
        QCOMPARE(w->height() - w->RefreshBtn()->geometry().bottom() - 1, 700 - 681);
        QCOMPARE(w->width() - w->RefreshBtn()->geometry().right() - 1, 900 - 880);
    }

    // At its smallest the window still shows the name field at its designed
    // width, and no control of the bottom row covers another.
    void smallestWindow_keepsTheBottomRowApart()
    {
        ScreenArea area(QRect(0, 0, 1024, 768));
        SpellListWdw* w = StartOnMini();
        QVERIFY(w);
        // The minimum size is 900x560; QTRY waits for the resize and the layout to settle.
        w->resize(w->minimumSize());
        QTRY_COMPARE(w->width(), 900);
        QTRY_COMPARE(w->nameEdit()->width(), 152);
        QList<QWidget*> row;
        // These are the eight controls of the bottom row, found by object name.
        for (const char* name : {"ClassPopup", "Label1", "UseFilterCheck", "Label2", "nameEdit", "spellCountLabel",
                                 "PushButton1", "RefreshBtn"})
            row.append(w->findChild<QWidget*>(name));
        // Each pair is checked once, so that no control overlaps another.
        for (qsizetype i = 0; i < row.size(); ++i)
            for (qsizetype j = i + 1; j < row.size(); ++j)
                QVERIFY2(!row[i]->geometry().intersects(row[j]->geometry()),
                         qPrintable(row[i]->objectName() + " covers " + row[j]->objectName()));
    }
};

// The macro supplies the program entry point that runs this test class.
ORVANE_TEST_MAIN(TestSpellListWdw)
#include "tst_spelllistwdw.moc"
