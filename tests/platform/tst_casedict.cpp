/*
 * Checks CaseDict, a dictionary whose string keys match regardless of case. The data-driven lookup
 * test stores one spelling, asks with another, and requires contains(), find(), value() and the
 * static fold() to agree on whether it matches. The other tests check three things: keys come back
 * in insertion order, re-inserting an equal key keeps its slot but takes the new value and
 * spelling, and removal leaves the other entries findable in order.
 */
#include "platform/CaseDict.h"

#include "OrvaneTestMain.h"

class TestCaseDict : public QObject
{
    Q_OBJECT

private slots:
    void lookup_ignoresCase_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::newRow("same") << "Fireball" << "Fireball" << true;
        QTest::newRow("lower") << "Fireball" << "fireball" << true;
        QTest::newRow("upper") << "Fireball" << "FIREBALL" << true;
        // U+1E9E, the capital sharp s, folds to ß, so this matches. The "no expansion to ss" row
        // shows that folding maps one code point to one; full folding would turn ß into "ss".
        QTest::newRow("capital sharp s folds") << QStringLiteral("Straße") << QStringLiteral("STRA\u1E9EE") << true;
        // Capital sigma and final sigma ς both fold to σ, so a sigma's place in the word does not
        // matter.
        QTest::newRow("final sigma folds") << QStringLiteral("\u03A3\u0391\u03A3") << QStringLiteral("\u03C3\u03B1\u03C2") << true;
        QTest::newRow("no expansion to ss") << QStringLiteral("Straße") << "STRASSE" << false;
        QTest::newRow("accented") << QStringLiteral("Éclair") << QStringLiteral("éCLAIR") << true;
        QTest::newRow("trailing blank differs") << "Fireball" << "Fireball " << false;
        QTest::newRow("empty key") << "" << "" << true;
        QTest::newRow("other") << "Fireball" << "Fire" << false;
        QTest::newRow("long s folds to s") << QStringLiteral("\u017Fpell") << "SPELL" << true;
        QTest::newRow("Kelvin sign folds to k") << QStringLiteral("\u212Aey") << "key" << true;
        // These are an upper and lower case pair outside the 16-bit range, held as surrogate
        // pairs, so folding has to work on whole code points, not on UTF-16 units.
        QTest::newRow("letters beyond 16 bits")
            << QStringLiteral("\U00010400 rune") << QStringLiteral("\U00010428 RUNE") << true;
        // An unpaired high surrogate is kept as it is, while the letter after it still folds.
        QTest::newRow("lone surrogate") << QString(QChar(0xD801)) + u'x' << QString(QChar(0xD801)) + u'X' << true;
        // U+10400 is the pair D801 DC00. A lone D801 followed by x shares only its first unit, so
        // it is a different key.
        QTest::newRow("lone surrogate is not a pair")
            << QString(QChar(0xD801)) + u'x' << QStringLiteral("\U00010400") << false;
    }
    void lookup_ignoresCase()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        QFETCH(bool, found);
        CaseDict<int> d;
        d.insert(stored, 7);
        QCOMPARE(d.contains(asked), found);
        QCOMPARE(d.find(asked) != nullptr, found);
        // With no match, value() gives the default passed in, here -1.
        QCOMPARE(d.value(asked, -1), found ? 7 : -1);
        // Keys are the same exactly when their case-folded forms are.
        QCOMPARE(CaseDict<int>::fold(stored) == CaseDict<int>::fold(asked), found);
    }

    void keys_keepInsertionOrder()
    {
        CaseDict<int> d;
        const QStringList names{"zeta", "Alpha", "mu", "beta", "Omega"};
        for (int i = 0; i < names.size(); ++i)
            d.insert(names[i], i);
        QCOMPARE(d.keys(), names);
        int i = 0;
        for (const auto& e : d) {
            QCOMPARE(e.key, names[i]);
            QCOMPARE(e.value, i);
            ++i;
        }
    }

    void reassign_keepsPositionTakesValueAndSpelling()
    {
        CaseDict<int> d;
        d.insert("abjuration", 1);
        d.insert("Conjuration", 2);
        d.insert("divination", 3);
        // This equals "Conjuration" once folded, so it replaces that entry in place: size stays 3,
        // the entry stays second, and keys() reports the new spelling.
        d.insert("CONJURATION", 20);
        QCOMPARE(d.size(), 3);
        QCOMPARE(d.keys(), (QStringList{"abjuration", "CONJURATION", "divination"}));
        QCOMPARE(d.value("conjuration"), 20);
    }

    void remove_keepsOrderOfOthersAndIndexes()
    {
        CaseDict<QString> d;
        for (const char* k : {"a", "b", "c", "d"})
            d.insert(k, QString(k).toUpper());
        QVERIFY(d.remove("B"));
        // The second removal finds nothing, whatever the case, and reports false.
        QVERIFY(!d.remove("b"));
        QCOMPARE(d.keys(), (QStringList{"a", "c", "d"}));
        // Entries after the removed one are still found, so lookup stays in step with the shifted
        // order.
        QCOMPARE(d.value("c"), QString("C"));
        QCOMPARE(d.value("D"), QString("D"));
        d.insert("b", "new");
        // A key inserted again after its removal goes to the end, not back to its old place.
        QCOMPARE(d.keys(), (QStringList{"a", "c", "d", "b"}));
        d.clear();
        QVERIFY(d.isEmpty());
        QVERIFY(!d.contains("a"));
    }
};

ORVANE_TEST_MAIN(TestCaseDict)
#include "tst_casedict.moc"
