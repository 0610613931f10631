/*
 * Checks the filter window's widget tree against fixed expectations: how many boxes, options and
 * toggles it has and under which names, exact pixel rectangles, containment in parent boxes,
 * stacking of overlapping options, the all-off starting state, how toggles enable boxes,
 * radio-pair exclusivity and the Tab focus order. Each test builds its own FilterWdw, while init
 * and cleanup give every test run a new ScriptedDialogService. Controls are found by object name
 * with findChildren and findChild, and the helpers below turn array names and nesting into lists
 * and window coordinates.
 */
#include "filterwindow/FilterWdw.h"
#include "platform/ScriptedDialogService.h"

#include "ClickButton.h"
#include "OrvaneTestMain.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRegularExpression>

using orvane_test::clickButton;
using orvane_test::clickButtons;

namespace {

// A control's rectangle in the window's coordinates.
QRect inWindow(const QWidget* control, const QWidget* window)
{
    // mapTo adds up the offsets of every parent between the control and the window, such as
    // SchoolBox and then CnjBox; the size is kept. For example, a check at (10, 20) in a box
    // placed at (391, 150) yields (401, 170).
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The pattern is anchored at both ends and allows only digits after the prefix, so "levelChk"
// matches levelChk0 to levelChk9 but no name that merely contains it. findChildren searches the
// whole tree, so members of nested boxes are found too.
QList<QAbstractButton*> membersNamed(const FilterWdw& w, const QString& array)
{
    const QRegularExpression name(QStringLiteral("^%1\\d+$").arg(array));
    return w.findChildren<QAbstractButton*>(name);
}

// Every option box and radio button of the window.
QList<QAbstractButton*> options(const FilterWdw& w)
{
    // Check boxes and radio buttons only; the twelve checkable QPushButton toggles are also
    // QAbstractButtons and are dropped here.
    QList<QAbstractButton*> out;
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            out.append(b);
    }
    return out;
}

} // namespace

// The dialog service is recreated around every test run through init and cleanup, so messages from
// one test never carry into the next.
class TestFilterWdwLayout : public QObject
{
    Q_OBJECT

    ScriptedDialogService* m_dialogs = nullptr;

private slots:
    // init runs before each test function and each data row, and cleanup after it, so the pointer
    // is never left dangling between runs.
    void init() { m_dialogs = new ScriptedDialogService; }
    void cleanup() { delete m_dialogs; }

    void controls_kindsAndCounts()
    {
        FilterWdw w;
        // The window keeps one fixed size; every rectangle tested below is relative to it.
        QCOMPARE(w.size(), QSize(799, 729));
        QCOMPARE(w.findChildren<QGroupBox*>().size(), 16);
        QCOMPARE(w.findChildren<QCheckBox*>().size(), 104);
        QCOMPARE(w.findChildren<QRadioButton*>().size(), 10);
        // The twelve push buttons are the field toggles. They take no focus, which keeps them out
        // of the Tab chain tested in tabKey_followsTheTabOrder, and they sit directly on the
        // window rather than in a box.
        const QList<QPushButton*> toggles = w.findChildren<QPushButton*>();
        QCOMPARE(toggles.size(), 12);
        for (QPushButton* t : toggles) {
            QVERIFY(t->isCheckable());
            QCOMPARE(t->focusPolicy(), Qt::NoFocus);
            QCOMPARE(t->parentWidget(), &w);
        }
        // The option arrays add up to 114 members, of which 104 are check boxes and 10 radio
        // buttons (five pairs), which matches the counts checked above; FieldBevel is the array of
        // the twelve toggles.
        const std::pair<const char*, int> arrays[] = {
            {"DescCheck", 19}, {"levelChk", 10}, {"CompCheck", 6},   {"CTCheck", 9},    {"rgeCheck", 9},
            {"EffRadio", 2},   {"TargetRadio", 2}, {"AreaRadio", 2}, {"STCheck", 16},   {"SRCheck", 6},
            {"IllCheck", 5},   {"TransRadio", 2}, {"DivRadio", 2},   {"ConjCheck", 5},  {"schoolChk", 9},
            {"DurCheck", 10},  {"FieldBevel", 12}};
        // The array name is the failure message, so a wrong count points straight at its array.
        for (const auto& [array, count] : arrays)
            QVERIFY2(membersNamed(w, array).size() == count, array);
    }

