// The chooser's filter pass without a window: which names end ticked for a
// class and the filter window's criteria, and the filter window's class
// afterwards.

#include "cardlayout/CCSpellFilter.h"
#include "spellmodel/ClassSpell.h"

#include "CardTestSupport.h"
#include "OrvaneTestMain.h"

#include <stdexcept>

namespace {

// Stands in for the filter window: keeps the current class as the filter
// window does (its short form), and can switch on a level criterion that
// accepts the given levels of the current class.
class FakeFilterWindow
{
public:
    QString stored;
    bool levelCriterion = false;
    QList<int> acceptedLevels;
    bool throwOnSpell = false;
    QStringList classesSeen; // the current class at every PassesFilters call

    // The three callbacks capture this, so the fake has to outlive every copy of the returned
    // access; each test uses it only while fw is still in scope.
    CCSpellFilter::FilterAccess access()
    {
        CCSpellFilter::FilterAccess a;
        a.currentClass = [this] { return stored; };
        a.setCurrentClass = [this](const QString& c) { stored = SpellListModule::ShortFormForClassName(c); };
        // The class is recorded before anything else, so a throwing call is still counted. A null
        // spell fails. With the level criterion off, every other spell passes; with it on, the
        // spell's level for the stored class must be in acceptedLevels.
        a.passes = [this](const std::shared_ptr<ClassSpell>& spell) {
            classesSeen.append(stored);
            if (throwOnSpell)
                throw std::runtime_error("criterion failed");
            if (!spell)
                return false;
            return !levelCriterion || acceptedLevels.contains(spell->GetLevel(stored));
        };
        return a;
    }
};

// Keeps the names whose tick is true, in the order of names. ticks is indexed with operator[], so
// it must have at least as many entries as names.
QStringList TickedOf(const QStringList& names, const std::vector<bool>& ticks)
{
    QStringList out;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (ticks[size_t(i)])
            out.append(names[i]);
    }
    return out;
}

} // namespace

class TestCCSpellFilter : public QObject
{
    Q_OBJECT

    std::unique_ptr<cardtest::LoadedSpells> m_spells;

private slots:
    // Each test gets freshly loaded spells, so nothing one test loads carries into the next.
    void init() { m_spells = std::make_unique<cardtest::LoadedSpells>(); }
    void cleanup() { m_spells.reset(); }

    void filterTicks_classAndCriteria_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("classChosen");
        QTest::addColumn<bool>("levelCriterion");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QStringList>("ticked");

