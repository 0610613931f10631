/*
 * Tests the SpellListModule vocabulary: school names with their index, short and long forms and
 * colours, class-name forms, the descriptor tables, and the abbreviation of casting-time and
 * duration text. Most checks are data-driven slot pairs. schoolColours_defaultsAndChanges instead
 * walks one ordered sequence, because the colour table is global state that exists only after
 * CreateSchoolColours. abbreviateAscii reuses getAbbrev's rows to check that the byte-level
 * AbbreviateAscii agrees with GetAbbrev.
 */
#include "spellmodel/SpellListModule.h"

#include "OrvaneTestMain.h"

#include <QSet>

using namespace SpellListModule;

class TestVocabulary : public QObject
{
    Q_OBJECT

private slots:
    // Lookups accept the three-letter or the full name in any case, but only as an exact match: a
    // leading blank, a prefix or a sub-school gives -1 and empty forms. The index follows the
    // alphabetical order of the long forms, so evocation is 4.
    void schoolLookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shortForm");
        QTest::addColumn<QString>("longForm");
        QTest::newRow("short upper") << "EVO" << 4 << "evo" << "evocation";
        QTest::newRow("long mixed") << "Evocation" << 4 << "evo" << "evocation";
        QTest::newRow("transmutation") << "Transmutation" << 7 << "trn" << "transmutation";
        QTest::newRow("universal short") << "UNV" << 8 << "unv" << "universal";
        QTest::newRow("first") << "abj" << 0 << "abj" << "abjuration";
        QTest::newRow("leading blank") << " evo" << -1 << "" << "";
        QTest::newRow("prefix") << "evoc" << -1 << "" << "";
        QTest::newRow("empty") << "" << -1 << "" << "";
        QTest::newRow("sub-school") << "shadow" << -1 << "" << "";
    }
    void schoolLookups()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, shortForm);
        QFETCH(QString, longForm);
        QCOMPARE(IndexForSchool(name), index);
        QCOMPARE(ShortFormForSchool(name), shortForm);
        QCOMPARE(LongFormForSchool(name), longForm);
    }

    // One row per school index from 0 to 8, named by addRow's printf-style format, plus the
    // out-of-range 9 and -1, which are expected to give an empty name.
    void schoolForIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("longForm");
        const QStringList all{"abjuration", "conjuration", "divination", "enchantment", "evocation",
                              "illusion", "necromancy", "transmutation", "universal"};
        for (int i = 0; i < all.size(); ++i)
            QTest::addRow("%d", i) << i << all[i];
        QTest::newRow("9") << 9 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void schoolForIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, longForm);
        QCOMPARE(SchoolForIndex(index), longForm);
        // The round trip back through IndexForSchool is checked only for valid indexes, since the
        // empty name of a bad index would not map back to it.
        if (index >= 0 && index < kSchoolCount)
            QCOMPARE(IndexForSchool(longForm), index);
    }

    void schoolColours_defaultsAndChanges()
    {
        // Before the table exists every school is white and setting is ignored.
        QVERIFY(!SchoolColours());
        QCOMPARE(ColourForSchool("evocation"), QColor(255, 255, 255));
        // This call comes before the table exists, so it must have no effect; the default black
        // would otherwise break the evocation check below.
        SetColourForSchool("evo", Qt::black);

        // The test expects creation to key the table by exactly the nine long forms, in index
        // order, each with its default colour.
        CreateSchoolColours();
        QVERIFY(SchoolColours());
        QCOMPARE(SchoolColours()->keys(),
                 (QStringList{"abjuration", "conjuration", "divination", "enchantment", "evocation",
                              "illusion", "necromancy", "transmutation", "universal"}));
        const QList<QColor> defaults{{128, 128, 255}, {0, 128, 128}, {0, 128, 255}, {0, 128, 0}, {255, 0, 0},
                                     {128, 128, 128}, {128, 128, 0}, {255, 128, 0}, {255, 255, 255}};
        for (int i = 0; i < kSchoolCount; ++i) {
            QCOMPARE(ColourForSchool(SchoolForIndex(i)), defaults[i]);
            QCOMPARE(DefaultColourForSchool(i), defaults[i]);
        }
        // Reading by long form ignores case.
        QCOMPARE(ColourForSchool("Evocation"), QColor(255, 0, 0));
        QCOMPARE(ColourForSchool("Universal"), QColor(255, 255, 255));
        QCOMPARE(ColourForSchool("evo"), QColor(255, 255, 255)); // only long forms are keys
        // An empty name, like any name that is not a key, reads as white.
        QCOMPARE(ColourForSchool(""), QColor(255, 255, 255));

        // Setting, unlike reading, accepts a short form in any case and stores under the long
        // form, as the illusion check shows.
        SetColourForSchool("ILL", QColor(10, 20, 30));
        QCOMPARE(ColourForSchool("illusion"), QColor(10, 20, 30));
        SetColourForSchool("Necromancy", QColor(1, 2, 3));
        QCOMPARE(ColourForSchool("NECROMANCY"), QColor(1, 2, 3));
        // An unknown school is ignored: the table keeps exactly kSchoolCount entries and gains no
        // "shadow" key.
        SetColourForSchool("shadow", QColor(9, 9, 9));
        QCOMPARE(SchoolColours()->size(), kSchoolCount);
        QVERIFY(!SchoolColours()->contains("shadow"));
    }

    // The long form expands a known abbreviation and otherwise returns the name as given. The
    // short form abbreviates a full name as in "Rgr" and returns an already short name unchanged.
    // Unknown names, "None" and the empty string pass through both.
    void classForms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("longForm");
        QTest::addColumn<QString>("shortForm");
        QTest::newRow("RGR") << "RGR" << "Ranger" << "RGR";
        QTest::newRow("ranger") << "ranger" << "ranger" << "Rgr";
        QTest::newRow("Wizard") << "Wizard" << "Wizard" << "Wiz";
        QTest::newRow("wiz") << "wiz" << "Wizard" << "wiz";
        QTest::newRow("Asn") << "Asn" << "Assassin" << "Asn";
        QTest::newRow("PALADIN") << "PALADIN" << "PALADIN" << "Pal";
        QTest::newRow("None") << "None" << "None" << "None";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("Xyz") << "Xyz" << "Xyz" << "Xyz";
    }
    void classForms()
    {
        QFETCH(QString, name);
        QFETCH(QString, longForm);
        QFETCH(QString, shortForm);
        QCOMPARE(LongFormForClassName(name), longForm);
        QCOMPARE(ShortFormForClassName(name), shortForm);
    }

    // All five tables hold one entry per descriptor bit, so one index names the same descriptor in
    // each of them.
    void descriptorTables_areFilledFromStart()
    {
        const QList<const QStringList*> tables{&descStrings, &desc4Chars, &desc3Chars, &desc2Chars, &desc1Char};
        for (const QStringList* t : tables)
            QCOMPARE(t->size(), kDescriptorCount);
        QCOMPARE(descStrings.first(), QString("acid"));
        QCOMPARE(descStrings.last(), QString("water"));
        QCOMPARE(descStrings[13], QString("language-dependent"));
        QCOMPARE(desc4Chars[1], QString("air"));
        QCOMPARE(desc4Chars[14], QString("law"));
        QCOMPARE(desc3Chars[1], QString("air"));
        QCOMPARE(desc3Chars[16], QString("m-a"));
        QCOMPARE(desc2Chars[10], QString("fe"));
        QCOMPARE(desc1Char[13], QString("L"));
        QCOMPARE(desc1Char[15], QString("L"));
        QCOMPARE(desc1Char[11], QString("X"));

        // No text of the four lookup tables belongs to two bits.
        QHash<QString, int> owner;
        // desc1Char is left out, since its single letters repeat across bits; indexes 13 and 15
        // are both "L".
        for (const QStringList* t : {&descStrings, &desc4Chars, &desc3Chars, &desc2Chars}) {
            for (int bit = 0; bit < kDescriptorCount; ++bit) {
                const QString key = t->at(bit).toLower();
                // owner.value(key, bit) yields bit for a text not yet seen, so the check fails
                // only when the same lowercased text was already recorded for another bit. The
                // same text for one bit in several tables, like "air" at index 1, passes.
                QVERIFY2(owner.value(key, bit) == bit, qPrintable(key));
                owner.insert(key, bit);
            }
        }
    }

    // The rows expect only the first occurrence of each phrase to be shortened, matched regardless
    // of case, while text without a known phrase stays as it is.
    void getAbbrev_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("standard action") << "1 standard action" << "std act";
        QTest::newRow("round per level") << "1 round/level" << "1 Rd/level";
        QTest::newRow("inside 11 rounds") << "11 rounds" << "11 Rds";
        QTest::newRow("minutes") << "10 minutes/level" << "10 mins/level";
        QTest::newRow("first only") << "2 minutes and 3 minutes" << "2 mins and 3 minutes";
        QTest::newRow("upper instantaneous") << "INSTANTANEOUS" << "Instan";
        QTest::newRow("upper round") << "1 ROUND" << "1 Rd";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("untouched") << "Permanent" << "Permanent";
        QTest::newRow("chained") << "1 round; 1 minute" << "1 Rd; 1 min";
        QTest::newRow("text outside ASCII") << QStringLiteral("\u00E9 1 Round") << QStringLiteral("\u00E9 1 Rd");
        // The row expects LATIN SMALL LETTER LONG S to match as an 's'; as in the first row, the
        // leading "1 " goes along with the phrase.
        QTest::newRow("long s is an s") << QStringLiteral("1 \u017Ftandard action") << "std act";
        QTest::newRow("phrase at the very end") << "for 10 minute" << "for 10 min";
        // Missing its last letter, "standard action" does not match, so the text is unchanged.
        QTest::newRow("phrase cut short") << "1 standard actio" << "1 standard actio";
    }
    void getAbbrev()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(GetAbbrev(text), result);
    }

    // Shortening ASCII bytes in place gives GetAbbrev's text; text outside
    // ASCII is left alone for GetAbbrev.
    void abbreviateAscii_data() { getAbbrev_data(); }
    // Text is ASCII exactly when its UTF-8 byte count equals its UTF-16 length; the "é" row has 2
    // bytes for 1 character. For ASCII text, AbbreviateAscii must return true and leave
    // GetAbbrev's result in the bytes; otherwise it must return false and leave the bytes as they
    // were.
    void abbreviateAscii()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        const QByteArray utf8 = text.toUtf8();
        AsciiText bytes(utf8.begin(), utf8.end());
        const bool ascii = utf8.size() == text.size();
        QCOMPARE(AbbreviateAscii(bytes), ascii);
        if (ascii)
            QCOMPARE(QString::fromLatin1(bytes.constData(), bytes.size()), result);
        else
            QCOMPARE(QByteArray(bytes.constData(), bytes.size()), utf8);
    }
};

ORVANE_TEST_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
