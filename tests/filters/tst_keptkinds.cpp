// A record keeps what the filters work out from its texts, so that a second
// ask reads no text. These tests hold the kept answers against a plain
// search of the record's texts, over records asked again and again with
// other options ticked, texts in any case or outside ASCII, and a record
// whose texts arrive later through an "As" line.

#include "filters/SLCTFilter.h"
#include "filters/SLDescFilter.h"
#include "filters/SLDurationFilter.h"
#include "filters/SLRangeFilter.h"
#include "filters/SLSRFilter.h"
#include "filters/SLSTFilter.h"
#include "filters/SLSchoolFilter.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellModelState.h"

#include "FilterTestSupport.h"
#include "OrvaneTestMain.h"

#include <functional>

using namespace filtertest;

namespace {

// A keyword field: its filter, and for each of its check boxes the words
// that the box looks for in the text that text gives ({} for the box that
// accepts no text at all).
struct KeywordField
{
    const char* name;
    std::function<std::unique_ptr<SLFilter>()> make;
    std::function<QString(const ClassSpell&)> text;
    QList<QStringList> boxes;
};

const QList<KeywordField>& keywordFields()
{
    static const QList<KeywordField> fields{
        {"CT", [] { return std::make_unique<SLCTFilter>(); }, [](const ClassSpell& s) { return s.GetCT(); },
         {{"std act"}, {"swift"}, {"immed"}, {"round", "rd"}, {"min"}, {"hour"}}},
        {"Range", [] { return std::make_unique<SLRangeFilter>(); },
         [](const ClassSpell& s) { return s.GetRange(false); },
         {{"personal"}, {"touch"}, {"feet"}, {"close"}, {"medium"}, {"long"}, {"mile"}, {"unlimited"}}},
        {"Duration", [] { return std::make_unique<SLDurationFilter>(); },
         [](const ClassSpell& s) { return s.GetDuration(); },
         {{"round", "rd"}, {"min"}, {"hour", "hr"}, {"day"}, {"month", "year"}, {"concentration"}, {"instan"},
          {"permanent"}, {"see text", "seetext"}}},
        {"SR", [] { return std::make_unique<SLSRFilter>(); }, [](const ClassSpell& s) { return s.GetSR(); },
         {{"yes"}, {}, {"see text"}, {"no", "none"}, {"object"}, {"harmless"}}},
        {"ST", [] { return std::make_unique<SLSTFilter>(); }, [](const ClassSpell& s) { return s.GetST(); },
         {{"fort half", "fortitude half"}, {"fort neg", "fortitude neg"}, {"fort part", "fortitude partial"},
          {"ref half", "reflex half"}, {"ref neg", "reflex neg"}, {"ref part", "reflex part"},
          {"will disbelief"}, {"will half"}, {"will neg"}, {"will part"}, {"see text"}, {"no", "none"},
          {"harmless"}, {"object"}, {}}},
    };
    return fields;
}

// What the plain search answers: whether the box under key finds its text.
bool searched(const KeywordField& field, const ClassSpell& spell, int key)
{
    const QString text = field.text(spell);
    const QStringList& words = field.boxes.at(key);
    if (words.isEmpty())
        return text.isEmpty();
    for (const QString& word : words) {
        if (text.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Asks the field's filter about spell with each box ticked alone, then with
// two at once, one after the other, as a user ticking options between
// rebuilds would; every answer must be the plain search's.
void compareEveryBox(const KeywordField& field, const std::shared_ptr<ClassSpell>& spell, const QString& label)
{
    const std::unique_ptr<SLFilter> filter = field.make();
    const int count = int(field.boxes.size());
    for (int round = 0; round < 2; ++round) {
        for (int key = 0; key < count; ++key) {
            const QList<int> ticked = round == 0 ? QList<int>{key} : QList<int>{key, (key + 3) % count};
            filter->Zero();
            filter->SyncFilter(settings(count, ticked));
            bool expected = false;
            for (int k : ticked)
                expected = expected || searched(field, *spell, k);
            if (filter->PassesFilter(spell) != expected)
                QFAIL(qPrintable(QString("%1, %2, boxes %3: the filter answers %4")
                                     .arg(field.name, label)
                                     .arg(QString::number(ticked.first()) + "," + QString::number(ticked.last()))
                                     .arg(expected ? "no" : "yes")));
        }
    }
}

const QStringList kStats{"Casting Time", "Range", "Duration", "Saving Throw", "Spell Resistance"};

// A record with every keyword stat set to text.
std::shared_ptr<ClassSpell> withEveryStat(const QString& text)
{
    QStringList lines;
    for (const QString& stat : kStats)
        lines.append(stat + ": " + text);
    return spellWith(lines);
}

} // namespace

class TestKeptKinds : public QObject
{
    Q_OBJECT

private slots:
    void keywordFilters_answerAsThePlainSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << "";
        QTest::newRow("capitals") << "1 ROUND; LONG (400 FT.); WILL NEGATES (HARMLESS); YES; SEE TEXT";
        QTest::newRow("mixed case") << "1 Standard Action, Fortitude Partial, 1 Hr./Level, Object";
        QTest::newRow("words inside words") << "standard, minimum, permanently, nonexistent, seetext";
        QTest::newRow("long s") << QString::fromUtf8("\u017Fee text, 1 \u017Fwift action, Fort half");
        QTest::newRow("Kelvin sign") << QString::fromUtf8("\u212Ailometre, 1 hour, Reflex neg");
        QTest::newRow("other letters") << QString::fromUtf8("\u00DCnlimited, Stra\u00DFe, Will disbelief");
        QTest::newRow("months and years") << "1 month, 1 year, concentration, instantaneous";
    }
    void keywordFilters_answerAsThePlainSearch()
    {
        QFETCH(QString, text);
        // One record for every field and every option: what one field's
        // filter keeps serves the next ask, whatever is ticked then.
        const auto spell = withEveryStat(text);
        for (const KeywordField& field : keywordFields())
            compareEveryBox(field, spell, QTest::currentDataTag());
    }

    // The record of a spell that copies another through "As" has its texts
    // only once the other is there; what was worked out before goes.
    void keywordFilters_followARecordCompletedLater()
    {
        SpellListModule::ResetForTesting();
        const auto waiting = spell({"Waiting", "As: Later"});
        SpellListModule::detail::FileSpell(waiting);
        for (const KeywordField& field : keywordFields())
            compareEveryBox(field, waiting, "before");

        SpellListModule::detail::FileSpell(spell({"Later", "Casting Time: 1 round", "Range: Touch", "Duration: 1 hour/level",
                                 "Saving Throw: Will negates", "Spell Resistance: Yes"}));
        QVERIFY(waiting->Complete());
        QCOMPARE(waiting->GetSR(), "Yes");
        for (const KeywordField& field : keywordFields())
            compareEveryBox(field, waiting, "after");
        SpellListModule::ResetForTesting();
    }

    void schoolFilter_answersByName_data()
    {
        QTest::addColumn<QString>("schoolLine");
        QTest::addColumn<QStringList>("schools");
        QTest::addColumn<bool>("polymorphOnly");
        QTest::addColumn<bool>("passes");

        const QStringList evocation{"Evocation"};
        QTest::newRow("capitals") << "EVOCATION" << evocation << false << true;
        QTest::newRow("entry in other case") << "Evocation" << QStringList{"eVOCATION"} << false << true;
        QTest::newRow("other school") << "Abjuration" << evocation << false << false;
        QTest::newRow("no school") << "" << evocation << false << false;
        QTest::newRow("school of no box") << "Sorcery" << QStringList{"sorcery"} << false << true;
        QTest::newRow("school of no box, not ticked") << "Sorcery" << evocation << false << false;
        QTest::newRow("long s in the record")
            << QString::fromUtf8("Tran\u017Fmutation") << QStringList{"Transmutation"} << false << true;
        QTest::newRow("long s in the entry")
            << "Transmutation" << QStringList{QString::fromUtf8("Tran\u017Fmutation")} << false << true;
        QTest::newRow("longer than a caption") << "Evocations" << evocation << false << false;
        QTest::newRow("polymorph wanted, none") << "Transmutation" << QStringList{"Transmutation"} << true << false;
        QTest::newRow("polymorph wanted, in capitals")
            << "Transmutation (POLYMORPH)" << QStringList{"Transmutation"} << true << true;
        QTest::newRow("polymorph wanted, long s in the entry")
            << "Transmutation (Polymorph)" << QStringList{QString::fromUtf8("Tran\u017Fmutation")} << true << true;
    }
    void schoolFilter_answersByName()
    {
        QFETCH(QString, schoolLine);
        QFETCH(QStringList, schools);
        QFETCH(bool, polymorphOnly);
        QFETCH(bool, passes);
        const auto spell = spellWith({"School: " + schoolLine});
        // Asked first about another school, so that the record's kept
        // answer is made before the options under test are set.
        SLSchoolFilter other;
        other.AddSchool("Necromancy");
        QVERIFY(!other.PassesFilter(spell) || schoolLine.startsWith("Necromancy"));

        SLSchoolFilter filter;
        filter.schools = schools;
        filter.polyFlag = polymorphOnly;
        QCOMPARE(filter.PassesFilter(spell), passes);
        // Ticking another school later is seen at the next ask.
        filter.schools.append("Universal");
        QCOMPARE(filter.PassesFilter(spell), passes);
        filter.schools = QStringList{"Universal"};
        QVERIFY(!filter.PassesFilter(spell));
    }

    void descFilter_answersByCaptionOrText_data()
    {
        QTest::addColumn<QString>("descriptors");
        QTest::addColumn<QStringList>("descs");
        QTest::addColumn<bool>("passes");

        QTest::newRow("caption") << "Fire" << QStringList{"Fire"} << true;
        QTest::newRow("caption in capitals") << "FIRE" << QStringList{"fire"} << true;
        QTest::newRow("other caption") << "Fire" << QStringList{"Cold"} << false;
        QTest::newRow("no descriptor") << "" << QStringList{"Fire"} << false;
        QTest::newRow("by its full name") << "Language-Dependent" << QStringList{"Lang-Dep"} << true;
        QTest::newRow("caption inside a word") << "Mind-Affecting" << QStringList{"MIND-AFF"} << true;
        QTest::newRow("entry of no box") << "Mind-Affecting" << QStringList{"affect"} << true;
        QTest::newRow("entry of no box, not there") << "Fire" << QStringList{"affect"} << false;
        QTest::newRow("long s in the record") << QString::fromUtf8("\u017Fonic") << QStringList{"Sonic"} << true;
        QTest::newRow("long s in the entry") << "Sonic" << QStringList{QString::fromUtf8("\u017Fonic")} << true;
        QTest::newRow("one of two") << "Cold, Evil" << QStringList{"Good", "evil"} << true;
    }
    void descFilter_answersByCaptionOrText()
    {
        QFETCH(QString, descriptors);
        QFETCH(QStringList, descs);
        QFETCH(bool, passes);
        const auto spell = spellWith({"School: Evocation [" + descriptors + "]"});
        SLDescFilter other;
        other.AddDesc("Water");
        QCOMPARE(other.PassesFilter(spell), descriptors.contains("Water"));

        SLDescFilter filter;
        filter.descs = descs;
        QCOMPARE(filter.PassesFilter(spell), passes);
        filter.descs = QStringList{"Water"};
        QVERIFY(!filter.PassesFilter(spell));
        filter.descs = descs;
        QCOMPARE(filter.PassesFilter(spell), passes);
    }
};

ORVANE_TEST_MAIN(TestKeptKinds)
#include "tst_keptkinds.moc"