        // Expected lists must follow the order of AllNames, because TickedOf keeps the order of
        // names.
        const QStringList all{"Arcane Mark", "Cure Light Wounds", "Fireball", "Hex Bolt"};
        QTest::newRow("None, no criterion: every spell") << "None" << false << false << QList<int>() << all;
        QTest::newRow("Wizard, no criterion: the wizard spells")
            << "Wizard" << true << false << QList<int>() << QStringList{"Arcane Mark", "Fireball"};
        QTest::newRow("Cleric, no criterion") << "Cleric" << true << false << QList<int>()
                                              << QStringList{"Cure Light Wounds"};
        // The entry is already a short form, and the check after FilterTicks still expects the
        // criteria to see ShortFormForClassName of it.
        QTest::newRow("class outside the known eight, by its short form")
            << "Wlk" << true << false << QList<int>() << QStringList{"Hex Bolt"};
        QTest::newRow("Wizard, level 3 accepted")
            << "Wizard" << true << true << QList<int>{3} << QStringList{"Fireball"};
        QTest::newRow("Wizard, levels 0 and 3 accepted")
            << "Wizard" << true << true << QList<int>{0, 3} << QStringList{"Arcane Mark", "Fireball"};
        // With the criterion on, a spell of the class can still fail. Cure Light Wounds is a
        // Ranger spell at level 2, so accepting only level 1 ticks nothing.
        QTest::newRow("Ranger, level 1 accepted: Cure Light Wounds is level 2")
            << "Ranger" << true << true << QList<int>{1} << QStringList();
        // An enabled criterion still applies when no class is chosen. Any criterion call sees the
        // short form of None, and none of levels 0 to 3 is accepted for it, so nothing is ticked.
        QTest::newRow("None with the level criterion: nothing")
            << "None" << false << true << QList<int>{0, 1, 2, 3} << QStringList();
    }
    void filterTicks_classAndCriteria()
    {
        QFETCH(QString, entry);
        QFETCH(bool, classChosen);
        QFETCH(bool, levelCriterion);
        QFETCH(QList<int>, levels);
        QFETCH(QStringList, ticked);

        FakeFilterWindow fw;
        fw.levelCriterion = levelCriterion;
        fw.acceptedLevels = levels;
        const QStringList names = cardtest::AllNames();
        // FilterTicks gives one flag per entry of names, turned back into names by TickedOf.
        const auto ticks = CCSpellFilter::FilterTicks(names, entry, classChosen, fw.access());
        QCOMPARE(TickedOf(names, ticks), ticked);
        // The criteria saw the chooser's class, as a short form.
        for (const QString& seen : std::as_const(fw.classesSeen))
            QCOMPARE(seen, SpellListModule::ShortFormForClassName(entry));
    }

    // Only Cure Light Wounds is a Cleric spell in the loaded set. A single criteria call therefore
    // shows that spells lacking the chosen class are unticked without asking passes.
    void filterTicks_aSpellWithoutTheClassIsNotAskedAbout()
    {
        FakeFilterWindow fw;
        const QStringList names = cardtest::AllNames();
        CCSpellFilter::FilterTicks(names, "Cleric", true, fw.access());
        QCOMPARE(fw.classesSeen.size(), 1);
    }

    // A name with no spell record ends unticked even when no class is chosen, and the names around
    // it keep their positions and ticks.
    void filterTicks_aNameWithoutASpellEndsUnticked()
    {
        FakeFilterWindow fw;
        const QStringList names{"Fireball", "No Such Spell", "Arcane Mark"};
        const auto ticks = CCSpellFilter::FilterTicks(names, "None", false, fw.access());
        QCOMPARE(ticks, (std::vector<bool>{true, false, true}));
    }

    void filterTicks_givesTheFilterWindowItsClassBack_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("entry");
        // When throws is set, the fake's passes throws on its first call, so the class must also
        // be given back on the exception path.
        QTest::addColumn<bool>("throws");
        QTest::newRow("Wiz stays Wiz") << "Wiz" << "Cleric" << false;
        QTest::newRow("empty stays empty") << "" << "Wizard" << false;
        QTest::newRow("None stays None") << "None" << "Druid" << false;
        QTest::newRow("class outside the eight") << "Wlk" << "None" << false;
        QTest::newRow("a criterion that throws") << "Wiz" << "None" << true;
    }
    void filterTicks_givesTheFilterWindowItsClassBack()
    {
        QFETCH(QString, before);
        QFETCH(QString, entry);
        QFETCH(bool, throws);
        FakeFilterWindow fw;
        fw.stored = before;
        fw.throwOnSpell = throws;
        bool threw = false;
        try {
            // A class counts as chosen for every entry except None.
            CCSpellFilter::FilterTicks(cardtest::AllNames(), entry, entry != "None", fw.access());
        } catch (const std::runtime_error&) {
            threw = true;
        }
        // The runtime_error reaches the test unchanged, so FilterTicks lets it propagate, and the
        // next check shows the class was restored first.
        QCOMPARE(threw, throws);
        QCOMPARE(fw.stored, before);
    }

    void filterTicks_emptyListOnlySetsAndRestoresTheClass()
    {
        FakeFilterWindow fw;
        fw.stored = "Clr";
        QStringList classesSet;
        auto access = fw.access();
        // Keeps the fake's own setter so the wrapper can record each argument and then forward it;
        // classesSet and set are captured by reference and outlive the call.
        auto set = access.setCurrentClass;
        access.setCurrentClass = [&](const QString& c) {
            classesSet.append(c);
            set(c);
        };
        QVERIFY(CCSpellFilter::FilterTicks({}, "Wizard", true, access).empty());
        // Exactly two calls, in this order: first the chooser's entry, passed without conversion,
        // then the class the filter window held before.
        QCOMPARE(classesSet, (QStringList{"Wizard", "Clr"}));
        QCOMPARE(fw.stored, QString("Clr"));
    }

    void filterTicks_withoutAFilterWindowEverySpellOfTheClassPasses()
    {
        const QStringList names = cardtest::AllNames();
        // A default FilterAccess has no callbacks, so the class test alone decides, and both
        // Wizard spells are ticked.
        const auto ticks = CCSpellFilter::FilterTicks(names, "Wizard", true, CCSpellFilter::FilterAccess());
        QCOMPARE(TickedOf(names, ticks), (QStringList{"Arcane Mark", "Fireball"}));
    }
};

ORVANE_TEST_MAIN(TestCCSpellFilter)
#include "tst_ccspellfilter.moc"
