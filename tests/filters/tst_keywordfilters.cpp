/*
 * Tests the four keyword filters: casting time, range, duration and spell resistance. Each is
 * switched on by Zero followed by SyncFilter with a FieldSettings of ticked boxes, and then passes
 * a spell whose stat line holds a word of a ticked kind. fieldNamed bundles a filter with its box
 * count and stat line name, flags reads every bool back in declaration order through dynamic_cast,
 * and flagForKey asks the concrete filter which flag a key stands for. One table checks matching
 * case by case, including letters outside ASCII. The other tests check that each key sets exactly
 * one flag, that keys outside the settings name none, and that directly written flags hold until
 * the next switch-on.
 */
#include "filters/SLCTFilter.h"
#include "filters/SLDurationFilter.h"
#include "filters/SLRangeFilter.h"
#include "filters/SLSRFilter.h"

#include "FilterTestSupport.h"
#include "OrvaneTestMain.h"

using namespace filtertest;

namespace {

// One keyword field as the filter window shows it: its filter, the number of
// check boxes it puts in the settings, and the stat line it tests.
struct Field
{
    // Owning pointer, so a Field can only be moved and is returned by value.
    std::unique_ptr<SLFilter> filter;
    // Number of boxes passed to settings() for this field; for Duration, keywordFilters adds one
    // hidden box on top.
    int checks;
    // Stat line name written before the colon in the record, such as Casting Time.
    QString key;
};

// Any name other than CT, Range or Duration falls through to the SR field.
Field fieldNamed(const QString& name)
{
    if (name == "CT")
        return {std::make_unique<SLCTFilter>(), 6, "Casting Time"};
    if (name == "Range")
        return {std::make_unique<SLRangeFilter>(), 8, "Range"};
    if (name == "Duration")
        return {std::make_unique<SLDurationFilter>(), 9, "Duration"};
    return {std::make_unique<SLSRFilter>(), 6, "Spell Resistance"};
}

// Every flag of a filter, in declaration order.
QList<bool> flags(const SLFilter& filter)
{
    // This order is the declaration order that the flag column of
    // syncFilter_setsTheFlagOfEachKey_data indexes; for CT and SR it differs from key order.
    if (auto* f = dynamic_cast<const SLCTFilter*>(&filter))
        return {f->stdAct, f->Rds, f->mins, f->Hours, f->swift, f->immed};
    if (auto* f = dynamic_cast<const SLRangeFilter*>(&filter))
        return {f->personal, f->touch, f->feet, f->close, f->medium, f->longRange, f->miles, f->unlimited};
    if (auto* f = dynamic_cast<const SLDurationFilter*>(&filter))
        return {f->rds, f->mins, f->hours, f->days, f->monthsPlus, f->concentration, f->instan,
                f->permanent, f->seeText};
    // Anything that is not one of the first three types is taken to be SLSRFilter.
    auto* f = dynamic_cast<const SLSRFilter*>(&filter);
    return {f->yes, f->no, f->empty, f->seeText, f->obj, f->harmless};
}

// The flag that the filter window's box under key sets, as the filter names it.
bool* flagForKey(SLFilter& filter, int key)
{
    // Returns a pointer into the filter so a test can write the flag; a null pointer means the key
    // names no flag.
    if (auto* f = dynamic_cast<SLCTFilter*>(&filter))
        return f->FlagForKey(key);
    if (auto* f = dynamic_cast<SLRangeFilter*>(&filter))
        return f->FlagForKey(key);
    if (auto* f = dynamic_cast<SLDurationFilter*>(&filter))
        return f->FlagForKey(key);
    // The reference cast throws std::bad_cast if the filter is none of the four types.
    return dynamic_cast<SLSRFilter&>(filter).FlagForKey(key);
}

} // namespace

