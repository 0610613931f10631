/*
 * Tests the descriptor and component filters against spell records built by spellWith.
 * SLDescFilter holds ticked descriptor captions in descs and passes a spell when any caption
 * matches a descriptor in the brackets of its School line. SLCompFilter holds one bit per
 * component in compFlags and passes when any ticked component appears in the Components line. Both
 * are switched on by Zero followed by SyncFilter, which rebuild their state from the check boxes
 * of a FieldSettings. AddDesc and RemoveDesc edit descs directly and ignore case.
 */
#include "filters/SLCompFilter.h"
#include "filters/SLDescFilter.h"
#include "spellmodel/SpellListModule.h"

#include "FilterTestSupport.h"
#include "OrvaneTestMain.h"

using namespace filtertest;

class TestDescCompFilters : public QObject
{
    Q_OBJECT

private slots:
    void descFilter_data()
    {
        QTest::addColumn<QStringList>("descs");
        QTest::addColumn<QString>("schoolLine");
        QTest::addColumn<bool>("passes");
        // With no caption ticked nothing passes, and a school line without brackets has no
        // descriptors to match.
        QTest::newRow("nothing ticked") << QStringList{} << "Evocation [Fire]" << false;
        QTest::newRow("no descriptors") << QStringList{"Fire", "Evil"} << "Evocation" << false;
        QTest::newRow("no school line") << QStringList{"Fire"} << "" << false;
        QTest::newRow("one of two") << QStringList{"Fire"} << "Evocation [fire, evil]" << true;
        QTest::newRow("second entry") << QStringList{"Good", "Evil"} << "Necromancy [Evil]" << true;
        QTest::newRow("none of them") << QStringList{"Good", "Cold"} << "Necromancy [Evil, Death]" << false;
        // Matching is a case-blind substring search, so Mind-Aff finds Mind-Affecting and Air is
        // found inside Chair.
        QTest::newRow("caption inside the word") << QStringList{"Mind-Aff"} << "Enchantment (Charm) [Mind-Affecting]" << true;
        QTest::newRow("no word boundaries") << QStringList{"Air"} << "Evocation [Chair]" << true;
        QTest::newRow("text in capitals") << QStringList{"Sonic"} << "Evocation [SONIC]" << true;
        // A ticked caption also matches its descriptor written out or abbreviated.
        QTest::newRow("Lang-Dep, written out") << QStringList{"Lang-Dep"} << "Enchantment [Language-Dependent]" << true;
        // Lang-Dep also accepts lang, its four-letter form, but not Light; Light in turn does not
        // accept Language-Dependent.
        QTest::newRow("Lang-Dep, four letters") << QStringList{"Lang-Dep"} << "Enchantment [lang]" << true;
        QTest::newRow("Lang-Dep, not light") << QStringList{"Lang-Dep"} << "Evocation [Light]" << false;
        QTest::newRow("Light, not Lang-Dep") << QStringList{"Light"} << "Enchantment [Language-Dependent]" << false;
        QTest::newRow("Electricity, two letters") << QStringList{"Electricity"} << "Evocation [el]" << true;
        QTest::newRow("Force, three letters") << QStringList{"Force"} << "Evocation [frc]" << true;
        // The entry is looked up among the captions ignoring case. Language is not a caption, so
        // it fails even though the text reads lang.
        QTest::newRow("entry in other case than the caption") << QStringList{"lang-dep"} << "Enchantment [Language-Dependent]" << true;
        QTest::newRow("entry that is no caption") << QStringList{"Language"} << "Enchantment [lang]" << false;
    }
    void descFilter()
    {
        QFETCH(QStringList, descs);
        QFETCH(QString, schoolLine);
        QFETCH(bool, passes);
        SLDescFilter filter;
        filter.descs = descs;
        // A record without a School line still gets a stat line, so only the missing school makes
        // it fail.
        const QStringList lines = schoolLine.isEmpty() ? QStringList{"Level: Wiz 1"}
                                                       : QStringList{"School: " + schoolLine};
        QCOMPARE(filter.PassesFilter(spellWith(lines)), passes);
    }

    // Each box matches the descriptor of its own position, written out.
    void descFilter_everyCaptionMatchesItsDescriptor()
    {
        const QStringList& captions = SLDescFilter::Captions();
        // There is one caption per descriptor. The caption at index bit must pass only for the
        // descriptor at the same index, so no caption's other forms catch another descriptor's
        // written form.
        QCOMPARE(captions.size(), SpellListModule::kDescriptorCount);
        for (int bit = 0; bit < captions.size(); ++bit) {
            SLDescFilter filter;
            filter.descs = {captions.at(bit)};
            for (int other = 0; other < captions.size(); ++other) {
                const auto record = spellWith({"School: Evocation [" + SpellListModule::descStrings.at(other) + "]"});
                QVERIFY2(filter.PassesFilter(record) == (bit == other),
                         qPrintable(captions.at(bit) + " against " + SpellListModule::descStrings.at(other)));
            }
        }
    }

