/*
 * Tests SLSTFilter, which turns a spell's saving-throw text into a 32-bit mask of kinds and passes
 * a spell when that mask meets the ticked mask in STFlags. The GetFlagForSaveString table is
 * reused to check PassesFilter with each kind ticked alone, so the two methods must agree on every
 * row. A second table covers how a spell with no saving-throw line meets the Empty bit and bits
 * that stand for no kind. The last tests show that SyncFilter writes only the bits of the keys it
 * is given, and that Zero followed by SyncFilter leaves exactly the ticked kinds.
 */
#include "filters/SLSTFilter.h"

#include "FilterTestSupport.h"
#include "OrvaneTestMain.h"

using namespace filtertest;

namespace {

// Each enumerator is a bit position in the mask, running 0 to 14. Empty (14) is the bit for a
// spell with no saving-throw line, and bits 15 to 31 stand for no kind.
enum Kind {
    FortHalf, FortNeg, FortPartial, RefHalf, RefNeg, RefPartial, WillDisbelief, WillHalf,
    WillNeg, WillPartial, SeeText, NoneNo, Harmless, Object, Empty
};

// Sets bit 1 << kind for each entry, so {WillNeg, Harmless} gives 0x100 | 0x1000 = 0x1100. An
// empty list gives 0, and a repeated kind sets its bit only once. Entries must stay within 0 to
// 31, because a larger shift is undefined for a 32-bit value.
quint32 bits(const QList<int>& kinds)
{
    quint32 result = 0;
    for (int kind : kinds)
        result |= 1u << kind;
    return result;
}

} // namespace

