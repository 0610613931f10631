/*
 * Tests SLSchoolFilter and SLLevelFilter against spell records built from "School:" and "Level:"
 * lines. The school filter is switched on as the window does it, with Zero and then SyncFilter,
 * from settings holding nine captioned keys and, optionally, Conjuration and Illusion sub-school
 * lists and Polymorph and Scrying marks. The rows show which school lines pass, how the lists and
 * marks narrow their school, and that matching ignores case, including letters outside ASCII. The
 * level filter passes a spell when the record gives className a level whose bit is set in the
 * 16-bit levelFlag. One test follows a single filter across class changes and a renumbering of
 * classes by SpellListModule::ResetForTesting.
 */
#include "filters/SLLevelFilter.h"
#include "spellmodel/SpellListModule.h"
#include "filters/SLSchoolFilter.h"

#include "FilterTestSupport.h"
#include "OrvaneTestMain.h"

using namespace filtertest;

namespace {

// The filter window's school check boxes, in key order.
const QStringList kSchoolCaptions{"Abjuration", "Conjuration", "Divination", "Evocation",
                                  "Enchantment", "Illusion", "Universal", "Necromancy",
                                  "Transmutation"};

// Key numbers follow kSchoolCaptions, so Evo is 3 and Enc is 4, not alphabetical order.
enum SchoolKey { Abj, Cnj, Div, Evo, Enc, Ill, Unv, Nec, Trn };

// The school field's settings as the filter window builds them.
FieldSettings schoolSettings(const QList<int>& ticked, const QStringList& cnj = {},
                             const QStringList& ill = {}, bool poly = false, bool scry = false)
{
    // A list or mark is written only when it is given. Leaving out the Conjuration list means no
    // Conjuration sub-school is ticked, which by the rows below lets no conjuration spell through.
    FieldSettings s = settings(9, ticked, kSchoolCaptions);
    if (!cnj.isEmpty())
        s.SetList(FieldSettings::ConjurationKey, cnj);
    if (!ill.isEmpty())
        s.SetList(FieldSettings::IllusionKey, ill);
    if (scry)
        s.SetMark(FieldSettings::ScryingKey);
    if (poly)
        s.SetMark(FieldSettings::PolymorphKey);
    return s;
}

// A filter switched on from settings: Zero, then SyncFilter.
template <class Filter>
void switchOn(Filter& filter, const FieldSettings& s)
{
    // Zero comes first so that no option from an earlier state survives;
    // schoolFilter_switchOn_replacesEveryOption depends on this.
    filter.Zero();
    filter.SyncFilter(s);
}

} // namespace

class TestSchoolLevelFilters : public QObject
{
    Q_OBJECT

private slots:
    void schoolFilter_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QStringList>("cnj");
        QTest::addColumn<QStringList>("ill");
        QTest::addColumn<bool>("poly");
        QTest::addColumn<bool>("scry");
        QTest::addColumn<QString>("schoolLine");
        QTest::addColumn<bool>("passes");
        const QStringList none;
        const QStringList callSumm{"Calling", "Summoning"};

        QTest::newRow("nothing ticked") << QList<int>{} << none << none << false << false << "Evocation [Fire]" << false;
        QTest::newRow("ticked school") << QList<int>{Evo} << none << none << false << false << "Evocation [Fire]" << true;
        QTest::newRow("unticked school") << QList<int>{Evo} << none << none << false << false << "Abjuration" << false;
        QTest::newRow("enchantment is key 4") << QList<int>{Enc} << none << none << false << false << "Enchantment (Charm) [Mind-Affecting]" << true;
        QTest::newRow("universal") << QList<int>{Unv} << none << none << false << false << "Universal" << true;
        QTest::newRow("necromancy") << QList<int>{Abj, Nec} << none << none << false << false << "Necromancy [Death]" << true;
        QTest::newRow("school in capitals") << QList<int>{Abj} << none << none << false << false << "ABJURATION" << true;
        QTest::newRow("no school line") << QList<int>{Evo} << none << none << false << false << "" << false;