// Each slot below builds its filter through fieldNamed, so all four keyword fields share one set
// of cases.
class TestKeywordFilters : public QObject
{
    Q_OBJECT

private slots:
    // Each row switches the field on with the ticked boxes (Zero, then
    // SyncFilter) and asks about a spell whose stat line holds text; an
    // empty text means the spell has no such line.
    void keywordFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        // row adds one data row under name; ticked lists the box keys passed to settings().
        auto row = [](const char* name, const char* fieldName, QList<int> ticked, const char* text, bool passes) {
            QTest::newRow(name) << QString(fieldName) << ticked << QString(text) << passes;
        };
        // Box keys in window order, which for CT differs from flag order: Swift is key 1 but the
        // fifth flag.
        enum { StdAct, Swift, Immed, XRds, XMins, XHrs };
        // With nothing ticked the field passes no spell, and with every box ticked a spell without
        // the line still fails.
        row("CT nothing ticked", "CT", {}, "1 standard action", false);
        row("CT no line", "CT", {StdAct, Swift, Immed, XRds, XMins, XHrs}, "", false);
        row("CT 1 standard action", "CT", {StdAct}, "1 standard action", true);
        // Only "1 standard action" passes the standard-action box, while "2 standard actions"
        // passes the rounds box instead, because "standard" contains "rd".
        row("CT standard action alone", "CT", {StdAct}, "standard action", false);
        row("CT standard holds rd", "CT", {XRds}, "2 standard actions", true);
        row("CT swift", "CT", {Swift}, "1 swift action", true);
        row("CT swift in capitals", "CT", {Swift}, "1 SWIFT ACTION", true);
        row("CT swift is not std act", "CT", {StdAct}, "1 swift action", false);
        row("CT immediate", "CT", {Immed}, "1 immediate action", true);
        row("CT full round", "CT", {XRds}, "1 full round", true);
        row("CT 1 round reads 1 Rd", "CT", {XRds}, "1 round", true);
        row("CT 1 minute", "CT", {XMins}, "1 minute", true);
        row("CT 10 minutes", "CT", {XMins}, "10 minutes", true);
        row("CT minute is not hours", "CT", {XHrs}, "1 minute", false);
        row("CT hour", "CT", {XHrs}, "24 hours", true);
        row("CT two ticked, second matches", "CT", {Swift, XHrs}, "1 hour", true);
        // Letters outside ASCII: the long s is an s, even where the text is
        // shortened.
        row("CT long s, shortened", "CT", {StdAct}, "1 \u017Ftandard action", true);
        // No kind word appears in this text, so it fails even with three boxes ticked.
        row("CT outside ASCII, no kind", "CT", {StdAct, Swift, Immed}, "1 d\u00E9j\u00E0 vu", false);

        enum { Personal, Touch, Feet, Close, Medium, Long, Miles, Unlimited };
        row("Range nothing ticked", "Range", {}, "Personal", false);
        row("Range no line", "Range", {Personal, Touch, Feet, Close, Medium, Long, Miles, Unlimited}, "", false);
        row("Range personal", "Range", {Personal}, "Personal", true);
        row("Range touch", "Range", {Touch}, "Touch", true);
        row("Range feet", "Range", {Feet}, "30 feet", true);
        // "ft." alone does not match the feet box; only the word "feet" does, so a Close text with
        // "ft." passes only Close.
        row("Range ft. is not feet", "Range", {Feet}, "60 ft.", false);
        row("Range close", "Range", {Close}, "Close (25 ft. + 5 ft./2 levels)", true);
        row("Range close is not feet", "Range", {Feet}, "Close (25 ft. + 5 ft./2 levels)", false);
        row("Range medium", "Range", {Medium}, "Medium (100 ft. + 10 ft./level)", true);
        row("Range long", "Range", {Long}, "Long (400 ft. + 40 ft./level)", true);
        row("Range long is not medium", "Range", {Medium}, "Long (400 ft. + 40 ft./level)", false);
        row("Range mile", "Range", {Miles}, "1 mile/level", true);
        row("Range miles", "Range", {Miles}, "5 miles", true);
        row("Range unlimited", "Range", {Unlimited}, "Unlimited", true);
        // A text that names two kinds passes either box.
        row("Range personal or touch, personal", "Range", {Personal}, "Personal or touch", true);
        row("Range personal or touch, touch", "Range", {Touch}, "Personal or touch", true);
        // Words inside parentheses are searched too.
        row("Range parenthesis is read", "Range", {Touch}, "See text (touch)", true);
        row("Range long s", "Range", {Close}, "Clo\u017Fe (25 ft.)", true);
        // The long s makes this text read as Close, so it must not pass the Touch box.
        row("Range outside ASCII, other kind", "Range", {Touch}, "Clo\u017Fe (25 ft.)", false);

