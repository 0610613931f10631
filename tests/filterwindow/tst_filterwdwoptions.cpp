/*
 * Drives the filter window as a user would and checks which of fourteen fixture spells its filters
 * let through, along with the filter objects' contents after clicks, the enabling of sub-school
 * groups, the Level warning without a class, how asking stops at the first rejection, and that
 * hidden options change nothing. The spell list is built once in initTestCase and shared by every
 * test, while each test makes its own FilterWdw and ScriptedDialogService. Expected messages are
 * registered with expectMessage beforehand and then checked through pending and calls. Results are
 * read through passingNames, and a field's filter through filterOf, which looks it up by field
 * name and casts it to the given type.
 */
#include "FilterWdwTestSupport.h"

#include "platform/ScriptedDialogService.h"

#include "ClickButton.h"
#include "OrvaneTestMain.h"

#include <QGroupBox>

using namespace fwtest;
using orvane_test::clickButton;
using orvane_test::clickButtons;

namespace {

// The exact text the Level toggle must raise when no class is set; expectMessage is given this
// string.
const QString kClassRequired
    = QStringLiteral("A class is required to be selected (spell list window) for this filter to work");

// A spell that counts how often its descriptors are read.
class CountingSpell : public ClassSpell
{
public:
    using ClassSpell::ClassSpell;
    // const override, so the counter must be mutable; it counts the reads and then hands the text
    // on unchanged.
    QString GetDescriptors() const override
    {
        ++descReads;
        return ClassSpell::GetDescriptors();
    }
    // Read by passesFilters_stopsAtTheFirstRejection to show whether the Descriptors filter was
    // ever asked about this spell.
    mutable int descReads = 0;
};

} // namespace

class TestFilterWdwOptions : public QObject
{
    Q_OBJECT

    SpellList m_spells;

private slots:
    void initTestCase()
    {
        // Built once for all tests; every name in the data rows is one of these fourteen spells.
        m_spells = fixtureSpells();
        QCOMPARE(m_spells.size(), 14);
    }

    // Each row clicks the named controls in order, as a user would, with
    // the class chosen in the main list, and lists the spells that pass.
    void passesFilters_followsTheClickedOptions_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("passing");
        const QStringList all = allNames(fixtureSpells());
        // The expected names are sorted, so each row may list them in any order.
        auto row = [](const char* name, const char* cls, const QStringList& clicks, QStringList passing) {
            passing.sort();
            QTest::newRow(name) << QString(cls) << clicks << passing;
        };
        // An empty class string means no class is chosen; only the Level rows need one.
        row("nothing switched on", "", {}, all);
        // Switching a field on and off again leaves every spell passing, as with nothing switched
        // on.
        row("a field switched on and off", "", {"FieldBevel3", "FieldBevel3"}, all);

        // School (toggle 0) and its sub-schools.
        row("School, no school ticked", "", {"FieldBevel0"}, {});
        // schoolChk3 is Evocation, and only Cinder Burst in the fixture belongs to it.
        row("Evocation", "", {"FieldBevel0", "schoolChk3"}, {"Cinder Burst"});
        row("Evocation ticked and unticked", "", {"FieldBevel0", "schoolChk3", "schoolChk3"}, {});
        // Conjuration alone passes nothing, whereas Transmutation alone below passes both of its
        // spells while neither radio is chosen.
        row("Conjuration without a sub-school", "", {"FieldBevel0", "schoolChk1"}, {});
        row("Conjuration, Summoning", "", {"FieldBevel0", "schoolChk1", "ConjCheck3"}, {"Call Beast"});
        // Sub-schools add up: Creation and Teleportation together pass one spell each.
        row("Conjuration, Creation and Teleportation", "", {"FieldBevel0", "schoolChk1", "ConjCheck1", "ConjCheck4"},
            {"Acid Dart", "Far Step"});
        row("Transmutation, neither radio chosen", "", {"FieldBevel0", "schoolChk8"},
            {"Toad Curse", "Slow Descent"});
        // TransRadio1 narrows Transmutation to Polymorph; TransRadio0 (All) widens it again.
        row("Transmutation, Polymorph", "", {"FieldBevel0", "schoolChk8", "TransRadio1"}, {"Toad Curse"});
        row("Transmutation, Polymorph then All", "", {"FieldBevel0", "schoolChk8", "TransRadio1", "TransRadio0"},
            {"Toad Curse", "Slow Descent"});
        row("Divination, Scrying", "", {"FieldBevel0", "schoolChk2", "DivRadio1"}, {"Far Sight"});
        row("Divination, All", "", {"FieldBevel0", "schoolChk2", "DivRadio0"}, {"Far Sight", "Tongue Reader"});
        row("Illusion, Figment", "", {"FieldBevel0", "schoolChk5", "IllCheck0"}, {"False Picture"});
        // Unticking Illusion leaves IllCheck0 ticked; with Necromancy (schoolChk7) ticked instead,
        // only Dim Mark passes.
        row("Illusion unticked keeps Figment for later", "",
            {"FieldBevel0", "schoolChk5", "IllCheck0", "schoolChk5", "schoolChk7"}, {"Dim Mark"});
        // Ticking Illusion again brings Figment back into force, so False Picture passes alone.
        row("Illusion ticked again, Figment in force", "",
            {"FieldBevel0", "schoolChk5", "IllCheck0", "schoolChk5", "schoolChk5"}, {"False Picture"});