class TestSavingThrowFilter : public QObject
{
    Q_OBJECT

private slots:
    void getFlagForSaveString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("kinds");
        // Empty text yields no bits at all, not the Empty bit; Empty is matched only by
        // PassesFilter, when the saving-throw line is absent.
        QTest::newRow("empty") << "" << QList<int>{};
        QTest::newRow("fort half") << "Fort half" << QList<int>{FortHalf};
        QTest::newRow("fortitude half") << "Fortitude half" << QList<int>{FortHalf};
        QTest::newRow("fort neg") << "Fort neg." << QList<int>{FortNeg};
        QTest::newRow("fortitude negates") << "Fortitude negates" << QList<int>{FortNeg};
        QTest::newRow("fort partial") << "Fort partial" << QList<int>{FortPartial};
        QTest::newRow("fortitude partial") << "Fortitude partial" << QList<int>{FortPartial};
        QTest::newRow("ref half") << "Ref half" << QList<int>{RefHalf};
        QTest::newRow("reflex half") << "Reflex half" << QList<int>{RefHalf};
        QTest::newRow("ref neg") << "Ref negates" << QList<int>{RefNeg};
        QTest::newRow("reflex negates") << "Reflex negates" << QList<int>{RefNeg};
        QTest::newRow("ref partial") << "Ref partial" << QList<int>{RefPartial};
        QTest::newRow("reflex partial") << "Reflex partial" << QList<int>{RefPartial};
        QTest::newRow("will disbelief") << "Will disbelief (if interacted with)" << QList<int>{WillDisbelief};
        QTest::newRow("will half") << "Will half" << QList<int>{WillHalf};
        QTest::newRow("will negates") << "Will negates" << QList<int>{WillNeg};
        QTest::newRow("will partial") << "Will partial" << QList<int>{WillPartial};
        QTest::newRow("see text") << "See text" << QList<int>{SeeText};
        QTest::newRow("none") << "None" << QList<int>{NoneNo};
        QTest::newRow("no") << "No" << QList<int>{NoneNo};
        // "No" is expected to match inside "cannot", so this kind is found by substring rather
        // than as a whole word.
        QTest::newRow("no inside a word") << "cannot be resisted" << QList<int>{NoneNo};
        QTest::newRow("harmless") << "Will negates (harmless)" << QList<int>{WillNeg, Harmless};
        QTest::newRow("object") << "Fortitude negates (object)" << QList<int>{FortNeg, Object};
        QTest::newRow("two kinds") << "Reflex half; see text" << QList<int>{RefHalf, SeeText};
        QTest::newRow("capitals") << "WILL NEGATES" << QList<int>{WillNeg};
        QTest::newRow("small letters") << "will negates" << QList<int>{WillNeg};
        // A save named without an outcome sets no bit.
        QTest::newRow("no kind") << "Will saves" << QList<int>{};
        // U+017F (long s) is expected to match "s", as full case folding does.
        QTest::newRow("long s") << QString::fromUtf8("\u017Fee text") << QList<int>{SeeText};
        // Letters outside ASCII elsewhere in the text must not disturb the match of "Reflex half".
        QTest::newRow("letters outside ASCII") << QString::fromUtf8("Reflex half (Stra\u00DFe)") << QList<int>{RefHalf};
    }
    void getFlagForSaveString()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, kinds);
        SLSTFilter filter;
        // Whole masks are compared, so a stray extra bit fails the row just as a missing one does.
        QCOMPARE(filter.GetFlagForSaveString(text), bits(kinds));
    }

    // With one kind ticked, a spell passes exactly when its saving throw
    // names that kind.
    void passesFilter_oneKind_agreesWithTheKindsOfTheText_data() { getFlagForSaveString_data(); }
    void passesFilter_oneKind_agreesWithTheKindsOfTheText()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, kinds);
        // The empty row is left out here; how a spell with no saving throw fares is checked in
        // passesFilter.
        if (text.isEmpty())
            return;
        const auto spell = spellWith({"Saving Throw: " + text});
        SLSTFilter filter;
        // Runs over kinds 0 to 13, each ticked alone. Empty is left out because it matches the
        // absence of a line, not a kind named in the text.
        for (int kind = FortHalf; kind < Empty; ++kind) {
            filter.STFlags = 1u << kind;
            QCOMPARE(filter.PassesFilter(spell), kinds.contains(kind));
        }
    }

    void passesFilter_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("nothing ticked") << QList<int>{} << "Will negates" << false;
        QTest::newRow("nothing ticked, no saving throw") << QList<int>{} << "" << false;
        // Empty alone passes a spell with no saving-throw line, and the next row shows that the
        // same bit fails a spell that has one.
        QTest::newRow("empty only, none") << QList<int>{Empty} << "" << true;
        QTest::newRow("empty only, one") << QList<int>{Empty} << "Will negates" << false;
        // With Empty and WillNeg ticked, either condition lets a spell through.
        QTest::newRow("empty and will neg, none") << QList<int>{Empty, WillNeg} << "" << true;
        QTest::newRow("empty and will neg, will negates") << QList<int>{Empty, WillNeg} << "Will negates" << true;
        QTest::newRow("empty and will neg, fort half") << QList<int>{Empty, WillNeg} << "Fortitude half" << false;
        QTest::newRow("will neg, none") << QList<int>{WillNeg} << "" << false;
        // All fourteen kind bits without Empty still fail a spell with no saving throw; only the
        // Empty bit speaks for absence.
        QTest::newRow("every kind but empty, none")
            << QList<int>{FortHalf, FortNeg, FortPartial, RefHalf, RefNeg, RefPartial, WillDisbelief,
                          WillHalf, WillNeg, WillPartial, SeeText, NoneNo, Harmless, Object}
            << "" << false;
        // A harmless spell also carries WillNeg, so either the WillNeg bit or the Harmless bit
        // passes it.
        QTest::newRow("will neg, harmless spell") << QList<int>{WillNeg} << "Will negates (harmless)" << true;
        QTest::newRow("harmless, harmless spell") << QList<int>{Harmless} << "Will negates (harmless)" << true;
        QTest::newRow("object, fort negates (object)") << QList<int>{Object} << "Fortitude negates (object)" << true;
        QTest::newRow("none/no, none") << QList<int>{NoneNo} << "None" << true;
        QTest::newRow("will half, will negates") << QList<int>{WillHalf} << "Will negates" << false;
        // Bits 15, 20 and 31 give 0x80108000, which shares no bit with the text's 0x100, so the
        // spell fails. The next row shows these bits do not stand in for Empty either.
        QTest::newRow("unused bits match nothing") << QList<int>{15, 20, 31} << "Will negates" << false;
        QTest::newRow("unused bits, no saving throw") << QList<int>{15, 20, 31} << "" << false;
    }
    void passesFilter()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        SLSTFilter filter;
        filter.STFlags = bits(ticked);
        // The School line is always present, so only the saving-throw line comes and goes between
        // rows.
        QStringList lines{"School: Enchantment"};
        if (!text.isEmpty())
            lines << "Saving Throw: " + text;
        QCOMPARE(filter.PassesFilter(spellWith(lines)), passes);
    }

    // SyncFilter writes the bits of the keys it is given and no others;
    // keys past bit 31 write nothing.
    void syncFilter_writesTheBitsOfItsKeys_data()
    {
        QTest::addColumn<quint32>("before");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<quint32>("after");
        // count is how many keys settings builds, and ticked lists the keys among them that are
        // checked.
        QTest::newRow("fifteen boxes from zero") << 0u << 15 << QList<int>{0, 8, 14} << bits({0, 8, 14});
        // 0x7FFF sets bits 0 to 14; all fifteen keys are written, so only bit 3 survives.
        QTest::newRow("clears unticked keys") << 0x7FFFu << 15 << QList<int>{3} << bits({3});
        // With five keys, bits 0 to 4 are rewritten and only bit 1 stays set, giving 0xFFFFFFE2;
        // bits 5 to 31 are left untouched.
        QTest::newRow("keys 0 to 4 keep bits 5 to 31") << 0xFFFFFFFFu << 5 << QList<int>{1} << (0xFFFFFFE0u | bits({1}));
        QTest::newRow("no keys") << 0x1234u << 0 << QList<int>{} << 0x1234u;
        // Keys 32 to 39 have no bit. Writing them must neither shift past bit 31 nor wrap onto low
        // bits, so the mask stays 0.
        QTest::newRow("keys past bit 31 write nothing") << 0u << 40 << QList<int>{32, 35, 39} << 0u;
        // Of the ticked keys only 0 and 31 land, giving 0x80000001.
        QTest::newRow("forty keys") << 0u << 40 << QList<int>{0, 31, 32, 37} << bits({0, 31});
    }
    void syncFilter_writesTheBitsOfItsKeys()
    {
        QFETCH(quint32, before);
        QFETCH(int, count);
        QFETCH(QList<int>, ticked);
        QFETCH(quint32, after);
        SLSTFilter filter;
        filter.STFlags = before;
        filter.SyncFilter(settings(count, ticked));
        QCOMPARE(filter.STFlags, after);
    }

    // Zero clears all 32 bits, so Zero followed by SyncFilter holds exactly bits({8, 14}) =
    // 0x4100, whatever the mask held before.
    void switchOn_holdsExactlyTheTickedKinds()
    {
        SLSTFilter filter;
        filter.STFlags = 0xFFFFFFFF;
        filter.Zero();
        QCOMPARE(filter.STFlags, 0u);
        filter.SyncFilter(settings(15, {WillNeg, Empty}));
        QCOMPARE(filter.STFlags, bits({WillNeg, Empty}));
    }
};

ORVANE_TEST_MAIN(TestSavingThrowFilter)
#include "tst_savingthrowfilter.moc"