        // Other is a tenth key beyond the nine flags. keywordFilters gives Duration ten boxes so
        // that this key exists, and ticking it alone passes nothing.
        enum { Rds, Mins, Hours, Days, Months, Conc, Instan, Perm, SeeText, Other };
        row("Duration nothing ticked", "Duration", {}, "Instantaneous", false);
        row("Duration no line", "Duration", {Rds, Mins, Hours, Days, Months, Conc, Instan, Perm, SeeText}, "", false);
        row("Duration instantaneous", "Duration", {Instan}, "Instantaneous", true);
        row("Duration 1 round/level", "Duration", {Rds}, "1 round/level", true);
        row("Duration rounds", "Duration", {Rds}, "3 rounds", true);
        row("Duration 1 min./level", "Duration", {Mins}, "1 min./level", true);
        row("Duration minutes", "Duration", {Mins}, "10 minutes/level", true);
        row("Duration hr.", "Duration", {Hours}, "1 hr./level", true);
        row("Duration hours", "Duration", {Hours}, "2 hours/level", true);
        // "hr" is found inside other words: "through" holds it.
        row("Duration hr inside a word", "Duration", {Hours}, "Until discharged through touch", true);
        row("Duration day", "Duration", {Days}, "1 day/level", true);
        row("Duration month", "Duration", {Months}, "1 month", true);
        row("Duration year", "Duration", {Months}, "1 year", true);
        row("Duration concentration", "Duration", {Conc}, "Concentration, up to 1 round/level", true);
        // The same concentration text also passes the rounds box, because it contains "round".
        row("Duration concentration, rounds", "Duration", {Rds}, "Concentration, up to 1 round/level", true);
        row("Duration permanent", "Duration", {Perm}, "Permanent", true);
        row("Duration permanent is not instan", "Duration", {Instan}, "Permanent", false);
        row("Duration see text", "Duration", {SeeText}, "see text", true);
        row("Duration seetext", "Duration", {SeeText}, "seetext", true);
        row("Duration hidden Other box is not read", "Duration", {Other}, "Permanent", false);
        row("Duration long s, shortened", "Duration", {Instan}, "In\u017Ftantaneous", true);
        row("Duration outside ASCII, 1 round", "Duration", {Rds}, "\u00C9t\u00E9, 1 round", true);