        // Level (toggle 1), with the class of the main list.
        row("Level 3, Wizard", "Wizard", {"FieldBevel1", "levelChk3"}, {"Cinder Burst"});
        // The same level box passes different spells for Wizard and for Cleric, because the class
        // chosen in the main list decides which level is read.
        row("Level 1, Wizard", "Wizard", {"FieldBevel1", "levelChk1"},
            {"Tongue Reader", "False Picture", "Call Beast", "Slow Descent"});
        row("Level 1, Cleric", "Cleric", {"FieldBevel1", "levelChk1"},
            {"Ally's Blessing", "Call Beast", "Word of Halting"});
        // Unticking level 1 leaves only level 2, which for a Cleric passes Dim Mark alone.
        row("Level 1 and 2, Cleric, 1 unticked", "Cleric", {"FieldBevel1", "levelChk1", "levelChk2", "levelChk1"},
            {"Dim Mark"});
        row("Level, a class no spell has", "Assassin", {"FieldBevel1", "levelChk1", "levelChk2"}, {});
        row("Level, no level ticked", "Cleric", {"FieldBevel1"}, {});

        // Components (toggle 2).
        row("XP", "", {"FieldBevel2", "CompCheck5"}, {"Great Boon"});
        // A single component can pass several spells, here four with DF.
        row("DF", "", {"FieldBevel2", "CompCheck4"}, {"Ally's Blessing", "Far Sight", "Tongue Reader", "Call Beast"});
        // With V and M ticked, every fixture spell passes except Shadow Mirror.
        QStringList notSomaticOnly = all;
        notSomaticOnly.removeAll("Shadow Mirror");
        row("V and M", "", {"FieldBevel2", "CompCheck0", "CompCheck2"}, notSomaticOnly);

        // Casting time (toggle 3).
        row("CT, nothing ticked", "", {"FieldBevel3"}, {});
        row("CT X Hrs", "", {"FieldBevel3", "CTCheck5"}, {"Far Sight"});
        row("CT X Rds, not standard", "", {"FieldBevel3", "CTCheck3"}, {"Call Beast"});
        row("CT Swift and Immed", "", {"FieldBevel3", "CTCheck1", "CTCheck2"}, {"Slow Descent", "Shadow Mirror"});
        row("CT X Mins", "", {"FieldBevel3", "CTCheck4"}, {"Dim Mark"});

        // Range (toggle 4).
        row("Range Personal", "", {"FieldBevel4", "rgeCheck0"}, {"Tongue Reader", "Far Step"});
        row("Range Touch", "", {"FieldBevel4", "rgeCheck1"}, {"Shadow Mirror", "Far Step"});
        row("Range Medium", "", {"FieldBevel4", "rgeCheck4"}, {"Dim Mark"});
        // An option that no fixture spell matches passes nothing.
        row("Range X feet, no range in feet", "", {"FieldBevel4", "rgeCheck2"}, {});

        // Duration (toggle 5).
        row("Duration Hours, hr inside three", "", {"FieldBevel5", "DurCheck2"}, {"Shadow Mirror", "Acid Dart"});
        row("Duration Rounds", "", {"FieldBevel5", "DurCheck0"},
            {"Acid Dart", "Call Beast", "Word of Halting", "Slow Descent"});
        row("Duration Instantaneous", "", {"FieldBevel5", "DurCheck6"}, {"Cinder Burst", "Far Step"});
        row("Duration Days and Concentration", "", {"FieldBevel5", "DurCheck3", "DurCheck5"},
            {"Dim Mark", "False Picture"});
        row("Duration See Text", "", {"FieldBevel5", "DurCheck8"}, {"Great Boon"});

