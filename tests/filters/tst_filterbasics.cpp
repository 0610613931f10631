/*
 * Unit tests for the spell filters and for the FieldSettings object they read, written as a Qt
 * Test class where each private slot is one case and each _data slot feeds rows to its partner
 * through QFETCH. FieldSettings is checked for unchecked integer keys, string keys that ignore
 * case and hold one list or mark each, and lists stored as copies. The filters are then asked
 * about records built from stat lines by the spellWith and spell helpers. Every filter must reject
 * a null record. The class, name and presence filters are tabled row by row. Zero followed by
 * SyncFilter, the pair that switches a field on, must leave alone the fields that these filters do
 * not take from settings.
 */
#include "filters/SLAreaFilter.h"
#include "filters/SLCTFilter.h"
#include "filters/SLClassFilter.h"
#include "filters/SLCompFilter.h"
#include "filters/SLDescFilter.h"
#include "filters/SLDurationFilter.h"
#include "filters/SLEffectFilter.h"
#include "filters/SLLevelFilter.h"
#include "filters/SLNameFilter.h"
#include "filters/SLRangeFilter.h"
#include "filters/SLSRFilter.h"
#include "filters/SLSTFilter.h"
#include "filters/SLSchoolFilter.h"
#include "filters/SLTargetFilter.h"

#include "FilterTestSupport.h"
#include "OrvaneTestMain.h"

#include <utility>
#include <vector>

using namespace filtertest;

namespace {

// A spell that every filter below, with everything accepted, lets through.
std::shared_ptr<ClassSpell> everySpell()
{
    // Each stat line meets one filter as configured in missingSpell_failsEveryFilter: Evocation
    // for the school filter, [Fire] for the descriptor filter, Sor/Wiz 3 for the level filter,
    // plus the standard action, long range, instantaneous duration and Yes for SR. There is an
    // Area line but no Target or Effect line, which is what the presence filters set up there
    // require.
    return spellWith({"School: Evocation [Fire]", "Level: Sor/Wiz 3", "Components: V, S, M",
                      "Casting Time: 1 standard action", "Range: Long (400 ft. + 40 ft./level)",
                      "Area: 20-ft.-radius spread", "Duration: Instantaneous",
                      "Saving Throw: Reflex half", "Spell Resistance: Yes"});
}

} // namespace

// Each private slot is one test case; a slot named X_data supplies the rows that slot X reads with
// QFETCH.
class TestFilterBasics : public QObject
{
    Q_OBJECT

private slots:
    // settings(3, {1}, captions) builds three boxes with key 1 ticked; keys outside 0..2 must read
    // as unticked with an empty caption rather than fail.
    void fieldSettings_integerKeys_readUncheckedOutsideTheirRange()
    {
        FieldSettings s = settings(3, {1}, {"V", "S", "M"});
        QCOMPARE(s.CheckCount(), 3);
        QCOMPARE(s.Count(), 3);
        QVERIFY(s.Value(1));
        QCOMPARE(s.Caption(2), QString("M"));
        // -1 lies below the range, 3 is the first key past it and 100 is far past it; each must
        // give false and an empty caption.
        for (int key : {-1, 3, 100}) {
            QVERIFY(!s.Value(key));
            QVERIFY(s.Caption(key).isEmpty());
        }
    }

    // String keys are compared without regard to case and count beside the integer boxes, and each
    // key holds either a list or a mark.
    void fieldSettings_stringKeys_ignoreCase_andHoldOneValueEach()
    {
        FieldSettings s = settings(9, {});
        s.SetList("cnj", {"Calling"});
        s.SetMark("POLY");
        // Nine boxes plus the keys cnj and POLY make eleven.
        QCOMPARE(s.Count(), 11);
        QVERIFY(s.Contains("CNJ"));
        QVERIFY(s.Contains("poly"));
        QVERIFY(!s.Contains("scry"));
        QCOMPARE(*s.List("Cnj"), QStringList{"Calling"});
        // A key set by SetMark has no list, so List returns null for it.
        QCOMPARE(s.List("poly"), nullptr);

        // A key holds one value: a mark replaces a list and the other way round.
        s.SetMark("cnj");
        QCOMPARE(s.List("cnj"), nullptr);
        s.SetList("poly", {"x"});
        QCOMPARE(*s.List("poly"), QStringList{"x"});
        // Replacing a key's value adds no key, so Count stays at eleven.
        QCOMPARE(s.Count(), 11);
    }