        // SR key 1 is the Empty box, which passes only a spell with no SR line; see the sr table
        // below for how keys map to flags.
        enum { Yes, Empty, SRSeeText, No, Object, Harmless };
        row("SR nothing ticked", "SR", {}, "Yes", false);
        row("SR nothing ticked, no line", "SR", {}, "", false);
        row("SR yes", "SR", {Yes}, "Yes", true);
        row("SR YES", "SR", {Yes}, "YES", true);
        row("SR yes in small letters", "SR", {Yes}, "yes", true);
        row("SR yes (harmless), yes", "SR", {Yes}, "Yes (harmless)", true);
        row("SR yes (harmless), harmless", "SR", {Harmless}, "Yes (harmless)", true);
        row("SR yes is not harmless", "SR", {Harmless}, "Yes", false);
        row("SR yes (object), object", "SR", {Object}, "Yes (object)", true);
        row("SR no", "SR", {No}, "No", true);
        row("SR none", "SR", {No}, "None", true);
        // "no" is found inside "not", so this Yes text passes the No box too.
        row("SR no inside a word", "SR", {No}, "Yes, but not against constructs", true);
        row("SR yes is not no", "SR", {No}, "Yes", false);
        row("SR see text", "SR", {SRSeeText}, "See text", true);
        row("SR empty", "SR", {Empty}, "", true);
        row("SR empty, text present", "SR", {Empty}, "Yes", false);
        // Without an SR line, every box except Empty fails.
        row("SR no line, every keyword", "SR", {Yes, SRSeeText, No, Object, Harmless}, "", false);
        row("SR long s", "SR", {SRSeeText}, "\u017Fee text", true);
    }
    void keywordFilters()
    {
        QFETCH(QString, field);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        Field f = fieldNamed(field);
        // Duration gets one box beyond its nine flags so that the Other row's key 9 lies inside
        // the settings.
        const int checks = field == "Duration" ? 10 : f.checks; // give the hidden box too
        f.filter->Zero();
        f.filter->SyncFilter(settings(checks, ticked));
        QStringList lines{"School: Evocation"};
        // An empty text adds no stat line at all.
        if (!text.isEmpty())
            lines << f.key + ": " + text;
        QCOMPARE(f.filter->PassesFilter(spellWith(lines)), passes);
    }

    // Key k sets exactly the flag that the filter window's box k stands for.
    void syncFilter_setsTheFlagOfEachKey_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("flag"); // index in declaration order
        // Maps each key to a flag index: key 1, swift, is flag 4 in the declaration order stdAct,
        // Rds, mins, Hours, swift, immed.
        const QList<int> ct{0, 4, 5, 1, 2, 3};          // stdAct swift immed Rds mins Hours
        const QList<int> range{0, 1, 2, 3, 4, 5, 6, 7}; // declaration order
        const QList<int> duration{0, 1, 2, 3, 4, 5, 6, 7, 8};
        // Key 1, empty, is flag 2, and key 3, no, is flag 1.
        const QList<int> sr{0, 2, 3, 1, 4, 5};          // yes empty seeText no obj harmless
        const std::pair<const char*, QList<int>> fields[] = {
            {"CT", ct}, {"Range", range}, {"Duration", duration}, {"SR", sr}};
        for (const auto& [name, order] : fields) {
            for (int key = 0; key < order.size(); ++key)
                QTest::addRow("%s key %d", name, key) << QString(name) << key << order.at(key);
        }
    }
    void syncFilter_setsTheFlagOfEachKey()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, flag);
        Field f = fieldNamed(field);
        // From all flags set: SyncFilter assigns every flag of the table.
        f.filter->SyncFilter(settings(f.checks, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
        QVERIFY(!flags(*f.filter).contains(false));
        // There is no Zero here, so SyncFilter on its own must clear every other flag.
        f.filter->SyncFilter(settings(f.checks, {key}));
        QList<bool> expected(f.checks, false);
        expected[flag] = true;
        QCOMPARE(flags(*f.filter), expected);
        // The flag the filter names for the key is the one SyncFilter set.
        bool* named = flagForKey(*f.filter, key);
        QVERIFY(named);
        *named = false;
        QVERIFY(!flags(*f.filter).contains(true));
        f.filter->SyncFilter(settings(f.checks, {key}));
        // Zero after SyncFilter must clear that flag again.
        f.filter->Zero();
        QVERIFY(!flags(*f.filter).contains(true));
    }

    // The hidden boxes past the keys of the settings, and keys outside the
    // field, set no flag.
    void flagForKey_noFlagOutsideTheSettings_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        for (const char* name : {"CT", "Range", "Duration", "SR"}) {
            QTest::addRow("%s key -1", name) << QString(name) << -1;
            // checks is the first key past the field; CT also has a hidden box 8 further on, and
            // it names no flag.
            QTest::addRow("%s first key past the settings", name) << QString(name) << fieldNamed(name).checks;
        }
        QTest::newRow("CT hidden box 8") << "CT" << 8;
    }
    void flagForKey_noFlagOutsideTheSettings()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        Field f = fieldNamed(field);
        QCOMPARE(flagForKey(*f.filter, key), nullptr);
    }

    // The filter window writes the flags directly, whether the field is on
    // or off; the filter keeps them until it is switched on again.
    void directlyWrittenFlags_countUntilTheFieldIsSwitchedOn()
    {
        // A new filter has no flag set, so it rejects the spell.
        SLRangeFilter filter;
        const auto longRange = spellWith({"Range: Long (400 ft. + 40 ft./level)"});
        QVERIFY(!filter.PassesFilter(longRange));
        // A directly written flag counts at once, without SyncFilter.
        filter.longRange = true;
        QVERIFY(filter.PassesFilter(longRange));
        filter.Zero();
        // Key 5 is longRange in the range table, so switching on with it ticked keeps the flag.
        filter.SyncFilter(settings(8, {5}));
        QVERIFY(filter.longRange);
        filter.Zero();
        // Switching on again with only Personal ticked drops the earlier direct write.
        filter.SyncFilter(settings(8, {0}));
        QVERIFY(!filter.PassesFilter(longRange));
    }
};

// As in the other test files, moc output is included because the Q_OBJECT class is declared in
// this .cpp file.
ORVANE_TEST_MAIN(TestKeywordFilters)
#include "tst_keywordfilters.moc"