        // Descriptors (toggle 6).
        row("Descriptors, nothing ticked", "", {"FieldBevel6"}, {});
        row("Fire", "", {"FieldBevel6", "DescCheck10"}, {"Cinder Burst"});
        // The caption Lang-Dep matches a spell described as language-dependent.
        row("Lang-Dep matches language-dependent", "", {"FieldBevel6", "DescCheck13"}, {"Word of Halting"});
        row("Mind-Aff", "", {"FieldBevel6", "DescCheck16"}, {"Ally's Blessing", "Word of Halting"});
        // Acid ticked and unticked leaves Evil alone, which passes only Dim Mark.
        row("Evil and Acid, Acid unticked", "", {"FieldBevel6", "DescCheck8", "DescCheck0", "DescCheck0"},
            {"Dim Mark"});

        // Saving throw (toggle 7).
        row("ST Fort Half", "", {"FieldBevel7", "STCheck0"}, {"Shadow Mirror"});
        row("ST Will Neg", "", {"FieldBevel7", "STCheck8"},
            {"Far Sight", "Word of Halting", "Slow Descent", "Far Step"});
        row("ST Empty", "", {"FieldBevel7", "STCheck14"}, {"Tongue Reader"});
        row("ST None/No", "", {"FieldBevel7", "STCheck11"}, {"Acid Dart", "Ally's Blessing", "Call Beast", "Far Step"});
        // Unticking Fort Half leaves the Will Neg result unchanged.
        row("ST Fort Half and Will Neg, Fort Half unticked", "", {"FieldBevel7", "STCheck0", "STCheck8", "STCheck0"},
            {"Far Sight", "Word of Halting", "Slow Descent", "Far Step"});
        row("ST Ref Partial and Will Disbelief", "", {"FieldBevel7", "STCheck5", "STCheck6"},
            {"Dim Mark", "False Picture"});

        // Spell resistance (toggle 8).
        row("SR Empty", "", {"FieldBevel8", "SRCheck1"}, {"Tongue Reader"});
        row("SR No", "", {"FieldBevel8", "SRCheck3"}, {"Acid Dart", "False Picture", "Call Beast", "Far Step"});
        row("SR Harmless", "", {"FieldBevel8", "SRCheck5"}, {"Ally's Blessing"});
        row("SR See Text and Object", "", {"FieldBevel8", "SRCheck2", "SRCheck4"},
            {"Dim Mark", "Slow Descent", "Far Step"});

        // Target, Effect, Area (toggles 9 to 11): "Yes" until "No" is chosen.
        const QStringList withTarget{"Tongue Reader", "Toad Curse",    "Word of Halting", "Great Boon",
                                     "Slow Descent",  "Shadow Mirror", "Far Step"};
        QStringList withoutTarget = all;
        for (const QString& name : withTarget)
            withoutTarget.removeAll(name);
        row("Target, neither radio chosen", "", {"FieldBevel9"}, withTarget);
        row("Target No", "", {"FieldBevel9", "TargetRadio1"}, withoutTarget);
        row("Target No then Yes", "", {"FieldBevel9", "TargetRadio1", "TargetRadio0"}, withTarget);
        // The "No" choice survives switching the field off and on.
        row("Target No, switched off and on", "", {"FieldBevel9", "TargetRadio1", "FieldBevel9", "FieldBevel9"},
            withoutTarget);
        row("Effect Yes", "", {"FieldBevel10", "EffRadio0"}, {"Acid Dart", "Far Sight", "False Picture", "Call Beast"});
        row("Area Yes", "", {"FieldBevel11", "AreaRadio0"}, {"Ally's Blessing", "Cinder Burst", "Dim Mark"});