    // The test requires SetList to keep its own list: clearing the caller's list afterwards must
    // leave the stored one unchanged.
    void fieldSettings_listIsACopy()
    {
        QStringList working{"Figment"};
        FieldSettings s;
        s.SetList("ill", working);
        working.clear();
        QCOMPARE(*s.List("ill"), QStringList{"Figment"});
    }

    // The base SLFilter imposes no condition: after Zero and SyncFilter it must pass both a full
    // record and one built from no lines.
    void baseFilter_passesEverySpell()
    {
        SLFilter base;
        base.Zero();
        base.SyncFilter(settings(3, {0}));
        QVERIFY(base.PassesFilter(everySpell()));
        QVERIFY(base.PassesFilter(spell({})));
    }

    // Each filter is first set up so that it accepts everySpell, which shows it is not rejecting
    // for lack of options; only then must every filter reject a null record.
    void missingSpell_failsEveryFilter()
    {
        std::vector<std::pair<const char*, std::unique_ptr<SLFilter>>> filters;
        // The generic lambda takes any concrete filter's unique_ptr. If the check fails, it
        // returns before storing the filter, so the size check below fails as well.
        auto add = [&](const char* name, auto filter) {
            QVERIFY2(filter->PassesFilter(everySpell()), name); // the filter is not empty
            filters.emplace_back(name, std::move(filter));
        };
        add("class", std::make_unique<SLClassFilter>());
        add("name", std::make_unique<SLNameFilter>());
        auto school = std::make_unique<SLSchoolFilter>();
        school->schools = {"Evocation"};
        add("school", std::move(school));
        auto level = std::make_unique<SLLevelFilter>();
        level->className = "Wiz";
        // With className Wiz and all sixteen low bits set, the level filter must accept the
        // Sor/Wiz 3 line.
        level->levelFlag = 0xFFFF;
        add("level", std::move(level));
        auto desc = std::make_unique<SLDescFilter>();
        desc->descs = {"Fire"};
        add("desc", std::move(desc));
        auto comp = std::make_unique<SLCompFilter>();
        comp->compFlags = 0x3F;
        add("comp", std::move(comp));
        auto ct = std::make_unique<SLCTFilter>();
        ct->stdAct = true;
        add("ct", std::move(ct));
        auto range = std::make_unique<SLRangeFilter>();
        range->longRange = true;
        add("range", std::move(range));
        auto duration = std::make_unique<SLDurationFilter>();
        duration->instan = true;
        add("duration", std::move(duration));
        auto sr = std::make_unique<SLSRFilter>();
        sr->yes = true;
        sr->empty = true;
        add("sr", std::move(sr));
        auto st = std::make_unique<SLSTFilter>();
        st->STFlags = 0xFFFFFFFF;
        add("st", std::move(st));
        // Immediately invoked lambdas build and configure a filter in one expression. target set
        // to true asks for a record without a Target line, which everySpell is.
        add("target", [] { auto f = std::make_unique<SLTargetFilter>(); f->target = true; return f; }());
        // Left as constructed, the area filter's flag is false, which asks for an Area line;
        // everySpell has one.
        add("area", std::make_unique<SLAreaFilter>());
        add("effect", [] { auto f = std::make_unique<SLEffectFilter>(); f->effect = true; return f; }());

        // Fourteen filters were added; a smaller size means one failed the everySpell check and
        // was never stored.
        QCOMPARE(filters.size(), size_t(14));
        for (const auto& [name, filter] : filters)
            QVERIFY2(!filter->PassesFilter(nullptr), name);
    }

