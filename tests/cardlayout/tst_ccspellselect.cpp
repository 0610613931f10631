// The card spell chooser window: its rows and ticks, the class pop-up,
// "Filter" with the real filter window, and how it hides and closes.

#include "cardlayout/CCSpellSelect.h"
#include "cardlayout/CCSpellTicks.h"
#include "filterwindow/FilterWdw.h"

#include "platform/ScriptedDialogService.h"

#include "CardTestSupport.h"
#include "ClickButton.h"
#include "OrvaneTestMain.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace {

// Popup texts in display order, for comparing whole lists.
QStringList PopupEntries(const QComboBox* pop)
{
    QStringList out;
    for (int i = 0; i < pop->count(); ++i)
        out.append(pop->itemText(i));
    return out;
}

// Selects an entry by exact text; if the popup lacks the entry, the failure message names it.
void Choose(QComboBox* pop, const QString& entry)
{
    const int row = pop->findText(entry);
    QVERIFY2(row >= 0, qPrintable(entry));
    pop->setCurrentIndex(row);
}

// Clicks the tick box of a row as the user does.
void ClickTick(QTableView* view, int row)
{
    // The tick cell of the row. Scrolling to it first puts its visual rectangle inside the
    // viewport, where the click lands.
    const QModelIndex cell = view->model()->index(row, CCSpellTicks::kTickColumn);
    view->scrollTo(cell);
    QStyleOptionViewItem opt;
    opt.initFrom(view->viewport());
    opt.rect = view->visualRect(cell);
    // With the check-indicator feature set, the style lays out a check box for the cell.
    // subElementRect then gives where the box is drawn, and a click at its centre toggles it as a
    // user's would.
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

} // namespace

class TestCCSpellSelect : public QObject
{
    Q_OBJECT

    std::unique_ptr<cardtest::LoadedSpells> m_spells;

private slots:
    void init() { m_spells = std::make_unique<cardtest::LoadedSpells>(); }
    void cleanup() { m_spells.reset(); }

    void opens_hiddenFloatingWithItsControls()
    {
        // A null filter window is accepted. The chooser is built hidden and floats as a tool
        // window with only a close button, 411 pixels wide.
        CCSpellSelect w(nullptr);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.windowTitle(), QString("CC Spell Select"));
        QVERIFY(w.windowFlags().testFlag(Qt::Tool));
        QVERIFY(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.size(), QSize(411, 549));
        QCOMPARE(w.minimumSize(), QSize(411, 400));
        QCOMPARE(w.maximumWidth(), 411);