        // Several fields at once.
        row("Conjuration sub-schools and Rounds", "",
            {"FieldBevel0", "schoolChk1", "ConjCheck1", "ConjCheck3", "ConjCheck4", "FieldBevel5", "DurCheck0"},
            {"Acid Dart", "Call Beast"});
        // Wizard level 1 alone passes four spells, and component 3 keeps two of them.
        row("Wizard level 1 with a focus", "Wizard",
            {"FieldBevel1", "levelChk1", "FieldBevel2", "CompCheck3"}, {"False Picture", "Call Beast"});
        // Descriptors is switched off after Fire is ticked, so only SR No decides, and the result
        // equals the SR No row.
        row("SR No, one of two fields switched off", "",
            {"FieldBevel8", "SRCheck3", "FieldBevel6", "DescCheck10", "FieldBevel6"},
            {"Acid Dart", "False Picture", "Call Beast", "Far Step"});
    }
    void passesFilters_followsTheClickedOptions()
    {
        QFETCH(QString, cls);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, passing);
        // Any message not expected through the service fails the test, so no row may raise the
        // Level warning.
        ScriptedDialogService dialogs; // any message fails the test
        FilterWdw w;
        w.CurrentClass(cls);
        QVERIFY(clickButtons(&w, clicks));
        QCOMPARE(passingNames(w, m_spells), passing);
        // A null spell is rejected, whatever is switched on, including the row with nothing on.
        QVERIFY(!w.PassesFilters(nullptr));
    }

    // An option changed while its field is on counts from the next question,
    // and so does a class chosen after the level field was switched on.
    void changes_takeEffectAtTheNextQuestion()
    {
        ScriptedDialogService dialogs;
        FilterWdw w;
        w.CurrentClass("Wizard");
        // Field on with nothing ticked passes nothing; each tick or untick counts at the next
        // passingNames call.
        clickButton(w.FieldBevel(3));
        QCOMPARE(passingNames(w, m_spells), QStringList());
        clickButton(w.CTCheck(5));
        QCOMPARE(passingNames(w, m_spells), QStringList{"Far Sight"});
        clickButton(w.CTCheck(5));
        QCOMPARE(passingNames(w, m_spells), QStringList());
        clickButton(w.FieldBevel(3));

        clickButton(w.FieldBevel(1));
        clickButton(w.levelChk(5));
        // Level 5 for Wizard passes Far Step and Toad Curse.
        QCOMPARE(passingNames(w, m_spells), (QStringList{"Far Step", "Toad Curse"}));
        // The class changes while Level stays on, and the next question already uses it: Druid
        // level 5 passes only Toad Curse.
        w.CurrentClass("Druid");
        QCOMPARE(passingNames(w, m_spells), QStringList{"Toad Curse"});
    }

    // Switching a field off keeps its options, in the boxes and the filter;
    // switching it on again brings the same choice back.
    void fieldOff_keepsItsOptionsForTheNextSwitchOn()
    {
        ScriptedDialogService dialogs;
        FilterWdw w;
        // Fire and Evil go into the list in click order. The ST flags add 256 and 16384 for
        // STCheck8 and STCheck14, one bit per index (1 << 8 and 1 << 14).
        QVERIFY(clickButtons(&w, {"FieldBevel6", "DescCheck10", "DescCheck8", "FieldBevel7", "STCheck8", "STCheck14"}));
        QCOMPARE(filterOf<SLDescFilter>(w, "Descriptors").descs, (QStringList{"Fire", "Evil"}));
        QCOMPARE(filterOf<SLSTFilter>(w, "ST").STFlags, quint32(256 + 16384));

        // Switching Descriptors off disables its box but keeps the ticks, and drops the field from
        // ActiveFields.
        clickButton(w.FieldBevel(6));
        QVERIFY(!w.DescBox()->isEnabled());
        QVERIFY(w.DescCheck(10)->isChecked());
        QCOMPARE(w.ActiveFields(), QStringList{"ST"});
        QCOMPARE(passingNames(w, m_spells),
                 (QStringList{"Far Sight", "Far Step", "Slow Descent", "Tongue Reader", "Word of Halting"}));

        // Back on: the list is rebuilt from the boxes, in box order.
        clickButton(w.FieldBevel(6));
        // On again, the list follows box order: Evil (DescCheck8) comes before Fire (DescCheck10).
        QCOMPARE(filterOf<SLDescFilter>(w, "Descriptors").descs, (QStringList{"Evil", "Fire"}));
        // ActiveFields lists the fields in the order they were switched on.
        QCOMPARE(w.ActiveFields(), (QStringList{"ST", "Descriptors"}));
        QCOMPARE(passingNames(w, m_spells), QStringList());
        // Switching ST off and on rebuilds its flags from the boxes, giving the same value.
        clickButton(w.FieldBevel(7));
        clickButton(w.FieldBevel(7));
        QCOMPARE(filterOf<SLSTFilter>(w, "ST").STFlags, quint32(256 + 16384));
        QCOMPARE(passingNames(w, m_spells), QStringList());
    }

    // Switching School on refills its filter from the boxes: schools in
    // index order, the ticked sub-schools, and the flags of the radio pairs.
    void schoolOn_refillsTheFilterFromTheBoxes()
    {
        ScriptedDialogService dialogs;
        FilterWdw w;
        // School names enter the filter in click order while the field is on.
        QVERIFY(clickButtons(&w, {"FieldBevel0", "schoolChk8", "schoolChk1", "ConjCheck3", "ConjCheck0", "schoolChk2",
                                  "DivRadio1", "TransRadio1", "schoolChk5", "IllCheck4"}));
        // The reference is held across later clicks, since the test reads the same filter object
        // after School is switched off and on.
        const auto& school = filterOf<SLSchoolFilter>(w, "School");
        QCOMPARE(school.schools, (QStringList{"Transmutation", "Conjuration", "Divination", "Illusion"}));
        clickButton(w.FieldBevel(0));
        clickButton(w.FieldBevel(0));
        // After off and on, the schools follow index order: Conjuration 1, Divination 2, Illusion
        // 5, Transmutation 8.
        QCOMPARE(school.schools, (QStringList{"Conjuration", "Divination", "Illusion", "Transmutation"}));
        // ConjCheck3 and ConjCheck0 give Summoning and Calling, and IllCheck4 gives Shadow; the
        // radios Scrying and Polymorph set their flags.
        QCOMPARE(school.cnjSet.keys(), (QStringList{"Calling", "Summoning"}));
        QCOMPARE(school.illusionSet.keys(), QStringList{"Shadow"});
        QVERIFY(school.scryFlag);
        QVERIFY(school.polyFlag);

        // "All" clears the flags; unticked sub-schools leave their sets,
        // also when their school is unticked first.
        QVERIFY(clickButtons(&w, {"DivRadio0", "TransRadio0", "schoolChk5", "schoolChk1", "FieldBevel0", "FieldBevel0"}));
        QVERIFY(!school.scryFlag);
        QVERIFY(!school.polyFlag);
        QCOMPARE(school.schools, (QStringList{"Divination", "Transmutation"}));
        QCOMPARE(school.cnjSet.keys(), (QStringList{"Calling", "Summoning"}));
        QCOMPARE(school.illusionSet.keys(), QStringList{"Shadow"});
    }

    // A school box enables its own sub-school group, by index: Conjuration 1,
    // Divination 2, Illusion 5, Transmutation 8; the others none.
    void schoolBox_enablesItsSubSchoolGroup_data()
    {
        QTest::addColumn<int>("school");
        QTest::addColumn<QString>("group");
        QTest::newRow("Abjuration") << 0 << "";
        QTest::newRow("Conjuration") << 1 << "CnjBox";
        QTest::newRow("Divination") << 2 << "DivBox";
        QTest::newRow("Evocation") << 3 << "";
        QTest::newRow("Enchantment") << 4 << "";
        QTest::newRow("Illusion") << 5 << "IllBox";
        QTest::newRow("Universal") << 6 << "";
        QTest::newRow("Necromancy") << 7 << "";
        QTest::newRow("Transmutation") << 8 << "TransBox";
    }
    void schoolBox_enablesItsSubSchoolGroup()
    {
        QFETCH(int, school);
        QFETCH(QString, group);
        ScriptedDialogService dialogs;
        FilterWdw w;
        clickButton(w.FieldBevel(0));
        // SchoolBox holds exactly four sub-school groups, and all are disabled until a school is
        // ticked.
        const QList<QGroupBox*> groups = w.SchoolBox()->findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 4);
        for (QGroupBox* g : groups)
            QVERIFY(!g->isEnabled());
        // Ticking a school enables only its own group, or none, and unticking it disables that
        // group again.
        clickButton(w.schoolChk(school));
        for (QGroupBox* g : groups)
            QCOMPARE(g->isEnabled(), g->objectName() == group);
        clickButton(w.schoolChk(school));
        for (QGroupBox* g : groups)
            QVERIFY(!g->isEnabled());
    }

    // The level field warns, through the dialog service, when it is switched
    // on without a class; it is switched on all the same.
    void levelOn_warnsWithoutAClass_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<bool>("warns");
        // A null QString marks the row whose class is never set, which the test tells apart from
        // the others below.
        QTest::newRow("never set") << QString() << true;
        QTest::newRow("None") << "None" << true;
        // "none" in any case counts as no class, whereas a short form such as Clr counts as a
        // class.
        QTest::newRow("none in small letters") << "none" << true;
        QTest::newRow("Wizard") << "Wizard" << false;
        QTest::newRow("a short form") << "Clr" << false;
    }
    void levelOn_warnsWithoutAClass()
    {
        QFETCH(QString, cls);
        QFETCH(bool, warns);
        ScriptedDialogService dialogs;
        FilterWdw w;
        if (!cls.isNull())
            w.CurrentClass(cls);
        // The message is registered before the click; pending() of 0 afterwards shows it was
        // raised.
        if (warns)
            dialogs.expectMessage(kClassRequired);
        clickButton(w.FieldBevel(1));
        QCOMPARE(dialogs.pending(), 0);
        // Despite the warning, the toggle stays on, the box is enabled and the field is active.
        QVERIFY(w.FieldBevel(1)->isChecked());
        QVERIFY(w.LevelBox()->isEnabled());
        QCOMPARE(w.ActiveFields(), QStringList{"Level"});
        // Without a class, a ticked level passes nothing.
        if (warns) {
            clickButton(w.levelChk(1));
            QCOMPARE(passingNames(w, m_spells), QStringList());
        }
        // Switching it off says nothing.
        clickButton(w.FieldBevel(1));
        QVERIFY(w.ActiveFields().isEmpty());
        QVERIFY(!w.LevelBox()->isEnabled());
        // One call in all for a warning row, none otherwise, so switching Level off raises no
        // message.
        QCOMPARE(dialogs.calls().size(), warns ? 1 : 0);
    }

    void levelFlag_followsTheLevelBoxes()
    {
        ScriptedDialogService dialogs;
        FilterWdw w;
        w.CurrentClass("Wizard");
        QVERIFY(clickButtons(&w, {"FieldBevel1", "levelChk0", "levelChk9", "levelChk4", "levelChk2"}));
        const auto& level = filterOf<SLLevelFilter>(w, "Level");
        // Each ticked levelChk i adds 1 << i: levels 0, 9, 4 and 2 give 1 + 512 + 16 + 4 = 533;
        // unticking level 4 removes the 16.
        QCOMPARE(level.levelFlag, quint16(1 + 512 + 16 + 4));
        clickButton(w.levelChk(4));
        QCOMPARE(level.levelFlag, quint16(1 + 512 + 4));
        // The filter holds Wiz for the class set as Wizard.
        QCOMPARE(level.className, QString("Wiz"));
    }

    // With two fields on, the first that rejects a spell ends the question.
    void passesFilters_stopsAtTheFirstRejection()
    {
        ScriptedDialogService dialogs;
        FilterWdw w;
        // The spell is built from text lines: its name and a school line with a bracketed
        // descriptor.
        const auto spell = std::make_shared<CountingSpell>(QStringList{"Counted", "School: Evocation [Fire]"});
        // School is on with no school ticked, so it rejects the spell; descReads of 0 shows that
        // Descriptors was never asked.
        QVERIFY(clickButtons(&w, {"FieldBevel0", "FieldBevel6", "DescCheck10"}));
        QVERIFY(!w.PassesFilters(spell));
        QCOMPARE(spell->descReads, 0);
        // With Evocation ticked, School passes and Descriptors is asked once, so Fire lets the
        // spell through.
        QVERIFY(clickButtons(&w, {"schoolChk3"}));
        QVERIFY(w.PassesFilters(spell));
        QCOMPARE(spell->descReads, 1);
    }

    // ---- Mended faults ----------------------------------------------------------

    // A caption goes into its filter's list once, and an untick of one the
    // list does not hold removes nothing.
    void captionHandlers_keepEachCaptionOnce()
    {
        ScriptedDialogService dialogs;
        FilterWdw w;
        // Ticking already runs the handler; calling it once more must not add Fire a second time.
        w.DescCheck(10)->setChecked(true);
        w.DescCheck_Action(*w.DescCheck(10));
        const auto& desc = filterOf<SLDescFilter>(w, "Descriptors");
        QCOMPARE(desc.descs, QStringList{"Fire"});
        // Unticking alone empties the list, so the handler also runs on an untick.
        w.DescCheck(10)->setChecked(false);
        QVERIFY(desc.descs.isEmpty());
        w.DescCheck(8)->setChecked(true);
        // DescCheck8 has added Evil; the handler called for the unticked Fire, which is not in the
        // list, removes nothing.
        w.DescCheck_Action(*w.DescCheck(10)); // unticked, and not in the list
        QCOMPARE(desc.descs, QStringList{"Evil"});

        // The same rules hold for the school handler and its list.
        w.schoolChk(3)->setChecked(true);
        w.schoolChk_Action(*w.schoolChk(3));
        const auto& school = filterOf<SLSchoolFilter>(w, "School");
        QCOMPARE(school.schools, QStringList{"Evocation"});
        w.schoolChk(3)->setChecked(false);
        QVERIFY(school.schools.isEmpty());
        w.schoolChk(7)->setChecked(true);
        w.schoolChk_Action(*w.schoolChk(3));
        QCOMPARE(school.schools, QStringList{"Necromancy"});
    }

    // The filters exist from the window's construction: a handler that runs
    // at once reaches its filter.
    void filters_existFromConstruction()
    {
        ScriptedDialogService dialogs;
        FilterWdw w;
        QList<const SLFilter*> seen;
        // Each of the twelve field names must give a filter of its own.
        for (const char* field : {"School", "Level", "Components", "CT", "Range", "Duration", "Descriptors", "ST",
                                  "SR", "Target", "Effect", "Area"}) {
            const SLFilter* filter = w.FieldFilter(field);
            QVERIFY2(filter, field);
            QVERIFY(!seen.contains(filter));
            seen.append(filter);
        }
        // The lookup ignores case but needs the exact name: "school" finds School, "Schools" finds
        // nothing.
        QCOMPARE(w.FieldFilter("school"), seen.first());
        QCOMPARE(w.FieldFilter("Schools"), nullptr);
        // The filter exists with its field off, so a tick set from code reaches it at once.
        w.CTCheck(0)->setChecked(true);
        QVERIFY(filterOf<SLCTFilter>(w, "CT").stdAct);
    }

    // The hidden boxes change no filter, whatever their state, and their
    // keys are not in the settings of a field switched on.
    void hiddenBoxes_changeNothing_data()
    {
        // Field name, toggle index, array prefix and index of each hidden option.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("toggle");
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("index");
        QTest::newRow("CT Other") << "CT" << 3 << "CTCheck" << 6;
        QTest::newRow("CT Transmutation") << "CT" << 3 << "CTCheck" << 7;
        QTest::newRow("CT Universal") << "CT" << 3 << "CTCheck" << 8;
        QTest::newRow("Range Other") << "Range" << 4 << "rgeCheck" << 8;
        QTest::newRow("Duration Other") << "Duration" << 5 << "DurCheck" << 9;
        QTest::newRow("ST None") << "ST" << 7 << "STCheck" << 15;
    }
    void hiddenBoxes_changeNothing()
    {
        QFETCH(QString, field);
        QFETCH(int, toggle);
        QFETCH(QString, array);
        QFETCH(int, index);
        ScriptedDialogService dialogs;
        FilterWdw w;
        // Looked up as OptionCheck, the window's own check-box type.
        auto* hidden = w.findChild<OptionCheck*>(array + QString::number(index));
        QVERIFY(hidden);
        clickButton(w.FieldBevel(toggle));
        QVERIFY(!hidden->isVisibleTo(&w));
        QVERIFY(!hidden->isEnabled());
        // Hidden and disabled, the box ignores a click even with its field on.
        clickButton(hidden);
        QVERIFY(!hidden->isChecked());

        // Even ticked behind the user's back, it sets no option ...
        hidden->setChecked(true);
        QCOMPARE(passingNames(w, m_spells), QStringList());
        if (field == "ST")
            QCOMPARE(filterOf<SLSTFilter>(w, "ST").STFlags, quint32(0));
        // ... nor when the field is switched on again.
        clickButton(w.FieldBevel(toggle));
        clickButton(w.FieldBevel(toggle));
        QCOMPARE(passingNames(w, m_spells), QStringList());
        if (field == "ST")
            QCOMPARE(filterOf<SLSTFilter>(w, "ST").STFlags, quint32(0));
    }
};

ORVANE_TEST_MAIN(TestFilterWdwOptions)
#include "tst_filterwdwoptions.moc"
