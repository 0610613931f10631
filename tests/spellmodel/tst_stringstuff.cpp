/*
 * Data-driven QtTest checks of the StringStuff helpers and Utility::CopyArray. Each _data slot
 * builds named rows, and its partner slot fetches the columns by name and compares one call
 * against the expected value. The rows pin down edge cases such as empty text, an empty character
 * set and letter sets that match either case.
 */
#include "spellmodel/StringStuff.h"
#include "spellmodel/Utility.h"

#include "OrvaneTestMain.h"

using namespace StringStuff;

class TestStringStuff : public QObject
{
    Q_OBJECT

private slots:
    // The rows expect FindUntil to give the text before the first character from stops, or the
    // whole text when none occurs; for example, "Wiz3" with the digits as stops ends at '3' and
    // gives "Wiz".
    void findUntil_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stops");
        QTest::addColumn<QString>("result");
        QTest::newRow("school line") << "Evocation (Creation) [Fire]" << " ([" << "Evocation";
        QTest::newRow("no stop char") << "Evocation" << " ([" << "Evocation";
        QTest::newRow("stop first") << "(x)" << " ([" << "";
        QTest::newRow("empty set") << "a (b)" << "" << "a (b)";
        QTest::newRow("empty text") << "" << " ([" << "";
        // The stop set "c" matches the capital 'C' at the very start, so nothing comes before it
        // and the result is empty.
        QTest::newRow("letter set ignores case") << "Clr2" << "c" << "";
        QTest::newRow("digits") << "Wiz3" << "0123456789" << "Wiz";
    }
    void findUntil()
    {
        QFETCH(QString, text);
        QFETCH(QString, stops);
        QFETCH(QString, result);
        QCOMPARE(FindUntil(text, stops), result);
    }

    // Each row gives the result of stripping from the front and from the back separately; only
    // characters at the ends go, and inner ones stay, as the "inner kept" and "inner star" rows
    // show.
    void strip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("leading");
        QTest::addColumn<QString>("trailing");
        QTest::newRow("blanks and tab") << "  \tClose " << " \t" << "Close " << "  \tClose";
        QTest::newRow("blanks only") << "   " << " " << "" << "";
        QTest::newRow("empty set") << " a " << "" << " a " << " a ";
        QTest::newRow("empty text") << "" << " " << "" << "";
        QTest::newRow("inner kept") << " a b " << " " << "a b " << " a b";
        QTest::newRow("stars") << "**fire**" << "*" << "fire**" << "**fire";
        QTest::newRow("stars only") << "***" << "*" << "" << "";
        QTest::newRow("inner star") << "f*e" << "*" << "f*e" << "f*e";
        // With 'a' in the set, both 'a' and 'A' are removed: from the front "aA" goes, leaving
        // "bA", and from the back only the final "A" goes.
        QTest::newRow("letter set ignores case") << "aAbA" << "a" << "bA" << "aAb";
    }
    void strip()
    {
        QFETCH(QString, text);
        QFETCH(QString, set);
        QFETCH(QString, leading);
        QFETCH(QString, trailing);
        QCOMPARE(StripLeading(text, set), leading);
        QCOMPARE(StripTrailingChars(text, set), trailing);
    }

    // Expected positions are one-based, with 0 for no match or an empty set: in "Clr 2" the digit
    // is the fifth character, so 5.
    void findIndexOFChars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("position");
        QTest::newRow("level item") << "Clr 2" << "0123456789" << 5;
        QTest::newRow("first") << "2nd" << "0123456789" << 1;
        QTest::newRow("none") << "Clr" << "0123456789" << 0;
        QTest::newRow("empty set") << "Clr 2" << "" << 0;
        QTest::newRow("empty text") << "" << "0123456789" << 0;
        QTest::newRow("letter ignores case") << "xyZ" << "z" << 3;
    }
    void findIndexOFChars()
    {
        QFETCH(QString, text);
        QFETCH(QString, set);
        QFETCH(int, position);
        QCOMPARE(FindIndexOFChars(text, set), position);
    }

    void findIndexOfString_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        // Matching ignores case but compares whole strings, so "fireball" does not match "fire".
        QTest::newRow("case blind") << QStringList{"acid", "Fire"} << "fire" << 1;
        QTest::newRow("missing") << QStringList{"acid", "Fire"} << "cold" << -1;
        // An empty text is never found, even where the list holds an empty string.
        QTest::newRow("empty text") << QStringList{"acid", ""} << "" << -1;
        QTest::newRow("empty list") << QStringList{} << "acid" << -1;
        // With two case-blind matches, the earlier index is returned.
        QTest::newRow("first of two") << QStringList{"x", "Fire", "FIRE"} << "fire" << 1;
        QTest::newRow("whole text only") << QStringList{"fireball"} << "fire" << -1;
    }
    void findIndexOfString()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, text);
        QFETCH(int, index);
        QCOMPARE(FindIndexOfString(list, text), index);
    }

    // Checks that the copy and the original change independently, and that an empty list copies to
    // an empty list.
    void copyArray_isIndependent()
    {
        QCOMPARE(Utility::CopyArray({}), QStringList());
        QStringList original{"a", "b", "a"};
        QStringList copy = Utility::CopyArray(original);
        QCOMPARE(copy, original);
        copy.append("c");
        copy[0] = "z";
        original.removeAt(1);
        // The original lost "b" at index 1 while the copy kept it; the copy's own edits, "z" and
        // "c", do not reach the original.
        QCOMPARE(original, (QStringList{"a", "a"}));
        QCOMPARE(copy, (QStringList{"z", "b", "a", "c"}));
    }
};

ORVANE_TEST_MAIN(TestStringStuff)
#include "tst_stringstuff.moc"