    void descFilter_switchOn_takesTheTickedCaptionsInKeyOrder()
    {
        SLDescFilter filter;
        filter.descs = {"Water", "Acid"};
        filter.Zero();
        // With 19 boxes and keys 18, 10 and 0 ticked, the result is Acid, Fire and Water, in key
        // order rather than tick order. The stale Water and Acid are replaced, not kept alongside.
        filter.SyncFilter(settings(19, {18, 10, 0}, SLDescFilter::Captions()));
        QCOMPARE(filter.descs, (QStringList{"Acid", "Fire", "Water"}));
        filter.Zero();
        filter.SyncFilter(settings(19, {}, SLDescFilter::Captions()));
        QVERIFY(filter.descs.isEmpty());
    }

    void descFilter_removeDesc_removesOnlyAnEntryItHolds()
    {
        SLDescFilter filter;
        filter.descs = {"Fire", "Evil"};
        // Removing an entry that is not held changes nothing, FIRE removes Fire because the match
        // ignores case, and an empty list stays empty.
        filter.RemoveDesc("Good");
        QCOMPARE(filter.descs, (QStringList{"Fire", "Evil"}));
        filter.RemoveDesc("FIRE");
        QCOMPARE(filter.descs, QStringList{"Evil"});
        filter.descs.clear();
        filter.RemoveDesc("Evil");
        QVERIFY(filter.descs.isEmpty());
    }

    void descFilter_addDesc_holdsACaptionOnce()
    {
        SLDescFilter filter;
        filter.AddDesc("Fire");
        filter.AddDesc("Evil");
        // fire is refused because Fire is already held, and the first spelling stays.
        filter.AddDesc("fire");
        QCOMPARE(filter.descs, (QStringList{"Fire", "Evil"}));
        filter.RemoveDesc("Fire");
        QCOMPARE(filter.descs, QStringList{"Evil"});
    }

    void compFilter_data()
    {
        QTest::addColumn<int>("compFlags");
        QTest::addColumn<QString>("components");
        QTest::addColumn<bool>("passes");
        // The bit values of the six components in key order, from key 0 for V up to key 5 for XP.
        constexpr int V = 1, S = 2, M = 4, F = 8, DF = 16, XP = 32;
        QTest::newRow("nothing ticked") << 0 << "V, S, M" << false;
        QTest::newRow("V or M: somatic only") << (V | M) << "S" << false;
        // One ticked component being present is enough; the spell need not have all of them.
        QTest::newRow("V or M: verbal and somatic") << (V | M) << "V, S" << true;
        QTest::newRow("V or M: material only") << (V | M) << "M" << true;
        QTest::newRow("S") << S << "V, S" << true;
        QTest::newRow("F") << F << "V, S, F" << true;
        // F and DF are separate: a plain F does not satisfy DF and DF does not satisfy F, while
        // F/DF satisfies both.
        QTest::newRow("F: divine focus only") << F << "V, S, DF" << false;
        QTest::newRow("DF") << DF << "V, S, DF" << true;
        QTest::newRow("DF: focus only") << DF << "V, S, F" << false;
        QTest::newRow("DF: both foci") << DF << "V, S, F/DF" << true;
        QTest::newRow("XP") << XP << "V, S, XP" << true;
        QTest::newRow("XP: none") << XP << "V, S, M, F/DF" << false;
        QTest::newRow("no components line") << (V | S | M | F | DF | XP) << "" << false;
        // 0xC0 is bits 6 and 7, which name no component, so even a spell with every component
        // fails.
        QTest::newRow("bits 6 and 7 match nothing") << 0xC0 << "V, S, M, F/DF, XP" << false;
    }
    void compFilter()
    {
        QFETCH(int, compFlags);
        QFETCH(QString, components);
        QFETCH(bool, passes);
        SLCompFilter filter;
        // compFlags is a byte, so only the low eight bits of the row value are kept.
        filter.compFlags = quint8(compFlags);
        QStringList lines{"School: Evocation"};
        if (!components.isEmpty())
            lines << "Components: " + components;
        QCOMPARE(filter.PassesFilter(spellWith(lines)), passes);
    }

    void compFilter_switchOn_setsTheTickedBits_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<int>("compFlags");
        QTest::newRow("none") << 6 << QList<int>{} << 0;
        QTest::newRow("V and XP") << 6 << QList<int>{0, 5} << 0x21;
        QTest::newRow("all six") << 6 << QList<int>{0, 1, 2, 3, 4, 5} << 0x3F;
        QTest::newRow("keys past bit 7 set nothing") << 40 << QList<int>{8, 11, 35, 39} << 0;
        // Only keys 0 to 7 map onto bits. Here keys 1 and 7 give 0x02 | 0x80 = 0x82, and the other
        // keys are dropped.
        QTest::newRow("forty keys ticked") << 40 << QList<int>{1, 7, 8, 32, 33, 39} << 0x82;
    }
    void compFilter_switchOn_setsTheTickedBits()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, ticked);
        QFETCH(int, compFlags);
        SLCompFilter filter;
        // Starting with all bits set shows that Zero clears them. Setting them again before
        // SyncFilter shows that it rewrites all eight bits, since the none row, with six boxes,
        // ends at 0.
        filter.compFlags = 0xFF;
        filter.Zero();
        QCOMPARE(int(filter.compFlags), 0);
        filter.compFlags = 0xFF;
        filter.SyncFilter(settings(count, ticked));
        QCOMPARE(int(filter.compFlags), compFlags);
    }
};

ORVANE_TEST_MAIN(TestDescCompFilters)
#include "tst_desccompfilters.moc"