    // Level -1 means any level. An empty class name passes every record whatever the level. A
    // named class must appear in the Level line, compared without case. A level other than -1 must
    // equal that class's own number, including 0.
    void classFilter_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("levelLine");
        QTest::addColumn<bool>("passes");
        QTest::newRow("no class, any level") << "" << -1 << "Level: Clr 2" << true;
        QTest::newRow("no class ignores the level") << "" << 5 << "Level: Clr 2" << true;
        QTest::newRow("no class, record without classes") << "" << -1 << "" << true;
        QTest::newRow("class listed") << "Wiz" << -1 << "Level: Sor/Wiz 3" << true;
        QTest::newRow("class not listed") << "Wiz" << -1 << "Level: Clr 2, Drd 2" << false;
        QTest::newRow("record without classes") << "Wiz" << -1 << "" << false;
        QTest::newRow("class in other case") << "wiz" << -1 << "Level: Wiz 1" << true;
        QTest::newRow("exact level") << "Wiz" << 3 << "Level: Sor/Wiz 3" << true;
        QTest::newRow("other level") << "Wiz" << 2 << "Level: Sor/Wiz 3" << false;
        QTest::newRow("level 0") << "Clr" << 0 << "Level: Clr 0" << true;
        QTest::newRow("level of a class not listed") << "Drd" << 3 << "Level: Wiz 3" << false;
    }
    void classFilter()
    {
        QFETCH(QString, className);
        QFETCH(int, level);
        QFETCH(QString, levelLine);
        QFETCH(bool, passes);
        SLClassFilter filter;
        filter.className = className;
        filter.level = level;
        QStringList lines{"School: Evocation"};
        // An empty levelLine leaves the record with no Level line at all, not an empty one.
        if (!levelLine.isEmpty())
            lines << levelLine;
        QCOMPARE(filter.PassesFilter(spellWith(lines)), passes);
    }

    // Zero resets the filter to an empty class and level -1, the "no class, any level" rows of the
    // table above.
    void classFilter_zero_clearsClassAndAnyLevel()
    {
        SLClassFilter filter;
        filter.className = "Wiz";
        filter.level = 3;
        filter.Zero();
        QVERIFY(filter.className.isEmpty());
        QCOMPARE(filter.level, -1);
    }

    // Matching ignores case and covers the whole name. Only asterisks at the very start or end act
    // as wildcards, and a run of them counts as one; they ask for an ending, a beginning or a
    // part. An asterisk inside the pattern is a plain character. An empty pattern, or one made
    // only of asterisks, passes every name, including the empty one.
    void nameFilter_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("passes");
        QTest::newRow("empty pattern") << "" << "Fireball" << true;
        QTest::newRow("empty pattern, empty name") << "" << "" << true;
        QTest::newRow("whole name") << "fireball" << "Fireball" << true;
        QTest::newRow("whole name, capitals") << "FIREBALL" << "fireBall" << true;
        QTest::newRow("part of the name") << "fire" << "Fireball" << false;
        QTest::newRow("leading: ending") << "*ab" << "xab" << true;
        QTest::newRow("leading: whole, other case") << "*ab" << "AB" << true;
        QTest::newRow("leading: repeated") << "*ab" << "abab" << true;
        QTest::newRow("leading: not at the end") << "*ab" << "abx" << false;
        QTest::newRow("trailing: beginning") << "ab*" << "abx" << true;
        QTest::newRow("trailing: not at the start") << "ab*" << "xab" << false;
        QTest::newRow("both: inside") << "*ab*" << "xaby" << true;
        QTest::newRow("both: absent") << "*ab*" << "xy" << false;
        QTest::newRow("two leading asterisks") << "**ab" << "xab" << true;
        QTest::newRow("two trailing asterisks") << "ab**" << "abx" << true;
        QTest::newRow("inner asterisk is a character") << "a*b" << "a*b" << true;
        QTest::newRow("inner asterisk is no wildcard") << "a*b" << "axb" << false;
        QTest::newRow("inner asterisk, shorter name") << "a*b" << "ab" << false;
        QTest::newRow("shorter, no wildcard") << "abc" << "ab" << false;
        // A wildcard never lets the name be shorter than the rest of the pattern: *abc needs abc,
        // so bc fails.
        QTest::newRow("shorter, leading") << "*abc" << "bc" << false;
        QTest::newRow("shorter, trailing") << "abc*" << "ab" << false;
        QTest::newRow("shorter, both") << "*abc*" << "ab" << false;
        QTest::newRow("one asterisk") << "*" << "Fireball" << true;
        QTest::newRow("one asterisk, empty name") << "*" << "" << true;
        QTest::newRow("asterisks only") << "***" << "x" << true;
    }
    void nameFilter()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, passes);
        SLNameFilter filter;
        filter.nameString = pattern;
        // The first line given to spell serves as the record's name, here the one under test.
        QCOMPARE(filter.PassesFilter(spell({name, "School: Evocation"})), passes);
    }

    // lacking set to true means the filter passes only records without that line. A Targets line
    // counts as Target. An Area or Target line counts as both Area and Target, so it fails both
    // lacking rows.
    void presenceFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("lacking");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("passes");
        const QString target = "Target: One creature";
        const QString area = "Area: 20-ft.-radius spread";
        const QString effect = "Effect: Ray";
        const QString both = "Area or Target: One creature or a 10-ft. cube";
        QTest::newRow("target yes, has it") << "target" << false << target << true;
        QTest::newRow("target yes, lacks it") << "target" << false << area << false;
        QTest::newRow("target no, lacks it") << "target" << true << effect << true;
        QTest::newRow("target no, has it") << "target" << true << target << false;
        QTest::newRow("target alias line") << "target" << false << "Targets: You" << true;
        QTest::newRow("area yes, has it") << "area" << false << area << true;
        QTest::newRow("area yes, lacks it") << "area" << false << target << false;
        QTest::newRow("area no, lacks it") << "area" << true << target << true;
        QTest::newRow("area no, has it") << "area" << true << area << false;
        QTest::newRow("effect yes, has it") << "effect" << false << effect << true;
        QTest::newRow("effect yes, lacks it") << "effect" << false << target << false;
        QTest::newRow("effect no, lacks it") << "effect" << true << area << true;
        QTest::newRow("effect no, has it") << "effect" << true << effect << false;
        QTest::newRow("combined line, target yes") << "target" << false << both << true;
        QTest::newRow("combined line, area yes") << "area" << false << both << true;
        QTest::newRow("combined line, target no") << "target" << true << both << false;
        QTest::newRow("combined line, area no") << "area" << true << both << false;
    }
    void presenceFilters()
    {
        QFETCH(QString, field);
        QFETCH(bool, lacking);
        QFETCH(QString, line);
        QFETCH(bool, passes);
        SLTargetFilter target;
        SLAreaFilter area;
        SLEffectFilter effect;
        // All three filters get the same flag value, but only the one that field picks is asked.
        target.target = area.area = effect.effect = lacking;
        // Casting to the common base lets the conditional operator pick among three different
        // types as one reference.
        const SLFilter& filter = field == "target" ? static_cast<const SLFilter&>(target)
                               : field == "area"   ? static_cast<const SLFilter&>(area)
                                                   : static_cast<const SLFilter&>(effect);
        QCOMPARE(filter.PassesFilter(spellWith({"School: Evocation", line})), passes);
    }

    // Switching such a field on (Zero, then SyncFilter) keeps what was set.
    void inheritedZeroAndSync_keepTheFields()
    {
        // Six ticked boxes with captions, later followed by an empty FieldSettings, so each filter
        // meets both a full and an empty settings object.
        const FieldSettings any = settings(6, {0, 1, 2, 3, 4, 5}, {"a", "b", "c", "d", "e", "f"});
        SLTargetFilter target;
        SLAreaFilter area;
        SLEffectFilter effect;
        SLNameFilter name;
        target.target = true;
        effect.effect = true;
        name.nameString = "fire*";
        // For these four filters, Zero and both SyncFilter calls must change nothing: target and
        // effect stay true, area stays false and the pattern stays.
        for (SLFilter* f : std::initializer_list<SLFilter*>{&target, &area, &effect, &name}) {
            f->Zero();
            f->SyncFilter(any);
            f->SyncFilter(FieldSettings());
        }
        QVERIFY(target.target);
        QVERIFY(!area.area);
        QVERIFY(effect.effect);
        QCOMPARE(name.nameString, QString("fire*"));

        SLClassFilter cls;
        cls.className = "Wiz";
        cls.level = 2;
        // SyncFilter leaves className and level as they were set, whereas Zero clears them, as the
        // earlier class test shows.
        cls.SyncFilter(any);
        QCOMPARE(cls.className, QString("Wiz"));
        QCOMPARE(cls.level, 2);
    }
};

// The moc output is included at the end because the Q_OBJECT class is declared in this .cpp file
// rather than in a header.
ORVANE_TEST_MAIN(TestFilterBasics)
#include "tst_filterbasics.moc"