    // The values a pixel or two off their row or column stay as drawn.
    void geometry_keepsTheIrregularValues_data()
    {
        // Rectangles are in window coordinates, so controls nested in SchoolBox or one of its
        // groups are compared after all parent offsets are added, such as CnjBox at (34, 191).
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("levelChk 0") << "levelChk0" << QRect(400, 95, 34, 16);
        QTest::newRow("levelChk 5, left of its column") << "levelChk5" << QRect(402, 123, 34, 16);
        QTest::newRow("levelChk 7, above its row") << "levelChk7" << QRect(492, 122, 34, 16);
        QTest::newRow("CompCheck 0") << "CompCheck0" << QRect(639, 95, 38, 16);
        QTest::newRow("CompCheck 1") << "CompCheck1" << QRect(689, 93, 38, 16);
        QTest::newRow("CompCheck 2") << "CompCheck2" << QRect(739, 93, 38, 16);
        QTest::newRow("CompCheck 3") << "CompCheck3" << QRect(639, 123, 38, 16);
        QTest::newRow("CompCheck 4") << "CompCheck4" << QRect(689, 121, 38, 16);
        QTest::newRow("CompCheck 5") << "CompCheck5" << QRect(739, 119, 38, 16);
        QTest::newRow("CTCheck 2") << "CTCheck2" << QRect(561, 174, 64, 16);
        QTest::newRow("CTCheck 5") << "CTCheck5" << QRect(563, 202, 64, 16);
        QTest::newRow("rgeCheck 2") << "rgeCheck2" << QRect(578, 287, 75, 16);
        QTest::newRow("rgeCheck 5") << "rgeCheck5" << QRect(579, 310, 75, 16);
        QTest::newRow("SRCheck 3") << "SRCheck3" << QRect(404, 559, 38, 16);
        QTest::newRow("SRCheck 4") << "SRCheck4" << QRect(452, 561, 70, 16);
        QTest::newRow("STCheck 15") << "STCheck15" << QRect(424, 680, 55, 16);
        QTest::newRow("FieldBevel 3") << "FieldBevel3" << QRect(164, 14, 60, 22);
        QTest::newRow("FieldBevel 9") << "FieldBevel9" << QRect(162, 48, 60, 22);
        QTest::newRow("FieldBevel 2") << "FieldBevel2" << QRect(384, 14, 91, 22);
        QTest::newRow("FieldBevel 6") << "FieldBevel6" << QRect(384, 48, 91, 22);
        QTest::newRow("TargetBox") << "TargetBox" << QRect(665, 150, 112, 47);
        QTest::newRow("TargetRadio 0") << "TargetRadio0" << QRect(675, 173, 44, 16);
        QTest::newRow("TargetRadio 1") << "TargetRadio1" << QRect(731, 173, 44, 16);
        QTest::newRow("EffectBox") << "EffectBox" << QRect(667, 199, 112, 47);
        QTest::newRow("EffRadio 0") << "EffRadio0" << QRect(677, 222, 44, 16);
        QTest::newRow("AreaBox") << "AreaBox" << QRect(667, 250, 112, 47);
        QTest::newRow("AreaRadio 1") << "AreaRadio1" << QRect(733, 273, 44, 16);
        QTest::newRow("CTBox") << "CTBox" << QRect(391, 150, 236, 110);
        QTest::newRow("RangeBox, sharing a row with CTBox") << "RangeBox" << QRect(391, 259, 265, 105);
        QTest::newRow("CnjBox in SchoolBox") << "CnjBox" << QRect(34, 191, 331, 77);
        QTest::newRow("TransRadio 0") << "TransRadio0" << QRect(212, 303, 44, 16);
        QTest::newRow("TransRadio 1") << "TransRadio1" << QRect(268, 303, 90, 16);
        QTest::newRow("ConjCheck 4") << "ConjCheck4" << QRect(154, 243, 90, 16);
        QTest::newRow("DescCheck 18") << "DescCheck18" << QRect(268, 534, 70, 16);
        QTest::newRow("STCheck 7") << "STCheck7" << QRect(140, 656, 90, 16);
    }
    void geometry_keepsTheIrregularValues()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        FilterWdw w;
        // QWidget rather than QAbstractButton, so group boxes can be checked as well; QVERIFY
        // stops the test before a missing name is dereferenced.
        auto* control = w.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(inWindow(control, &w), rect);
    }

    // Every option lies wholly inside the box that holds it, and so does
    // every sub-school group inside SchoolBox; the field boxes inside the
    // window.
    void everyControl_liesInsideItsBox()
    {
        FilterWdw w;
        for (QAbstractButton* option : options(w)) {
            // Every option's direct parent must be a group box; the geometry is in that parent's
            // coordinates, which is why it is compared with the box's own rect, whose origin is
            // (0, 0).
            auto* box = qobject_cast<QGroupBox*>(option->parentWidget());
            QVERIFY2(box, qPrintable(option->objectName()));
            QVERIFY2(box->rect().contains(option->geometry()), qPrintable(option->objectName()));
            QCOMPARE(option->font().pixelSize(), 10);
        }
        for (QGroupBox* box : w.findChildren<QGroupBox*>()) {
            // Boxes sit on the window or one level down in SchoolBox; no deeper nesting is
            // accepted.
            QWidget* parent = box->parentWidget();
            QVERIFY(parent == &w || parent == w.SchoolBox());
            QVERIFY2(parent->rect().contains(box->geometry()), qPrintable(box->objectName()));
        }
        QCOMPARE(w.CnjBox()->parentWidget(), w.SchoolBox());
        QCOMPARE(w.ConjCheck(0)->parentWidget(), w.CnjBox());
        QCOMPARE(w.schoolChk(0)->parentWidget(), w.SchoolBox());
    }

    // Where two options overlap, the one built later takes the click.
    void overlappingOptions_theLaterOneIsOnTop_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("later");
        QTest::newRow("STCheck 4 and 5") << "STCheck4" << "STCheck5";
        QTest::newRow("SRCheck 1 and 2") << "SRCheck1" << "SRCheck2";
        QTest::newRow("SRCheck 4 and 5") << "SRCheck4" << "SRCheck5";
    }
    void overlappingOptions_theLaterOneIsOnTop()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, later);
        FilterWdw w;
        auto* a = w.findChild<QWidget*>(earlier);
        auto* b = w.findChild<QWidget*>(later);
        // The pair must really overlap, otherwise childAt on an empty intersection would prove
        // nothing.
        const QRect overlap = a->geometry() & b->geometry();
        QVERIFY(!overlap.isEmpty());
        // childAt returns the topmost child at the point. Siblings stack in creation order unless
        // raised, so the later-built option must be the one found.
        QCOMPARE(a->parentWidget()->childAt(overlap.center()), b);
    }

    // At the start nothing is switched on, nothing is ticked, and no option
    // takes a click.
    void atTheStart_everythingOffAndUnavailable()
    {
        FilterWdw w;
        // Every box starts disabled, which disables all the options inside it.
        for (QGroupBox* box : w.findChildren<QGroupBox*>())
            QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
        // The toggles are the only controls that are available at the start, and none is on.
        for (QPushButton* toggle : w.findChildren<QPushButton*>()) {
            QVERIFY(!toggle->isChecked());
            QVERIFY(toggle->isEnabled());
        }
        for (QAbstractButton* option : options(w)) {
            QVERIFY(!option->isChecked());
            QVERIFY(!option->isEnabled());
            // A click on a disabled option must leave it unticked.
            clickButton(option);
            QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
        }
        QVERIFY(w.ActiveFields().isEmpty());
    }

    // The hidden boxes stay hidden and disabled with their field on, and the
    // others are enabled with their box.
    void hiddenMembers_neverAppear()
    {
        FilterWdw w;
        // A class is set first because switching Level on without one raises a warning, which the
        // dialog service would treat as a failure.
        w.CurrentClass("Wizard");
        for (int i = 0; i < 12; ++i)
            clickButton(w.FieldBevel(i));
        const QStringList hidden{"CTCheck6", "CTCheck7", "CTCheck8", "rgeCheck8", "DurCheck9", "STCheck15"};
        for (QAbstractButton* option : options(w)) {
            // Options in the four sub-school groups are skipped: their groups are enabled by
            // ticking a school, which this test never does.
            if (option->parentWidget() != w.SchoolBox() && option->parentWidget()->parentWidget() == w.SchoolBox())
                continue; // the sub-school groups need their school
            const bool isHidden = hidden.contains(option->objectName());
            // isVisibleTo(&w) is checked rather than isVisible, so the answer does not depend on
            // whether the window itself is on screen.
            QCOMPARE(option->isVisibleTo(&w), !isHidden);
            QCOMPARE(option->isEnabled(), !isHidden);
        }
    }

    // SchoolBox alone leaves the sub-school groups off; switching School off
    // makes their options unavailable, though the groups keep their own state.
    void subSchoolGroups_needTheirSchoolAndSchoolBox()
    {
        FilterWdw w;
        // Toggle 0 enables SchoolBox, but CnjBox stays off until Conjuration (schoolChk1) is
        // ticked.
        clickButton(w.FieldBevel(0));
        QVERIFY(w.SchoolBox()->isEnabled());
        QVERIFY(!w.CnjBox()->isEnabled());
        clickButton(w.schoolChk(1));
        QVERIFY(w.ConjCheck(2)->isEnabled());
        // Switching School off disables ConjCheck2 through its ancestor box.
        clickButton(w.FieldBevel(0));
        QVERIFY(!w.ConjCheck(2)->isEnabled());
        // isEnabledTo ignores ancestors, so it shows that CnjBox kept its own enabled flag while
        // SchoolBox was off; that flag is why switching School on again brings ConjCheck2 back
        // without ticking Conjuration anew.
        QVERIFY(w.CnjBox()->isEnabledTo(w.SchoolBox()));
        clickButton(w.FieldBevel(0));
        QVERIFY(w.ConjCheck(2)->isEnabled());
    }

    // Each pair starts with neither chosen; choosing one clears the other,
    // and the five pairs are independent.
    void radioPairs_exclusiveAndIndependent()
    {
        FilterWdw w;
        // Divination and Transmutation are ticked to enable DivBox and TransBox, and toggles 9 to
        // 11 enable the Target, Effect and Area boxes, so that all five radio pairs can take
        // clicks.
        QVERIFY(clickButtons(&w, {"FieldBevel0", "schoolChk2", "schoolChk8", "FieldBevel9", "FieldBevel10",
                                  "FieldBevel11"}));
        const QStringList pairs{"TargetRadio", "EffRadio", "AreaRadio", "TransRadio", "DivRadio"};
        for (const QString& pair : pairs) {
            const QList<QAbstractButton*> radios = membersNamed(w, pair);
            QCOMPARE(radios.size(), 2);
            // Both buttons must share a single QButtonGroup, and it must be exclusive.
            QVERIFY(radios.at(0)->group());
            QCOMPARE(radios.at(0)->group(), radios.at(1)->group());
            QVERIFY(radios.at(0)->group()->exclusive());
        }
        const auto chosen = [&] {
            QStringList out;
            for (QRadioButton* r : w.findChildren<QRadioButton*>()) {
                if (r->isChecked())
                    out.append(r->objectName());
            }
            // Sorted, so the result does not depend on the order in which findChildren returns the
            // buttons.
            out.sort();
            return out;
        };
        QCOMPARE(chosen(), QStringList());
        // TargetRadio1 replaces TargetRadio0 within its pair, and AreaRadio is never clicked, so
        // four buttons are chosen rather than five.
        QVERIFY(clickButtons(&w, {"TargetRadio0", "TargetRadio1", "EffRadio0", "TransRadio1", "DivRadio0"}));
        QCOMPARE(chosen(), (QStringList{"DivRadio0", "EffRadio0", "TargetRadio1", "TransRadio1"}));
        // DivRadio1 clears DivRadio0; clicking the already chosen TargetRadio1 leaves it chosen,
        // because an exclusive group never unchecks its checked button.
        QVERIFY(clickButtons(&w, {"DivRadio1", "TargetRadio1"}));
        QCOMPARE(chosen(), (QStringList{"DivRadio1", "EffRadio0", "TargetRadio1", "TransRadio1"}));
    }

    // The Tab key runs through the boxes in their order, through each box's
    // options in their own order, and past the toggles and hidden boxes. A
    // radio pair is one stop (its chosen button, else its first); the arrow
    // keys move within it.
    void tabKey_followsTheTabOrder()
    {
        // Every field is switched on so all visible options take focus; the class keeps Level from
        // warning.
        FilterWdw w;
        w.CurrentClass("Wizard");
        for (int i = 0; i < 12; ++i)
            clickButton(w.FieldBevel(i));
        // Ticking these four schools enables their sub-school groups, so ConjCheck, DivRadio,
        // IllCheck and TransRadio join the chain.
        QVERIFY(clickButtons(&w, {"schoolChk1", "schoolChk2", "schoolChk5", "schoolChk8"}));
        w.activateWindow();
        // Key clicks move focus only in an active window, so the test waits for activation before
        // pressing Tab.
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // Builds object names from an array prefix and indexes, such as ("levelChk", {4, 3})
        // giving levelChk4 and levelChk3.
        const auto chain = [](const char* array, QList<int> indexes) {
            QStringList out;
            for (int i : indexes)
                out.append(QString::fromLatin1(array) + QString::number(i));
            return out;
        };
        // The order follows the tab chain, not the indexes. The hidden members (CTCheck6 to 8,
        // rgeCheck8, DurCheck9, STCheck15) and the toggles are absent, and each radio pair is one
        // entry, its first button, because none is chosen.
        const QStringList expected
            = chain("DescCheck", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 16, 17})
              + chain("levelChk", {0, 1, 2, 4, 3, 5, 8, 6, 7, 9}) + chain("CompCheck", {1, 2, 3, 4, 0, 5})
              + chain("CTCheck", {0, 1, 2, 4, 3, 5}) + chain("rgeCheck", {1, 2, 4, 3, 5, 6, 7, 0})
              + chain("EffRadio", {0}) + chain("TargetRadio", {0}) + chain("AreaRadio", {0})
              + chain("STCheck", {14, 6, 9, 10, 0, 3, 7, 11, 1, 4, 8, 12, 2, 13, 5})
              + chain("SRCheck", {0, 3, 5, 4, 1, 2}) + chain("IllCheck", {1, 2, 3, 4, 0})
              + chain("TransRadio", {0}) + chain("DivRadio", {0}) + chain("ConjCheck", {1, 2, 3, 4, 0})
              + chain("schoolChk", {6, 8, 7, 5, 3, 4, 2, 1, 0}) + chain("DurCheck", {0, 6, 1, 4, 7, 8, 2, 5, 3});

        // Focus starts on the first member of the chain, set with TabFocusReason as if reached by
        // Tab.
        w.DescCheck(0)->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // One step more than the chain, so the last entry recorded shows where Tab goes after the
        // final DurCheck.
        for (int i = 0; i < expected.size() + 1; ++i) {
            visited.append(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited.mid(0, expected.size()), expected);
        QCOMPARE(visited.last(), QString("DescCheck0")); // round again
    }
};

ORVANE_TEST_MAIN(TestFilterWdwLayout)
#include "tst_filterwdwlayout.moc"