        // With Conjuration ticked but no sub-school list, conjuration spells fail, while the other
        // ticked school in the next row still passes.
        QTest::newRow("conjuration, no sub-school ticked") << QList<int>{Cnj, Evo} << none << none << false << false << "Conjuration (Summoning)" << false;
        QTest::newRow("other school beside it") << QList<int>{Cnj, Evo} << none << none << false << false << "Evocation" << true;
        QTest::newRow("conjuration, ticked sub-school") << QList<int>{Cnj} << callSumm << none << false << false << "Conjuration (Summoning)" << true;
        QTest::newRow("conjuration, other sub-school") << QList<int>{Cnj} << callSumm << none << false << false << "Conjuration (Creation)" << false;
        // Once a sub-school list is set, a conjuration line without a sub-school in parentheses
        // fails.
        QTest::newRow("conjuration without sub-school") << QList<int>{Cnj} << callSumm << none << false << false << "Conjuration" << false;
        // The parenthesised text "Calling, Summoning" is compared whole against each list entry,
        // so it matches neither.
        QTest::newRow("two sub-schools compared whole") << QList<int>{Cnj} << callSumm << none << false << false << "Conjuration (Calling, Summoning)" << false;
        QTest::newRow("conjuration in small letters") << QList<int>{Cnj} << callSumm << none << false << false << "conjuration (summoning)" << true;
        // A sub-school list does not pass a school that is not ticked.
        QTest::newRow("sub-school of an unticked school") << QList<int>{Evo} << callSumm << none << false << false << "Conjuration (Calling)" << false;
        QTest::newRow("illusion, ticked sub-school") << QList<int>{Ill} << none << QStringList{"Figment"} << false << false << "Illusion (Figment)" << true;
        QTest::newRow("illusion, other sub-school") << QList<int>{Ill} << none << QStringList{"Figment"} << false << false << "Illusion (Glamer)" << false;
        // The Calling/Summoning list applies only to Conjuration; the Illusion list is empty, so
        // the illusion spell fails.
        QTest::newRow("illusion, no sub-school ticked") << QList<int>{Ill} << callSumm << none << false << false << "Illusion (Figment)" << false;
        QTest::newRow("illusion in capitals") << QList<int>{Ill} << none << QStringList{"Shadow"} << false << false << "ILLUSION (SHADOW)" << true;