        // The expected geometry of each named child, looked up with findChild once the window is
        // shown.
        const struct
        {
            const char* name;
            QRect rect;
        } controls[] = {
            {"SpellList", QRect(20, 14, 371, 483)},
            {"ApplyFilterBtn", QRect(311, 509, 80, 20)},
            {"ClassPop", QRect(20, 508, 166, 20)},
        };
        w.show();
        for (const auto& c : controls) {
            auto* control = w.findChild<QWidget*>(c.name);
            QVERIFY2(control, c.name);
            QCOMPARE(control->geometry(), c.rect);
        }
        QCOMPARE(w.ApplyFilterBtn()->text(), QString("Filter"));
        QVERIFY(w.SpellList()->horizontalHeader()->isHidden());
        QCOMPARE(w.SpellList()->columnWidth(CCSpellTicks::kTickColumn), 32);
    }

    void opens_everyNameTickedInSortedOrder()
    {
        // Each loaded name gets one row, with the name in column 0 and a checked, user-checkable
        // box in column 1, so FilteredSpells starts as the full list.
        CCSpellSelect w(nullptr);
        const QStringList names = cardtest::AllNames();
        QCOMPARE(names.size(), 4);
        const QAbstractItemModel* model = w.SpellList()->model();
        QCOMPARE(model->rowCount(), names.size());
        for (int row = 0; row < names.size(); ++row) {
            QCOMPARE(model->index(row, 0).data().toString(), names[row]);
            QCOMPARE(model->index(row, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
            QVERIFY(model->flags(model->index(row, 1)).testFlag(Qt::ItemIsUserCheckable));
        }
        QCOMPARE(w.FilteredSpells(), names);
    }

    void opens_popupHoldsNoneThenEveryRegisteredClass()
    {
        CCSpellSelect w(nullptr);
        // None comes first, then each class reported by GetCharClasses, converted to its long form
        // and kept in that order. A class without a long form stays as written, as Wlk does.
        QStringList expected{"None"};
        QStringList classes;
        SpellListModule::GetCharClasses(classes);
        for (const QString& c : std::as_const(classes))
            expected.append(SpellListModule::LongFormForClassName(c));
        QCOMPARE(PopupEntries(w.ClassPop()), expected);
        QVERIFY(expected.contains("Wizard"));
        QVERIFY(expected.contains("Wlk")); // outside the eight: its short form
        QCOMPARE(w.ClassPop()->currentIndex(), 0);
    }

    void opens_emptyTableGivesAnEmptyList()
    {
        // Replacing the fixture with an empty table before the chooser is built leaves no rows and
        // no class but None. Filtering then yields nothing, and the filter window still holds Wiz,
        // the short form it stored for Wizard.
        m_spells = std::make_unique<cardtest::LoadedSpells>(QByteArray());
        FilterWdw fw;
        fw.CurrentClass("Wizard");
        CCSpellSelect w(&fw);
        QCOMPARE(w.SpellList()->model()->rowCount(), 0);
        QCOMPARE(PopupEntries(w.ClassPop()), QStringList{"None"});
        w.ApplyFilterBtn_Action();
        QCOMPARE(w.FilteredSpells(), QStringList());
        QCOMPARE(fw.CurrentClass(), QString("Wiz"));
    }

    void tick_clickedByHandCountsUntilTheNextFilter()
    {
        FilterWdw fw;
        CCSpellSelect w(&fw);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // In sorted order, rows 1 and 2 are Cure Light Wounds and Fireball; a second click on row
        // 2 ticks Fireball again.
        ClickTick(w.SpellList(), 1);
        ClickTick(w.SpellList(), 2);
        QCOMPARE(w.FilteredSpells(), (QStringList{"Arcane Mark", "Hex Bolt"}));
        ClickTick(w.SpellList(), 2);
        QCOMPARE(w.FilteredSpells(), (QStringList{"Arcane Mark", "Fireball", "Hex Bolt"}));

        // Picking a class alone changes no box.
        Choose(w.ClassPop(), "Wizard");
        QCOMPARE(w.FilteredSpells(), (QStringList{"Arcane Mark", "Fireball", "Hex Bolt"}));

        // "None" and no criterion: every row ticked again.
        Choose(w.ClassPop(), "None");
        // Only Filter recomputes the ticks. With None and no criterion it ticks every row, undoing
        // the hand clicks.
        QTest::mouseClick(w.ApplyFilterBtn(), Qt::LeftButton);
        QCOMPARE(w.FilteredSpells(), cardtest::AllNames());
    }

    void filter_classChosenTicksExactlyItsSpells_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("ticked");
        QTest::newRow("Wizard") << "Wizard" << QStringList{"Arcane Mark", "Fireball"};
        QTest::newRow("Ranger") << "Ranger" << QStringList{"Cure Light Wounds"};
        QTest::newRow("outside the eight") << "Wlk" << QStringList{"Hex Bolt"};
        QTest::newRow("None") << "None" << QStringList{"Arcane Mark", "Cure Light Wounds", "Fireball", "Hex Bolt"};
    }
    void filter_classChosenTicksExactlyItsSpells()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, ticked);
        FilterWdw fw;
        CCSpellSelect w(&fw);
        // Unticking row 0 first shows that Filter sets every box, not only ticked ones: Arcane
        // Mark comes back for Wizard and None and stays off for Ranger.
        w.Ticks()->SetTicked(0, false);
        Choose(w.ClassPop(), entry);
        QTest::mouseClick(w.ApplyFilterBtn(), Qt::LeftButton);
        QCOMPARE(w.FilteredSpells(), ticked);
    }

    void filter_leavesTheFilterWindowsClassAsItWas_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Wiz, Cleric chosen") << "Wiz" << "Cleric";
        QTest::newRow("empty, Wizard chosen") << "" << "Wizard";
        QTest::newRow("None, None chosen") << "None" << "None";
    }
    void filter_leavesTheFilterWindowsClassAsItWas()
    {
        QFETCH(QString, before);
        QFETCH(QString, entry);
        FilterWdw fw;
        fw.CurrentClass(before);
        CCSpellSelect w(&fw);
        Choose(w.ClassPop(), entry);
        w.ApplyFilterBtn_Action();
        // The filter window's class is the same after Filter whatever was chosen, including an
        // empty class and None.
        QCOMPARE(fw.CurrentClass(), before);
    }

    // The filter window's Level field, switched on and ticked by hand, is
    // asked with the chooser's class, not the class the filter window had.
    void filter_levelFieldAnswersForTheChosenClass_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("levelBoxes");
        QTest::addColumn<QStringList>("ticked");
        QTest::newRow("Cleric, level 1") << "Cleric" << QStringList{"levelChk1"}
                                         << QStringList{"Cure Light Wounds"};
        QTest::newRow("Ranger, level 1") << "Ranger" << QStringList{"levelChk1"} << QStringList{};
        QTest::newRow("Ranger, level 2") << "Ranger" << QStringList{"levelChk2"}
                                         << QStringList{"Cure Light Wounds"};
        QTest::newRow("Wizard, levels 0 and 3") << "Wizard" << QStringList{"levelChk0", "levelChk3"}
                                                << QStringList{"Arcane Mark", "Fireball"};
        QTest::newRow("outside the eight, level 2") << "Wlk" << QStringList{"levelChk2"}
                                                    << QStringList{"Hex Bolt"};
    }
    void filter_levelFieldAnswersForTheChosenClass()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, levelBoxes);
        QFETCH(QStringList, ticked);
        ScriptedDialogService dialogs; // the level warning would fail the test
        FilterWdw fw;
        fw.CurrentClass(QStringLiteral("Blk")); // a class no spell here has
        // FieldBevel1 comes first and switches the Level field on; the level boxes are then ticked
        // in the given order.
        QVERIFY(orvane_test::clickButtons(&fw, QStringList{"FieldBevel1"} + levelBoxes));
        CCSpellSelect w(&fw);
        Choose(w.ClassPop(), entry);
        QTest::mouseClick(w.ApplyFilterBtn(), Qt::LeftButton);
        // Cure Light Wounds is level 1 for Cleric but level 2 for Ranger, so these ticks only come
        // out right if the criterion uses the chosen class. Blk, which no spell has, would tick
        // nothing.
        QCOMPARE(w.FilteredSpells(), ticked);
        QCOMPARE(fw.CurrentClass(), QStringLiteral("Blk"));
    }

    void spellsImportedLater_addNoRowAndNoClass()
    {
        CCSpellSelect w(nullptr);
        const QStringList entries = PopupEntries(w.ClassPop());
        // The imported Zephyr raises the loaded names to five. The chooser still keeps its four
        // rows and its popup, so both are fixed when it is built.
        m_spells->import("more.txt", ":\nZephyr\nSchool: Evocation\nLevel: Hex 1\n");
        QCOMPARE(cardtest::AllNames().size(), 5);
        QCOMPARE(w.SpellList()->model()->rowCount(), 4);
        QCOMPARE(PopupEntries(w.ClassPop()), entries);
    }

    void close_hidesUntilTheApplicationQuits()
    {
        CCSpellSelect w(nullptr);
        // Unticking row 1 before hiding checks that the ticks survive a close and a reshow.
        w.Ticks()->SetTicked(1, false);
        w.show();
        // While the application is not quitting, close is refused and only hides the window.
        QVERIFY(w.close() == false);
        QVERIFY(!w.isVisible());
        w.show();
        QCOMPARE(w.FilteredSpells(), (QStringList{"Arcane Mark", "Fireball", "Hex Bolt"}));
        AppWindow::SetApplicationQuitting(true);
        const bool closed = w.close();
        // Cleared again at once, so the flag does not stay set for the tests that follow.
        AppWindow::SetApplicationQuitting(false);
        QVERIFY(closed);
    }

    void resize_onlyTheHeightChangesAndTheControlsStay()
    {
        CCSpellSelect w(nullptr);
        w.show();
        // Minimum and maximum width are both 411, so only the height changes, and never below 400.
        w.resize(600, 400);
        QCOMPARE(w.size(), QSize(411, 400));
        w.resize(411, 300);
        QCOMPARE(w.height(), 400);
        w.resize(411, 900);
        QCOMPARE(w.height(), 900);
        // Growing to 900 moves neither the button nor the list, because the controls keep fixed
        // positions instead of following the bottom edge.
        QCOMPARE(w.ApplyFilterBtn()->geometry(), QRect(311, 509, 80, 20));
        QCOMPARE(w.SpellList()->geometry(), QRect(20, 14, 371, 483));
    }
};

ORVANE_TEST_MAIN(TestCCSpellSelect)
#include "tst_ccspellselect.moc"