        // "All" lets every transmutation and divination spell through.
        QTest::newRow("transmutation, all") << QList<int>{Trn} << none << none << false << false << "Transmutation" << true;
        // Without the mark, Transmutation passes every spell of the school. With the mark, only
        // the Polymorph sub-school passes, as the following rows show; Divination and Scrying
        // behave the same way.
        QTest::newRow("transmutation, all takes polymorph") << QList<int>{Trn} << none << none << false << false << "Transmutation (Polymorph)" << true;
        QTest::newRow("transmutation, polymorph") << QList<int>{Trn} << none << none << true << false << "Transmutation (Polymorph)" << true;
        QTest::newRow("transmutation, polymorph in capitals") << QList<int>{Trn} << none << none << true << false << "TRANSMUTATION (POLYMORPH)" << true;
        QTest::newRow("transmutation, polymorph only") << QList<int>{Trn} << none << none << true << false << "Transmutation" << false;
        QTest::newRow("divination, all") << QList<int>{Div} << none << none << false << false << "Divination" << true;
        QTest::newRow("divination, all takes scrying") << QList<int>{Div} << none << none << false << false << "Divination (Scrying)" << true;
        QTest::newRow("divination, scrying") << QList<int>{Div} << none << none << false << true << "Divination (Scrying)" << true;
        QTest::newRow("divination, scrying only") << QList<int>{Div} << none << none << false << true << "Divination" << false;
        QTest::newRow("divination, scrying with a long s") << QList<int>{Div} << none << none << false << true << QString::fromUtf8("Divination (\u017Fcrying)") << true;
        // A long s inside the school name must match, as in the saving-throw tests.
        QTest::newRow("school with a long s") << QList<int>{Trn} << none << none << false << false << QString::fromUtf8("Tran\u017Fmutation") << true;
        // "Glämer" must match "GLÄMER", so case is ignored beyond ASCII.
        QTest::newRow("illusion, sub-school outside ASCII") << QList<int>{Ill} << none << QStringList{QString::fromUtf8("Gl\u00E4mer")} << false << false << QString::fromUtf8("Illusion (GL\u00C4MER)") << true;
        // The Polymorph mark narrows only Transmutation and leaves Divination as it is.
        QTest::newRow("polymorph mark does not touch divination") << QList<int>{Div} << none << none << true << false << "Divination" << true;
    }
    void schoolFilter()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, cnj);
        QFETCH(QStringList, ill);
        QFETCH(bool, poly);
        QFETCH(bool, scry);
        QFETCH(QString, schoolLine);
        QFETCH(bool, passes);
        SLSchoolFilter filter;
        switchOn(filter, schoolSettings(ticked, cnj, ill, poly, scry));
        // An empty schoolLine builds a record with only a Level line, so the filter finds no
        // school.
        const QStringList lines = schoolLine.isEmpty() ? QStringList{"Level: Wiz 1"}
                                                       : QStringList{"School: " + schoolLine};
        QCOMPARE(filter.PassesFilter(spellWith(lines)), passes);
    }

    void schoolFilter_switchOn_replacesEveryOption()
    {
        SLSchoolFilter filter;
        filter.schools = {"Evocation", "Illusion"};
        filter.cnjSet.insert("Healing", true);
        filter.illusionSet.insert("Shadow", true);
        filter.polyFlag = filter.scryFlag = true;

        switchOn(filter, schoolSettings({Trn, Cnj}, {"Calling"}));
        // Schools are held as captions in key order, Conjuration (1) before Transmutation (8), not
        // in the order {Trn, Cnj} they were ticked.
        QCOMPARE(filter.schools, (QStringList{"Conjuration", "Transmutation"}));
        QCOMPARE(filter.cnjSet.keys(), QStringList{"Calling"});
        // The Illusion list was not given, so the earlier "Shadow" entry must be gone.
        QVERIFY(filter.illusionSet.isEmpty());
        QVERIFY(!filter.polyFlag);
        QVERIFY(!filter.scryFlag);

        // Switching on again clears the schools and the Conjuration set that the first switch-on
        // filled.
        switchOn(filter, schoolSettings({}, {}, {"Figment", "Pattern"}, true, true));
        QVERIFY(filter.schools.isEmpty());
        QVERIFY(filter.cnjSet.isEmpty());
        QCOMPARE(filter.illusionSet.keys(), (QStringList{"Figment", "Pattern"}));
        QVERIFY(filter.polyFlag);
        QVERIFY(filter.scryFlag);
    }

    // RemoveSchool ignores a caption it does not hold, matches regardless of case, removes only
    // the first of two duplicates, and does nothing on an empty list.
    void schoolFilter_removeSchool_removesOnlyAnEntryItHolds()
    {
        SLSchoolFilter filter;
        filter.schools = {"Abjuration", "Evocation", "Abjuration"};
        filter.RemoveSchool("Illusion");
        QCOMPARE(filter.schools, (QStringList{"Abjuration", "Evocation", "Abjuration"}));
        filter.RemoveSchool("abjuration");
        QCOMPARE(filter.schools, (QStringList{"Evocation", "Abjuration"}));
        filter.schools.clear();
        filter.RemoveSchool("Evocation");
        QVERIFY(filter.schools.isEmpty());
    }

    // AddSchool skips a caption already held in any case, keeping the first spelling.
    void schoolFilter_addSchool_holdsACaptionOnce()
    {
        SLSchoolFilter filter;
        filter.AddSchool("Evocation");
        filter.AddSchool("Abjuration");
        filter.AddSchool("EVOCATION");
        QCOMPARE(filter.schools, (QStringList{"Evocation", "Abjuration"}));
        filter.RemoveSchool("Evocation");
        QCOMPARE(filter.schools, QStringList{"Abjuration"});
    }

    void levelFilter_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("levelFlag");
        QTest::addColumn<QString>("levelLine");
        QTest::addColumn<bool>("passes");
        // Level n is bit 1 << n, so level 3 is 8.
        const int level3 = 1 << 3;
        // An empty class or "None" fails even with all sixteen level bits set.
        QTest::newRow("no class") << "" << 0xFFFF << "Level: Wiz 3" << false;
        QTest::newRow("class None") << "None" << 0xFFFF << "Level: Wiz 3" << false;
        QTest::newRow("nothing ticked") << "Wiz" << 0 << "Level: Wiz 3" << false;
        // A combined entry such as "Sor/Wiz 3" counts as a Wiz level.
        QTest::newRow("ticked level") << "Wiz" << level3 << "Level: Sor/Wiz 3" << true;
        QTest::newRow("class in small letters") << "wiz" << level3 << "Level: Wiz 3" << true;
        QTest::newRow("other level") << "Wiz" << level3 << "Level: Wiz 2" << false;
        QTest::newRow("no level for the class") << "Wiz" << level3 << "Level: Clr 3" << false;
        // Every bit is set, but the record never names "Asn", so the spell fails.
        QTest::newRow("class no record lists") << "Asn" << 0xFFFF << "Level: Clr 3, Wiz 3" << false;
        // Level 0 is bit 0 (value 1); 0x3FE covers only bits 1 to 9, so the next row fails.
        QTest::newRow("level 0, box 0") << "Clr" << 1 << "Level: Clr 0" << true;
        QTest::newRow("level 0, boxes 1 to 9") << "Clr" << 0x3FE << "Level: Clr 0" << false;
        // 0x3FF covers levels 0 to 9 and not 10, while 0x8000 is bit 15, the highest level a box
        // can hold.
        QTest::newRow("level 10, boxes 0 to 9") << "Clr" << 0x3FF << "Level: Clr 10" << false;
        QTest::newRow("level 15, bit 15") << "Clr" << 0x8000 << "Level: Clr 15" << true;
        // A level without a bit fails, even when the shift would wrap around
        // onto a ticked box (32 onto box 0).
        QTest::newRow("level 32, box 0") << "Clr" << 1 << "Level: Clr 32" << false;
        // Levels past 15 fail even when all sixteen bits are set.
        QTest::newRow("level 35") << "Clr" << 0xFFFF << "Level: Clr 35" << false;
        QTest::newRow("level 40") << "Clr" << 0xFFFF << "Level: Clr 40" << false;
    }
    void levelFilter()
    {
        QFETCH(QString, className);
        QFETCH(int, levelFlag);
        QFETCH(QString, levelLine);
        QFETCH(bool, passes);
        SLLevelFilter filter;
        filter.className = className;
        // levelFlag is 16 bits wide, so the int value from the table is narrowed to quint16.
        filter.levelFlag = quint16(levelFlag);
        QCOMPARE(filter.PassesFilter(spellWith({"School: Evocation", levelLine})), passes);
    }

    // One filter asked again and again, as a rebuild asks it: the class it
    // tests follows className and the classes the records come to name.
    void levelFilter_askedAgain_followsItsClassAndTheRecordsClasses()
    {
        // Starts from a fresh class numbering, so the classes below are numbered in the order
        // records name them.
        SpellListModule::ResetForTesting();
        SLLevelFilter filter;
        filter.levelFlag = 1 << 2;
        filter.className = "Asn";
        const auto wizard = spellWith({"Level: Wiz 2"});
        QVERIFY(!filter.PassesFilter(wizard));
        // A class no record named before.
        const auto assassin = spellWith({"Level: Asn 2"});
        // A class first named by a record built after the filter is still found, and the wizard
        // spell still fails for "Asn".
        QVERIFY(filter.PassesFilter(assassin));
        QVERIFY(!filter.PassesFilter(wizard));
        // Another class, then the same one in other letters.
        filter.className = "Wiz";
        QVERIFY(filter.PassesFilter(wizard));
        QVERIFY(!filter.PassesFilter(assassin));
        filter.className = "ASN";
        QVERIFY(filter.PassesFilter(assassin));
        // A record that names "None" as a class still never passes.
        filter.className = "None";
        QVERIFY(!filter.PassesFilter(spellWith({"Level: None 2"})));
        // The classes numbered anew: the number the filter knew for "Wiz" is
        // now another class's.
        filter.className = "Wiz";
        QVERIFY(filter.PassesFilter(wizard));
        // After renumbering, the number once held by "Wiz" may belong to another class; the cleric
        // spell must still fail for "Wiz", so each call looks the class up anew.
        SpellListModule::ResetForTesting();
        const auto cleric = spellWith({"Level: Clr 2"});
        QVERIFY(!filter.PassesFilter(cleric));
        filter.className = "clr";
        QVERIFY(filter.PassesFilter(cleric));
    }

    void levelFilter_switchOn_setsTheTickedBits_andKeepsTheClass_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<int>("levelFlag");
        QTest::newRow("none") << 10 << QList<int>{} << 0;
        QTest::newRow("0 and 9") << 10 << QList<int>{0, 9} << 0x201;
        QTest::newRow("all ten") << 10 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 0x3FF;
        // Keys past 15 have no level bit and set nothing, and in the next row keys 0 and 15 give
        // 0x8001.
        QTest::newRow("keys past bit 15 set nothing") << 40 << QList<int>{16, 20, 35, 39} << 0;
        QTest::newRow("forty keys ticked") << 40 << QList<int>{0, 15, 16, 31, 32, 36, 39} << 0x8001;
    }
    void levelFilter_switchOn_setsTheTickedBits_andKeepsTheClass()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, ticked);
        QFETCH(int, levelFlag);
        SLLevelFilter filter;
        // className is set in advance to show that SyncFilter and Zero leave it alone and change
        // only levelFlag.
        filter.className = "Wiz";
        // Starting from 0xFFFF shows that switching on clears every level that is not ticked.
        filter.levelFlag = 0xFFFF;
        switchOn(filter, settings(count, ticked));
        QCOMPARE(int(filter.levelFlag), levelFlag);
        QCOMPARE(filter.className, QString("Wiz"));
        filter.Zero();
        QCOMPARE(int(filter.levelFlag), 0);
        QCOMPARE(filter.className, QString("Wiz"));
    }
};

ORVANE_TEST_MAIN(TestSchoolLevelFilters)
#include "tst_schoollevelfilters.moc"
