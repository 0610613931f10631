/*
 * Tests the spell record parser and the module's spell table. Each case builds ClassSpell records
 * from text blocks and checks the getters. In a block, the first line is the name and later lines
 * are "key: value" stat lines or description. Records either come from parse alone, or from file,
 * which also enters them into the shared table, so "As" references can find and copy from one
 * another; a record whose source is missing is queued as incomplete. That table and queue are
 * module state, so cleanup resets them after every test function, and tests that need a fresh
 * table part-way call ResetForTesting themselves.
 */
#include "platform/TextFileReader.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellModelState.h"

#include "OrvaneTestMain.h"

#include <QElapsedTimer>

#include <limits>

using namespace SpellListModule;

namespace {

// A record built from a block written as text, one line per "\n".
std::shared_ptr<ClassSpell> parse(const QString& block)
{
    // Splits on '\n' only, keeping empty parts, so an empty block gives one empty name line rather
    // than no lines; that is why file("") later files a spell under the empty name.
    return std::make_shared<ClassSpell>(block.split(u'\n'));
}

// Builds a record and files it in the spell table, as the loader does.
std::shared_ptr<ClassSpell> file(const QString& block)
{
    // The same shared pointer stays in the test's hands, so a record filed before its "As" source
    // can be watched completing once the source is filed.
    auto record = parse(block);
    // Filing a record whose "As" source is absent or incomplete also puts its name in
    // IncompleteSpells, as the "As" tests expect.
    detail::FileSpell(record);
    return record;
}

// Only the list matters here; the joined text GetOther returns is thrown away, so the "|"
// separator has no effect on the result.
QStringList other(const ClassSpell& s)
{
    QStringList lines;
    s.GetOther(lines, QStringLiteral("|"));
    return lines;
}

// Every statistic of a record in one text, for comparing whole records.
QString summary(const ClassSpell& s)
{
    // Joins every getter's result with '#', with the description joined by '|' and the whole class
    // list as GetCharClass(-1) gives it. Two records give the same text when every getter returns
    // the same thing, which lets a late-completed record be compared with one built after its
    // source.
    return QStringList{s.GetName(),        s.GetSchool(),       s.GetSubSchool(), s.GetDescriptors(),
                       s.GetAllLevels(","), s.GetComponents(),   s.GetCT(),        s.GetRange(false),
                       s.GetTarget(),      s.GetArea(),         s.GetEffect(),    s.GetDuration(),
                       s.GetST(),          s.GetSR(),           QString::number(s.GetXP()),
                       s.GetXPString(),    other(s).join("|"),  s.GetCharClass(-1)}
        .join(u'#');
}

// The class list read the slow way, straight from its rule: after each
// Level line, every class of the level table as the block up to that line
// leaves it (GetAllLevels), one entry each.
QStringList classListLineByLine(const QStringList& lines)
{
    // Reference result, deliberately quadratic: every Level line re-parses the whole block prefix
    // as a fresh record. Example: "Spell", "Level: Clr 1", "Level: Wiz 2" gives Clr after the
    // first Level line, then Clr and Wiz after the second, so Clr;Clr;Wiz.
    QStringList entries;
    for (qsizetype last = 1; last < lines.size(); ++last) {
        const QString& line = lines.at(last);
        // Keys match without regard to case, so "LVL:" counts as a Level line just as "Lvl:" does.
        if (!line.startsWith("Level:", Qt::CaseInsensitive) && !line.startsWith("Lvl:", Qt::CaseInsensitive))
            continue;
        // first(last + 1) keeps the lines up to and including this Level line, so the levels are
        // the ones the block has built at that point.
        const QString levels = ClassSpell(lines.first(last + 1)).GetAllLevels(",");
        // Needed because splitting an empty text gives one empty item, and left(-1) of it would
        // add an empty class entry for lines such as "Level: see text".
        if (levels.isEmpty())
            continue;
        // "Clr 2, Wiz 3": class names hold no blanks.
        for (const QString& item : levels.split(", "))
            entries.append(item.left(item.lastIndexOf(u' ')));
    }
    return entries;
}

// A class name of its own for each i below 26^3, made of letters only, since
// a digit ends a class name: "Caaa", "Caab" and so on.
QString className(int i)
{
    // Three base-26 letters after "C", with divisors 676, 26 and 1. For example, i = 30 gives 0, 1
    // and 4, so "Cabe", and i = 16 gives "Caaq". From 17576 on, the names repeat.
    QString name = QStringLiteral("C");
    for (int d = 26 * 26; d > 0; d /= 26)
        name += QChar(u'a' + (i / d) % 26);
    return name;
}

// Every class entered into a dictionary in turn.
QStringList enteredInTurn(const QStringList& entries)
{
    // Builds the expected key order by inserting into a real CaseDict. The test then holds
    // whatever order CaseDict keeps keys in, and however it treats a name entered again in another
    // case.
    CaseDict<int> d;
    for (const QString& cls : entries)
        d.insert(cls, 0);
    return d.keys();
}

} // namespace

// QtTest runs the private slots in declaration order, and a slot named X_data supplies the rows
// QFETCH reads in X.
class TestClassSpell : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function, so spells filed by one test can never satisfy
    // or hold up an "As" reference in the next.
    void cleanup() { ResetForTesting(); }

    // ---- Block lines and the key table -----------------------------------

    void statLines_followTheKeyTable_data()
    {
        // Each row has a single stat line, the query in the fields table that must show its value,
        // and the value expected.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("field"); // which query shows the value
        QTest::addColumn<QString>("value");
        QTest::newRow("Casting Time") << "Casting Time: 1 action" << "ct" << "1 action";
        QTest::newRow("CT alias, any case") << "ct: 1 action" << "ct" << "1 action";
        QTest::newRow("Range") << "Range: Close" << "range" << "Close";
        QTest::newRow("Rge") << "RGE: Close" << "range" << "Close";
        QTest::newRow("Target") << "Target: one creature" << "target" << "one creature";
        QTest::newRow("Targets") << "Targets: you" << "target" << "you";
        QTest::newRow("Duration") << "Duration: 1 hour" << "duration" << "1 hour";
        QTest::newRow("Dur") << "dur: 1 hour" << "duration" << "1 hour";
        QTest::newRow("Saving Throw") << "Saving Throw: Will negates" << "st" << "Will negates";
        QTest::newRow("ST") << "St: None" << "st" << "None";
        QTest::newRow("Spell Resistance") << "Spell Resistance: Yes" << "sr" << "Yes";
        QTest::newRow("SR") << "sr: No" << "sr" << "No";
        QTest::newRow("Effect") << "Effect: a wall" << "effect" << "a wall";
        QTest::newRow("Area") << "Area: 20-ft. radius" << "area" << "20-ft. radius";
        QTest::newRow("colons in value") << "Range: 1: 2: 3" << "range" << "1: 2: 3";
        // GetCT returns the abbreviated text, so "round" comes back as "Rd". The blank and tab
        // after the colon are gone, but the trailing blank survives.
        QTest::newRow("blank and tab stripped, trailing blank kept")
            << "Casting Time: \t1 round " << "ct" << "1 Rd ";
        // The key must match exactly; with a blank before the colon the line is description, and
        // Range stays empty.
        QTest::newRow("blank before colon is another key") << "Range : Close" << "range" << "";
        QTest::newRow("blank before key is another key") << " Range: Close" << "range" << "";
        QTest::newRow("School lower case") << "school: Abjuration" << "school" << "Abjuration";
        // Keys compare as text does without regard to case, also where a
        // letter outside ASCII is one of a key's letters.
        QTest::newRow("long s in a key") << QStringLiteral("\u017FT: None") << "st" << "None";
        QTest::newRow("long s in a longer key") << QStringLiteral("Ca\u017Fting Time: 1 hour") << "ct" << "1 hour";
        // An accented a does not fold to a plain a, so this line is not a Range line.
        QTest::newRow("accent makes another key") << QStringLiteral("R\u00E1nge: Close") << "range" << "";
        QTest::newRow("text outside ASCII kept") << QStringLiteral("Effect: \u00E9clair \U0001F525") << "effect"
                                                 << QStringLiteral("\u00E9clair \U0001F525");
        // A byte-order mark inside the value is not stripped as whitespace.
        QTest::newRow("byte-order mark in a value kept")
            << QStringLiteral("Range: \uFEFFClose") << "range" << QStringLiteral("\uFEFFClose");
    }
    void statLines_followTheKeyTable()
    {
        QFETCH(QString, line);
        QFETCH(QString, field);
        QFETCH(QString, value);
        // The "Spell" name line comes first, since the first line is always the name and never a
        // stat line.
        const auto s = parse("Spell\n" + line);
        // Range is read with GetRange(false), which gives the full text rather than the part
        // before a parenthesis.
        const QHash<QString, QString> fields{
            {"ct", s->GetCT()},         {"range", s->GetRange(false)}, {"target", s->GetTarget()},
            {"duration", s->GetDuration()}, {"st", s->GetST()},        {"sr", s->GetSR()},
            {"effect", s->GetEffect()}, {"area", s->GetArea()},        {"school", s->GetSchool()}};
        // QHash::value returns an empty string for a missing key. Without this check, a mistyped
        // field column would compare as "" and pass quietly on rows that expect an empty value.
        QVERIFY(fields.contains(field));
        QCOMPARE(fields.value(field), value);
    }

    void areaOrTarget_setsBoth_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Area or Target") << "Area or Target";
        QTest::newRow("Area or Targets") << "area or targets";
    }
    void areaOrTarget_setsBoth()
    {
        QFETCH(QString, key);
        // Both blanks after the colon are stripped, and the one value goes to both target and
        // area.
        const auto s = parse("Spell\n" + key + ":  one creature or 10-ft. cube");
        QCOMPARE(s->GetTarget(), "one creature or 10-ft. cube");
        QCOMPARE(s->GetArea(), "one creature or 10-ft. cube");
    }

    void blockLines_nameAndDescription()
    {
        const auto s = parse("Spell: Greater\n"
                             "School: Evocation\n"
                             "  indented text\n"
                             "\n"
                             "# not a comment\n"
                             "Range: Long\n"
                             "last line");
        // Description lines include indented, empty and "#"-led lines; none of them is a comment
        // or a stat line.
        QCOMPARE(s->GetName(), "Spell: Greater"); // a colon in the name line is part of the name
        QCOMPARE(s->GetSchool(), "Evocation");
        QCOMPARE(other(*s), (QStringList{"  indented text", "", "# not a comment", "last line"}));
        // The "stale" entry shows GetSpellLines replaces the list instead of appending to it. The
        // seven lines returned are the raw block, name line included.
        QStringList lines{"stale"};
        s->GetSpellLines(lines);
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.first(), "Spell: Greater");
    }

    // A stat line whose key is not in the key table is description text,
    // kept exactly as written, in block order.
    void unknownKey_keptAsDescription_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("material component") << "Material Component: a pinch of sulfur";
        QTest::newRow("blank before colon") << "School : Abjuration";
        QTest::newRow("leading colon") << ": starts with a colon";
        QTest::newRow("hash with colon") << "# note: keep me";
        QTest::newRow("indented key") << "  Focus: a jade circlet";
    }
    void unknownKey_keptAsDescription()
    {
        QFETCH(QString, line);
        // Wrapping the line between description lines and a real stat line shows block order is
        // kept, and parsing goes on after the unknown key.
        const auto s = parse("Spell\nfirst\n" + line + "\nSchool: Abjuration\nlast");
        QCOMPARE(other(*s), (QStringList{"first", line, "last"}));
        QCOMPARE(s->GetSchool(), "Abjuration");
    }

    void noLines_giveEmptyRecord()
    {
        // The braces pass an empty line list. The flag string still has one '-' per descriptor, 19
        // in all, and a record without an "As" line counts as complete.
        ClassSpell empty{QStringList{}};
        QCOMPARE(empty.GetName(), "");
        QCOMPARE(empty.GetAllLevels(","), "");
        QCOMPARE(empty.GetComponents(), "");
        QCOMPARE(empty.GetDescFlags(), QString(19, u'-'));
        QVERIFY(empty.Complete());
    }

    void laterLines_replaceEarlierOnes()
    {
        // A later School line replaces school, sub-school and descriptors together, so the earlier
        // Creation and Fire do not survive. Range is simply overwritten.
        const auto s = parse("Spell\n"
                             "School: Conjuration (Creation) [Fire]\n"
                             "Range: Close\n"
                             "School: Evocation\n"
                             "Range: Long");
        QCOMPARE(s->GetSchool(), "Evocation");
        QCOMPARE(s->GetSubSchool(), "");
        QCOMPARE(s->GetDescriptors(), "");
        QCOMPARE(s->GetRange(false), "Long");
    }

    // ---- School line ------------------------------------------------------

    void schoolLine_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("school");
        QTest::addColumn<QString>("subschool");
        QTest::addColumn<QString>("descriptors");
        // Descriptors come back joined with ',' and with no blanks, whatever spacing the brackets
        // held.
        QTest::newRow("full") << " Evocation (Creation) [Fire, Good]" << "Evocation" << "Creation" << "Fire,Good";
        QTest::newRow("sub-school only") << " Conjuration (Teleportation)" << "Conjuration" << "Teleportation"
                                         << "";
        QTest::newRow("bracket right after word") << " Evocation[Fire]" << "Evocation" << "" << "Fire";
        QTest::newRow("blanks in brackets") << " Evocation [ Fire ,Good ]" << "Evocation" << "" << "Fire,Good";
        QTest::newRow("tab before school") << "\t Illusion (Glamer)" << "Illusion" << "Glamer" << "";
        // Blanks inside the parentheses are kept, while bracket pieces are trimmed, as the row
        // before shows.
        QTest::newRow("inner blanks of sub-school kept") << " Illusion ( Shadow )" << "Illusion" << " Shadow "
                                                         << "";
        // A missing closing mark still takes the text up to the end of the value.
        QTest::newRow("unclosed parenthesis") << " Illusion (Shadow" << "Illusion" << "Shadow" << "";
        QTest::newRow("unclosed bracket") << " Evocation [Fire, Cold" << "Evocation" << "" << "Fire,Cold";
        QTest::newRow("empty brackets") << " Evocation []" << "Evocation" << "" << "";
        QTest::newRow("empty piece kept") << " Evocation [Fire,,Cold]" << "Evocation" << "" << "Fire,,Cold";
        QTest::newRow("only the first parentheses") << " Evocation (a) (b)" << "Evocation" << "a" << "";
        // Each row's value follows "School:" with no blank added, so leading blanks and tabs come
        // from the value column itself.
        QTest::newRow("empty value") << "" << "" << "" << "";
    }
    void schoolLine()
    {
        QFETCH(QString, value);
        QFETCH(QString, school);
        QFETCH(QString, subschool);
        QFETCH(QString, descriptors);
        const auto s = parse("Spell\nSchool:" + value);
        QCOMPARE(s->GetSchool(), school);
        QCOMPARE(s->GetSubSchool(), subschool);
        QCOMPARE(s->GetDescriptors(), descriptors);
    }

    // ---- Level lines ------------------------------------------------------

    void levelLine_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("levels");      // GetAllLevels(",")
        QTest::addColumn<QString>("charClasses"); // GetCharClass(-1)
        // A slashed group gives each class the group's level. GetAllLevels writes each class with
        // its level, and GetCharClass(-1) joins the entries with ';'.
        QTest::newRow("two classes") << "Level: Clr 2, Sor/Wiz 3" << "Clr 2, Sor 3, Wiz 3" << "Clr;Sor;Wiz";
        QTest::newRow("long form") << "Level: Cleric 4" << "Clr 4" << "Clr";
        QTest::newRow("blanks around slash") << "Lvl: Sor / Wiz 3" << "Sor 3, Wiz 3" << "Sor;Wiz";
        // Short forms are not recased; only a long form such as "Cleric" is mapped to its short
        // form.
        QTest::newRow("short form kept as written") << "Level: clr 2" << "clr 2" << "clr";
        QTest::newRow("text after number") << "Level: Drd 3(see text)" << "Drd 3" << "Drd";
        // A group with no digit gets level 0.
        QTest::newRow("slash without digit") << "Level: Sor/Wiz" << "Sor 0, Wiz 0" << "Sor;Wiz";
        // The second line raises Clr to 3 in the level table but adds a second Clr entry to the
        // class list: Clr from line one, then Clr and Drd from line two.
        QTest::newRow("classes accumulate over lines")
            << "Level: Clr 2\nLvl: Clr 3, Drd 3" << "Clr 3, Drd 3" << "Clr;Clr;Drd";
        // Every class of a slashed group gets the level.
        QTest::newRow("three classes with slashes") << "Level: Clr/Drd/Pal 1" << "Clr 1, Drd 1, Pal 1"
                                                    << "Clr;Drd;Pal";
        QTest::newRow("long forms with slashes") << "Level: Cleric/Druid/Paladin 2" << "Clr 2, Drd 2, Pal 2"
                                                 << "Clr;Drd;Pal";
        // An item without a class adds nothing.
        QTest::newRow("see text") << "Level: see text" << "" << "";
        QTest::newRow("empty value") << "Level:" << "" << "";
        QTest::newRow("empty items") << "Level: Clr 1,, ,Wiz 2," << "Clr 1, Wiz 2" << "Clr;Wiz";
        QTest::newRow("number without class") << "Level: 3" << "" << "";
        QTest::newRow("empty class around slash") << "Level: /Wiz 3, Sor/ 2" << "Wiz 3, Sor 2" << "Wiz;Sor";
        // Level numbers saturate instead of overflowing.
        QTest::newRow("huge level") << "Level: Wiz 99999999999999999999" << "Wiz 2147483647" << "Wiz";
    }
    void levelLine()
    {
        QFETCH(QString, lines);
        QFETCH(QString, levels);
        QFETCH(QString, charClasses);
        // Rows may hold several lines, so the "Spell" name line is put in front of the whole
        // value.
        const auto s = parse("Spell\n" + lines);
        QCOMPARE(s->GetAllLevels(","), levels);
        QCOMPARE(s->GetCharClass(-1), charClasses);
        // The empty class name never matches, even on records with no classes, and GetLevel
        // reports an unknown class as -1.
        QVERIFY(!s->HasClass(""));
        QCOMPARE(s->GetLevel(""), -1);
    }

    void levelLookups()
    {
        const auto s = parse("Spell\nLevel: Clr 2, Sor/Wiz 3");
        // Lookups ignore case in both directions: "clr" finds "Clr", and later "Clr" finds a class
        // written "clr".
        QCOMPARE(s->GetLevel("clr"), 2);
        QCOMPARE(s->GetLevel("WIZ"), 3);
        QCOMPARE(s->GetLevel("Drd"), -1);
        // "None" has no level, yet HasClass("None") is true in any case, even on a record with no
        // Level line.
        QCOMPARE(s->GetLevel("None"), -1);
        QCOMPARE(s->GetLevel("none"), -1);
        QVERIFY(s->HasClass("sor"));
        QVERIFY(s->HasClass("NONE"));
        QVERIFY(!s->HasClass("Drd"));
        QVERIFY(parse("Spell")->HasClass("None"));

        const auto lower = parse("Spell\nLevel: clr 2");
        QCOMPARE(lower->GetLevel("Clr"), 2);
        QVERIFY(lower->HasClass("CLR"));
    }

    void allLevels_cutsTwoCharacters_data()
    {
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QString>("result");
        // The results fit joining each item with the separator plus a blank and then cutting the
        // last two characters. With an empty separator that yields "Clr 2 Wiz 3 ", and the cut
        // leaves "Clr 2 Wiz ".
        QTest::newRow("comma") << "," << "Clr 2, Wiz 3";
        QTest::newRow("slash") << "/" << "Clr 2/ Wiz 3";
        QTest::newRow("empty separator") << "" << "Clr 2 Wiz ";
    }
    void allLevels_cutsTwoCharacters()
    {
        QFETCH(QString, sep);
        QFETCH(QString, result);
        QCOMPARE(parse("Spell\nLevel: Clr 2, Wiz 3")->GetAllLevels(sep), result);
        // With one class, "Clr 2, " loses its trailing ", " and leaves the item alone.
        QCOMPARE(parse("Spell\nLevel: Clr 2")->GetAllLevels(","), "Clr 2");
    }

    void charClassList_indexes()
    {
        const auto s = parse("Spell\nLevel: Clr 2\nLevel: Wiz 3");
        QCOMPARE(s->GetCharClassCount(), 3); // Clr, then Clr and Wiz
        QCOMPARE(s->GetCharClass(0), "Clr");
        QCOMPARE(s->GetCharClass(2), "Wiz");
        QCOMPARE(s->GetCharClass(-1), "Clr;Clr;Wiz");
        // Any index outside the list gives the empty text.
        for (int i : {3, 100, -2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
            QCOMPARE(s->GetCharClass(i), "");

        // The dictionary is filled rather than replaced. The existing "clr" key is matched without
        // regard to case and set to 0, so there are two keys and not three, and every class gets
        // the value 0.
        CaseDict<int> registry;
        registry.insert("clr", 7);
        s->GetCharClassesByDict(registry);
        QCOMPARE(registry.size(), 2);
        QCOMPARE(registry.value("Clr"), 0);
        QCOMPARE(registry.value("wiz"), 0);
    }

    // The entries are those a direct reading of each Level line gives,
    // or, where a row writes them out, exactly those.
    void classList_isEveryClassAfterEveryLevelLine_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("written"); // the entries joined with ";"
        QTest::newRow("no Level line") << "Range: Touch" << QString();
        QTest::newRow("one line") << "Level: Clr 2, Sor/Wiz 3" << QString();
        QTest::newRow("a new class on each line") << "Level: Clr 1\nLevel: Wiz 2\nLvl: Drd 3" << QString();
        QTest::newRow("a class named again later") << "Level: Clr 1, Wiz 1\nLevel: Drd 2\nLevel: Clr 4" << QString();
        QTest::newRow("respelled on a later line")
            << "Level: clr 1, Wiz 1\nLevel: Drd 2\nLevel: CLR 3\nLevel: Pal 1" << QString();
        QTest::newRow("respelled twice on one line")
            << "Level: clr 1\nLevel: Clr 2, CLR 3, cLr 4\nLevel: Wiz 1" << QString();
        QTest::newRow("respelled and back")
            << "Level: clr 1\nLevel: Clr 1, clr 2\nLevel: Wiz 1\nLevel: CLR 5" << QString();
        QTest::newRow("new, then respelled on its own line")
            << "Level: Wiz 1\nLevel: clr 1, Clr 2\nLevel: Drd 1" << QString();
        QTest::newRow("long form, then short form") << "Level: Cleric 1\nLevel: clr 2\nLevel: Druid 3" << QString();
        QTest::newRow("lines without a class between")
            << "Level: see text\nLevel: Clr 1\nLevel:\nLevel: Wiz 2" << QString();
        QTest::newRow("among other lines")
            << "Level: Clr 1\nRange: Touch\nLevel: Wiz 2\nA line.\nLvl: clr 3" << QString();

        // More classes than a record walks through one by one.
        QStringList many;
        // Thirty distinct names, Caaa to Cabd, on one line. Later lines add Cabe, respell two
        // names in other cases and name Caad again, and the expected list comes from the reference
        // reading.
        for (int i = 0; i < 30; ++i)
            many.append(className(i) + " 1");
        QTest::newRow("many classes, some respelled")
            << "Level: " + many.join(", ") + "\nLevel: " + className(3).toUpper() + " 2, " + className(30) + " 1\nLevel: "
                   + className(5).toLower() + " 3, " + className(29).toUpper() + " 1\nLevel: " + className(3) + " 4"
            << QString();

        // Seventeen classes on one line, then a line naming the seventeenth.
        const QString seventeen = "Level: Caaa 1, Caab 1, Caac 1, Caad 1, Caae 1, Caaf 1, Caag 1, Caah 1, Caai 1, Caaj 1, "
                                  "Caak 1, Caal 1, Caam 1, Caan 1, Caao 1, Caap 1, Caaq 1\n";
        // The first sixteen class names, each followed by ';', ready to be placed in front of
        // further entries.
        const QString sixteen = "Caaa;Caab;Caac;Caad;Caae;Caaf;Caag;Caah;Caai;Caaj;Caak;Caal;Caam;Caan;Caao;Caap;";
        // Line two's entries are line one's 17 classes in the same order, with no duplicate added
        // for Caaq.
        QTest::newRow("seventeen classes, then the seventeenth again")
            << seventeen + "Level: Caaq 2" << sixteen + "Caaq;" + sixteen + "Caaq";
        // The respelled name replaces the spelling of that entry where it stands, and the later
        // entries are unchanged.
        QTest::newRow("seventeen classes, then the seventeenth respelled")
            << seventeen + "Level: CAAQ 2" << sixteen + "Caaq;" + sixteen + "CAAQ";
        // Line two gives 18 entries: Caaq, then caaa with its new spelling, then Caab to Caap,
        // then Caaq again and the new Cbaa last.
        QTest::newRow("seventeen classes, then the first and a new one")
            << seventeen + "Level: caaa 2, Cbaa 1" << sixteen + "Caaq;caaa;" + sixteen.mid(5) + "Caaq;Cbaa";
    }
    void classList_isEveryClassAfterEveryLevelLine()
    {
        QFETCH(QString, lines);
        QFETCH(QString, written);
        const QStringList block = ("Spell\n" + lines).split(u'\n');
        // Rows with a written column give the exact entries; all the others are checked against
        // the line-by-line reference.
        const QStringList expected = written.isEmpty() ? classListLineByLine(block) : written.split(u';');

        // As parsed, and once more after completing an "As" reference that
        // the block's last line waits for (the block is parsed again).
        const auto record = file(block.join(u'\n'));
        // Renamed so it is filed apart from record. Its last line waits for Later, so completing
        // re-parses a block whose class list was already built once.
        const auto waiting = file(block.join(u'\n').replace("Spell\n", "Waiting\n") + "\nAs: Later");
        // Filing the source lets the waiting record complete on its next Complete call.
        file("Later\nRange: Touch");
        QVERIFY(waiting->Complete());
        for (const auto& s : {record, waiting}) {
            // Checks the count, every index, the joined form and indexes just outside both ends,
            // for both records alike.
            QCOMPARE(s->GetCharClassCount(), int(expected.size()));
            for (int i = 0; i < expected.size(); ++i)
                QCOMPARE(s->GetCharClass(i), expected.at(i));
            QCOMPARE(s->GetCharClass(-1), expected.join(u';'));
            for (int i : {-2, int(expected.size()), int(expected.size()) + 1})
                QCOMPARE(s->GetCharClass(i), "");

            CaseDict<int> d;
            s->GetCharClassesByDict(d);
            // The dictionary must hold the classes in the order a CaseDict gives when they are
            // entered one by one.
            QCOMPARE(d.keys(), enteredInTurn(expected));
        }
    }

    // A block may hold any number of Level lines: each one adds an entry
    // for every class so far, yet the record takes room and time in
    // proportion to its lines. Kept as a list of entries, these 12,000 lines
    // took 1.7 GB and eleven seconds.
    void classList_manyLevelLines_costsInProportionToTheLines()
    {
        // Line i adds className(i), so line j holds classes 0 to j: 72,006,000 entries in all from
        // 12,000 lines.
        constexpr int kLines = 12000;
        QStringList block{"Spell"};
        for (int i = 0; i < kLines; ++i)
            block.append("Level: " + className(i) + " 1");

        // The clock covers both parsing and filling the dictionary.
        QElapsedTimer clock;
        clock.start();
        const ClassSpell s(block);
        CaseDict<int> d;
        s.GetCharClassesByDict(d);
        const qint64 elapsed = clock.elapsed();

        // Line j (from 0) adds the classes 0 to j.
        const qint64 entries = qint64(kLines) * (kLines + 1) / 2;
        QCOMPARE(qint64(s.GetCharClassCount()), entries);
        // Samples the first three lines, one in the middle and the last. For line j, its entries
        // start at j(j+1)/2, and offset k within the line is className(k).
        for (int j : {0, 1, 2, 4567, kLines - 1}) {
            const qint64 first = qint64(j) * (j + 1) / 2;
            QCOMPARE(s.GetCharClass(int(first)), className(0));
            QCOMPARE(s.GetCharClass(int(first + j / 2)), className(j / 2));
            QCOMPARE(s.GetCharClass(int(first + j)), className(j));
        }
        // One past the last entry is already outside the list.
        QCOMPARE(s.GetCharClass(int(entries)), "");
        // Each class appears once in the dictionary, and the last key is the class first seen on
        // the last line.
        QCOMPARE(d.size(), kLines);
        QCOMPARE(d.keys().constLast(), className(kLines - 1));
        // The limit leaves room for slow machines but not for building tens of millions of
        // entries.
        QVERIFY2(elapsed < 3000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    // ---- Components -------------------------------------------------------

    void components_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("components");
        // Output order is always V, S, M, F/DF, XP, and focus with divine focus is written as the
        // single F/DF.
        QTest::newRow("everything") << " V, S, M, F/DF, XP" << "V,S,M,F/DF,XP";
        QTest::newRow("typical divine") << " V, S, DF" << "V,S,DF";
        QTest::newRow("focus then divine focus") << " F/DF" << "F/DF";
        QTest::newRow("divine focus then focus") << " DF/F" << "F/DF";
        // Tokens match without regard to case and come back upper case. Here "m/df" is M and DF,
        // since neither half of the slash is F.
        QTest::newRow("lower case") << " v, s, m/df" << "V,S,M,DF";
        QTest::newRow("focus alone") << " V, F" << "V,F";
        QTest::newRow("nothing") << "" << "";
        QTest::newRow("blanks only") << "  " << "";
        // Text in parentheses describes the material, it names no component.
        QTest::newRow("feather is no focus") << " V, S, M (a feather)" << "V,S,M";
        QTest::newRow("gem is no XP, V or S") << " M (an expensive gem)" << "M";
        QTest::newRow("nested parentheses") << " M (a bag (silver) with XP), F" << "M,F";
        QTest::newRow("unclosed parenthesis") << " V, M (a feather, S" << "V,M";
        // Only whole tokens count, so "Verbal" is not V.
        QTest::newRow("tokens are whole words") << " Verbal, Somatic" << "";
        QTest::newRow("XP token") << " V, S, XP" << "V,S,XP";
        QTest::newRow("tab separated") << "\tV\tS" << "V,S";
        // A component may end its sentence or clause.
        QTest::newRow("full stop after last") << " V, S, M." << "V,S,M";
        QTest::newRow("semicolon after focus") << " F; see text" << "F";
        QTest::newRow("colon after divine focus") << " V, DF: a holy symbol" << "V,DF";
        QTest::newRow("semicolons between") << " V; S; XP." << "V,S,XP";
        QTest::newRow("slash pair then full stop") << " V, F/DF." << "V,F/DF";
        QTest::newRow("punctuation alone is no component") << " V . ; :" << "V";
        // Only one mark is cut, so "M." remains and is no component.
        QTest::newRow("only one mark is cut") << " V, M.." << "V";
        // The long s matches 's' without regard to case, like the key lookup.
        QTest::newRow("long s is an s") << QStringLiteral(" \u017F, v") << "V,S";
        QTest::newRow("accented letter is no component") << QStringLiteral(" V, \u00C9") << "V";
    }
    void components()
    {
        QFETCH(QString, value);
        QFETCH(QString, components);
        const auto s = parse("Spell\nComponents:" + value);
        QCOMPARE(s->GetComponents(), components);
        // Splitting an empty text would give one empty part, so the empty case is handled apart.
        const QStringList parts = components.isEmpty() ? QStringList() : components.split(u',');
        // F/DF stands for both focus flags at once.
        const bool both = parts.contains("F/DF");
        // Indexes 0 to 5 are V, S, M, F, DF and XP in turn; any other index is false.
        QCOMPARE(s->HasComponent(0), parts.contains("V"));
        QCOMPARE(s->HasComponent(1), parts.contains("S"));
        QCOMPARE(s->HasComponent(2), parts.contains("M"));
        QCOMPARE(s->HasComponent(3), both || parts.contains("F"));
        QCOMPARE(s->HasComponent(4), both || parts.contains("DF"));
        QCOMPARE(s->HasComponent(5), parts.contains("XP"));
        QVERIFY(!s->HasComponent(6));
        QVERIFY(!s->HasComponent(-1));
    }

    void components_secondLineResetsAllFlags()
    {
        // The second Components line replaces every flag from the first, so only S is left.
        const auto s = parse("Spell\nComp: V, S, M, F, DF, XP\nComponents: S");
        QCOMPARE(s->GetComponents(), "S");
    }

    // ---- XP cost ----------------------------------------------------------

    void xpCost_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("xp");
        QTest::newRow("plain") << " 500 XP" << 500;
        QTest::newRow("tab first") << "\t250" << 250;
        // The digit-group comma is skipped, so "1,000" is read as 1000.
        QTest::newRow("digit groups") << " 1,000 XP" << 1000;
        // Reading stops at the decimal point, so the fraction is dropped.
        QTest::newRow("decimal point") << " 2.5" << 2;
        QTest::newRow("no number") << " see text" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("huge saturates") << " 99999999999999999999" << std::numeric_limits<int>::max();
    }
    void xpCost()
    {
        QFETCH(QString, value);
        QFETCH(int, xp);
        // The value follows "XP Cost:" with no blank added, so GetXPString must keep the row's
        // leading blank or tab exactly.
        const auto s = parse("Spell\nXP Cost:" + value);
        QCOMPARE(s->GetXP(), xp);
        QCOMPARE(s->GetXPString(), value); // exactly as written after the colon
        QVERIFY(!s->HasComponent(5));      // the line does not set the XP component
    }

    // ---- Ranges, abbreviations, descriptors -------------------------------

    void rangeForms()
    {
        const auto close = parse("Spell\nRange: Close (25 ft. + 5 ft./2 levels)");
        // The short form is cut at the opening parenthesis, keeping the blank before it; a range
        // with no parenthesis comes back whole.
        QCOMPARE(close->GetRange(true), "Close ");
        QCOMPARE(close->GetRange(false), "Close (25 ft. + 5 ft./2 levels)");
        QCOMPARE(parse("Spell\nRange: Touch")->GetRange(true), "Touch");
    }

    // The undecoded texts decode to what the queries return, ASCII or not.
    void statText_decodesToTheQueriesText_data()
    {
        QTest::addColumn<QString>("block");
        QTest::newRow("every stat") << "Spell\nSchool: Conjuration (Creation) [Fire]\nCasting Time: 1 standard action\n"
                                      "Range: Close (25 ft.)\nTarget: one creature\nArea: 10-ft. cube\n"
                                      "Effect: ray\nDuration: 1 minute/level\nSaving Throw: Will negates\n"
                                      "Spell Resistance: Yes";
        QTest::newRow("none") << "Spell\nSome description.";
        QTest::newRow("outside ASCII") << QString::fromUtf8("Spell\nSchool: \u00C9vocation (\u017Fcrying)\n"
                                                            "CT: 1 \u017Ftandard action\nRange: 30 m\u00E8tres\n"
                                                            "Area or Target: \u00E9t\u00E9\nDuration: In\u017Ftantaneous\n"
                                                            "ST: \u00E9\nSR: \uFEFFYes");
    }
    void statText_decodesToTheQueriesText()
    {
        QFETCH(QString, block);
        const auto s = parse(block);
        using Stat = ClassSpell::Stat;
        // StatText gives each statistic undecoded, and TextFileReader::lineText decodes it for
        // comparison.
        auto text = [&](Stat stat) { return TextFileReader::lineText(s->StatText(stat)); };
        QCOMPARE(text(Stat::School), s->GetSchool());
        QCOMPARE(text(Stat::SubSchool), s->GetSubSchool());
        // Casting time and duration getters return abbreviated text, so the decoded text is
        // abbreviated the same way before comparing.
        QCOMPARE(GetAbbrev(text(Stat::CastingTime)), s->GetCT());
        QCOMPARE(text(Stat::Range), s->GetRange(false));
        QCOMPARE(GetAbbrev(text(Stat::Duration)), s->GetDuration());
        QCOMPARE(text(Stat::SavingThrow), s->GetST());
        QCOMPARE(text(Stat::SpellResistance), s->GetSR());
        QCOMPARE(text(Stat::Target), s->GetTarget());
        QCOMPARE(text(Stat::Area), s->GetArea());
        QCOMPARE(text(Stat::Effect), s->GetEffect());
        // A statistic has undecoded text exactly when it has decoded text, so no decoding turns
        // something into nothing.
        for (Stat stat : {Stat::School, Stat::SubSchool, Stat::CastingTime, Stat::Range, Stat::Duration,
                          Stat::SavingThrow, Stat::SpellResistance, Stat::Target, Stat::Area, Stat::Effect})
            QCOMPARE(s->StatText(stat).isEmpty(), text(stat).isEmpty());
    }

    void castingTimeAndDuration_areAbbreviated()
    {
        const auto s = parse("Spell\nCasting Time: 1 standard action\nDuration: 10 minutes/level");
        // "standard action" comes back as "std act", and "minutes" in the duration as "mins".
        QCOMPARE(s->GetCT(), "std act");
        QCOMPARE(s->GetDuration(), "10 mins/level");
    }

    void flagForDesc_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("bit");
        // Every name and longer abbreviation is found without regard to case, and the result is
        // the descriptor's bit.
        QTest::newRow("fire") << "fire" << 10;
        QTest::newRow("Fire") << "Fire" << 10;
        QTest::newRow("fir") << "fir" << 10;
        QTest::newRow("fe") << "fe" << 10;
        // A one-letter code is not accepted as a name; "f" gives -1, the same as an unknown word
        // or an empty one.
        QTest::newRow("one-letter code") << "f" << -1;
        QTest::newRow("acid") << "ACID" << 0;
        QTest::newRow("water") << "watr" << 18;
        QTest::newRow("lawful") << "Law" << 14;
        QTest::newRow("mind-affecting") << "m-a" << 16;
        QTest::newRow("unknown") << "shadow" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void flagForDesc()
    {
        QFETCH(QString, word);
        QFETCH(int, bit);
        QCOMPARE(parse("Spell")->FlagForDesc(word), bit);
    }

    void descStringForConst_stylesAndBounds()
    {
        const auto s = parse("Spell");
        // Styles 0 to 4 give the full, three-letter, four-letter, two-letter and one-letter forms.
        QCOMPARE(s->DescStringForConst(16, 0), "mind-affecting");
        QCOMPARE(s->DescStringForConst(16, 1), "m-a");
        QCOMPARE(s->DescStringForConst(16, 2), "mind");
        QCOMPARE(s->DescStringForConst(16, 3), "ma");
        QCOMPARE(s->DescStringForConst(16, 4), "M");
        // A style or bit outside 0..4 and 0..18 gives the empty text.
        QCOMPARE(s->DescStringForConst(0, 5), "");
        QCOMPARE(s->DescStringForConst(19, 0), "");
        QCOMPARE(s->DescStringForConst(-1, 0), "");
        QCOMPARE(s->DescStringForConst(0, -1), "");
    }

    void descFlags_data()
    {
        QTest::addColumn<QString>("school");
        QTest::addColumn<QString>("flags");
        // The flag string has one place per bit, holding that descriptor's one-letter code: fire
        // is bit 10 'f', good is bit 12 'G'.
        QTest::newRow("fire and good") << "Evocation [Fire, Good]" << "----------f-G------";
        QTest::newRow("none") << "Evocation" << "-------------------";
        // An unknown word such as "Gloom" sets no flag, while evil sets bit 8 to 'V'.
        QTest::newRow("unknown word and evil") << "Necromancy [Gloom, Evil]" << "--------V----------";
        // Language-dependent (bit 13) and light (bit 15) share the code 'L', so only the position
        // tells them apart.
        QTest::newRow("two L codes") << "Illusion [language-dependent, light]" << "-------------L-L---";
        // The same descriptor named three ways still sets only one flag.
        QTest::newRow("repeated and abbreviated") << "Evocation [fe, Fire, fir]" << "----------f--------";
    }
    void descFlags()
    {
        QFETCH(QString, school);
        QFETCH(QString, flags);
        QCOMPARE(parse("Spell\nSchool: " + school)->GetDescFlags(), flags);
    }

    // Every form of every descriptor: the lookup by name and abbreviation,
    // each abbreviation style, and the descriptor's place in the flag string.
    void descriptorTable_everyForm_data()
    {
        QTest::addColumn<int>("bit");
        QTest::addColumn<QStringList>("forms"); // full, four, three, two letters, one letter
        // Rows are in bit order, and the columns are full, four-letter, three-letter, two-letter
        // and one-letter forms.
        const QList<QStringList> table{
            {"acid", "acid", "acd", "ac", "A"},
            {"air", "air", "air", "ai", "a"},
            {"chaotic", "chao", "cha", "ch", "C"},
            {"cold", "cold", "cld", "cd", "c"},
            {"darkness", "dark", "drk", "dk", "D"},
            {"death", "deat", "dth", "dh", "d"},
            {"earth", "eart", "ear", "ea", "E"},
            {"electricity", "elec", "ele", "el", "e"},
            {"evil", "evil", "evl", "ev", "V"},
            {"fear", "fear", "fer", "fr", "F"},
            {"fire", "fire", "fir", "fe", "f"},
            {"force", "frce", "frc", "fc", "X"},
            {"good", "good", "god", "gd", "G"},
            {"language-dependent", "lang", "l-d", "ld", "L"},
            {"lawful", "law", "law", "lw", "l"},
            {"light", "lght", "lgh", "lg", "L"},
            {"mind-affecting", "mind", "m-a", "ma", "M"},
            {"sonic", "sonc", "snc", "sc", "S"},
            {"water", "watr", "wtr", "wt", "W"},
        };
        // Ties the table to the descriptor count, so a descriptor added without a row here makes
        // this test fail.
        QCOMPARE(table.size(), kDescriptorCount);
        for (int bit = 0; bit < table.size(); ++bit)
            QTest::addRow("%d %s", bit, qPrintable(table.at(bit).first())) << bit << table.at(bit);
    }
    void descriptorTable_everyForm()
    {
        QFETCH(int, bit);
        QFETCH(QStringList, forms);
        const auto s = parse("Spell");
        // Styles 0..4 are full, three-letter, four-letter, two-letter, one-letter.
        QCOMPARE(s->DescStringForConst(bit, 0), forms[0]);
        QCOMPARE(s->DescStringForConst(bit, 1), forms[2]);
        QCOMPARE(s->DescStringForConst(bit, 2), forms[1]);
        QCOMPARE(s->DescStringForConst(bit, 3), forms[3]);
        QCOMPARE(s->DescStringForConst(bit, 4), forms[4]);
        // Only forms 0 to 3 must parse back, in either case; the one-letter form is left out,
        // since FlagForDesc rejects it.
        for (int form = 0; form < 4; ++form) {
            QCOMPARE(s->FlagForDesc(forms[form]), bit);
            QCOMPARE(s->FlagForDesc(forms[form].toUpper()), bit);
        }
        // The expected flag string has dashes everywhere except this bit's place, which holds its
        // one-letter code.
        QString flags(kDescriptorCount, u'-');
        flags[bit] = forms[4].front();
        for (int form = 0; form < 4; ++form)
            QCOMPARE(parse("Spell\nSchool: Evocation [" + forms[form] + "]")->GetDescFlags(), flags);
    }

    void getOther_joinsWithSeparator()
    {
        const auto s = parse("Spell\nA\n\nB");
        QStringList lines{"stale"};
        // The separator here is a carriage return. The empty middle line is kept in both the
        // returned text and the list, and the stale entry is replaced.
        QCOMPARE(s->GetOther(lines, QString(QChar(13))), "A\r\rB");
        QCOMPARE(lines, (QStringList{"A", "", "B"}));
    }

    // ---- "As" references --------------------------------------------------

    void asReference_copiesFromLoadedSpell()
    {
        const auto a = file("Cure Light Wounds\n"
                            "School: Conjuration (Healing)\n"
                            "Level: Clr 1\n"
                            "Components: V, S\n"
                            "Casting Time: 1 standard action\n"
                            "Range: Touch\n"
                            "Target: Creature touched\n"
                            "Duration: Instantaneous\n"
                            "Saving Throw: Will half (harmless)\n"
                            "Spell Resistance: Yes (harmless)\n"
                            "XP Cost: 10 XP\n"
                            "A1\n"
                            "A2");
        // The "As" target is found without regard to case. Lines after the "As" line override what
        // it copies, and the description above it is dropped.
        const auto b = file("Cure Wounds, Mass\n"
                            "Range: Close\n"
                            "above\n"
                            "As: cure light wounds\n"
                            "Level: Clr 5\n"
                            "Duration: 1 round\n"
                            "B1\n"
                            "B2");
        QVERIFY(b->Complete());
        // The source was filed first, so nothing waits in the queue.
        QVERIFY(IncompleteSpells().isEmpty());
        QCOMPARE(other(*b), (QStringList{"A1", "A2", "B1", "B2"})); // description above "As" is dropped
        QCOMPARE(other(*a), (QStringList{"A1", "A2"}));
        QCOMPARE(b->GetRange(false), "Touch");   // copied over the line above
        QCOMPARE(b->GetDuration(), "1 Rd");      // set by the line below
        QCOMPARE(b->GetCT(), "std act");
        QCOMPARE(b->GetComponents(), "V,S");
        QCOMPARE(b->GetST(), "Will half (harmless)");
        QCOMPARE(b->GetSR(), "Yes (harmless)");
        QCOMPARE(b->GetXP(), 10);                // copied number ...
        QCOMPARE(b->GetXPString(), "");          // ... but not the text
        QCOMPARE(b->GetSchool(), "");            // not copied
        QCOMPARE(b->GetTarget(), "");
        QCOMPARE(b->GetAllLevels(","), "Clr 5");
    }

    // An "As" line copies statistics and description, never what places the
    // spell: school, sub-school, descriptors, levels, target, area, effect.
    void asReference_leavesTheSpellsOwnFields()
    {
        file("Source\n"
             "School: Conjuration (Creation) [Fire, Good]\n"
             "Level: Wiz 3\n"
             "Target: one creature\n"
             "Area: 20-ft. radius\n"
             "Effect: a wall\n"
             "XP Cost: 100 XP\n"
             "Range: Close");
        const auto own = file("Own\n"
                              "School: Evocation (Light) [Cold]\n"
                              "Level: Sor 4\n"
                              "Target: you\n"
                              "Area: cone\n"
                              "Effect: ray\n"
                              "As: Source");
        QCOMPARE(own->GetRange(false), "Close");
        QCOMPARE(own->GetSchool(), "Evocation");
        QCOMPARE(own->GetSubSchool(), "Light");
        QCOMPARE(own->GetDescriptors(), "Cold");
        QCOMPARE(own->GetAllLevels(","), "Sor 4");
        QCOMPARE(own->GetCharClass(-1), "Sor");
        QCOMPARE(own->GetTarget(), "you");
        QCOMPARE(own->GetArea(), "cone");
        QCOMPARE(own->GetEffect(), "ray");

        // With no own lines, the record shows only what the "As" line copies: Range and the XP
        // number. Every placing field and the XP text stay empty.
        const auto bare = file("Bare\nAs: Source");
        QCOMPARE(bare->GetRange(false), "Close");
        QCOMPARE(bare->GetXP(), 100);
        for (const QString& field : {bare->GetSchool(), bare->GetSubSchool(), bare->GetDescriptors(),
                                     bare->GetAllLevels(","), bare->GetTarget(), bare->GetArea(),
                                     bare->GetEffect(), bare->GetXPString()})
            QCOMPARE(field, "");
        QCOMPARE(bare->GetCharClassCount(), 0);
    }

    // Completing parses the block again: the class list is emptied first, so
    // its entries are not doubled by each retry.
    void complete_refillsTheClassListOnce()
    {
        // The Lvl line after the "As" line is still read, which gives Clr;Clr;Wiz before any
        // completion.
        const auto s = file("Waiting\nLevel: Clr 2\nAs: Later\nLvl: Wiz 3");
        QCOMPARE(s->GetCharClass(-1), "Clr;Clr;Wiz");
        // Each failed retry re-parses the block, yet the class list stays at three entries.
        QVERIFY(!s->Complete());
        QVERIFY(!s->Complete());
        QCOMPARE(s->GetCharClassCount(), 3);
        QCOMPARE(s->GetCharClass(-1), "Clr;Clr;Wiz");
        file("Later\nRange: Touch");
        // Completing copies from Later but keeps the record's own levels and class list unchanged.
        QVERIFY(s->Complete());
        QCOMPARE(s->GetCharClass(-1), "Clr;Clr;Wiz");
        QCOMPARE(s->GetAllLevels(","), "Clr 2, Wiz 3");
    }

    void asReference_completesWhenTheSpellArrives()
    {
        const QString blockB = "B\nAs: A\nB1\nB2";
        const QString blockA = "A\nRange: Touch\nComponents: V\nA1";

        const auto b = file(blockB);
        // B waits for A, and its own description is kept while it waits.
        QCOMPARE(IncompleteSpells(), QStringList{"B"});
        QCOMPARE(other(*b), (QStringList{"B1", "B2"}));
        QVERIFY(!b->Complete()); // still nothing to copy from
        QVERIFY(!b->Complete());
        QCOMPARE(other(*b), (QStringList{"B1", "B2"})); // its own lines once each
        // Retries do not queue the name a second time.
        QCOMPARE(IncompleteSpells(), QStringList{"B"}); // queued once

        file(blockA);
        QVERIFY(b->Complete());
        const QString completed = summary(*b);
        // Completing an already-complete record changes nothing.
        QVERIFY(b->Complete()); // a second call changes nothing
        QCOMPARE(summary(*b), completed);

        // The same as building B after A.
        ResetForTesting();
        file(blockA);
        QCOMPARE(summary(*file(blockB)), completed);
    }

    void asReference_toIncompleteSpellWaits()
    {
        // C waits on a spell never filed. D then waits on C because C is incomplete, and the queue
        // keeps filing order.
        file("C\nAs: nowhere");
        const auto d = file("D\nAs: C\nD1");
        QVERIFY(!d->Complete());
        QCOMPARE(IncompleteSpells(), (QStringList{"C", "D"}));
    }

    void asReference_toOwnName()
    {
        const auto self = file("Loop\nAs: Loop\nL1");
        // The record finds itself in the table, but since it is incomplete it stays incomplete.
        QVERIFY(!self->Complete()); // finds itself, incomplete
        QCOMPARE(other(*self), QStringList{"L1"});

        // An earlier complete record of the same name is copied from.
        ResetForTesting();
        file("Loop\nRange: Touch\nold");
        // The earlier complete Loop is still in the table when the new one is built, so it is
        // copied from: its description first, then the new lines.
        const auto replacement = file("Loop\nAs: Loop\nnew");
        QVERIFY(replacement->Complete());
        QCOMPARE(replacement->GetRange(false), "Touch");
        QCOMPARE(other(*replacement), (QStringList{"old", "new"}));
    }

    void asReference_lastLineDecides()
    {
        file("A\nRange: Touch");
        // Only the last "As" line counts, so the earlier missing name leaves nothing waiting.
        const auto s = file("S\nAs: missing\nAs: A");
        QVERIFY(s->Complete());
        QCOMPARE(s->GetRange(false), "Touch");
    }

    // ---- Spell table ------------------------------------------------------

    void spellTable_caseBlindLookupAndReplacement()
    {
        QVERIFY(!GetSpell("Fireball"));
        QVERIFY(!GetSpell(""));
        const auto first = file("Fireball\nRange: Long");
        // Lookup ignores case, and filing the same name in another case replaces the earlier
        // record.
        QCOMPARE(GetSpell("FIREBALL"), first);
        const auto second = file("fireBALL\nRange: Close");
        QCOMPARE(GetSpell("Fireball"), second);
        QCOMPARE(GetSpell("fireball")->GetRange(false), "Close");
        // Name lines are not trimmed, so a trailing blank makes a different name.
        QVERIFY(!GetSpell("Fireball ")); // name lines are not trimmed

        // The empty name is a valid key, filed from the empty block.
        file("");
        QVERIFY(GetSpell(""));
    }

    void allSpellNames_sortedWithoutRegardToCase()
    {
        QStringList names{"stale", "entries"};
        // The list is cleared first. The return value is the last index, so -1 when there are no
        // spells.
        QCOMPARE(GetAllSpellNames(names), -1);
        QVERIFY(names.isEmpty());

        for (const char* n : {"banishment", "Aid", "alarm", "Zone of Truth", "acid Splash", "Bless"})
            file(QString::fromLatin1(n));
        // Refiling "alarm" as "ALARM" replaces it, and the list shows the latest spelling.
        file("ALARM");
        names = QStringList{"stale"};
        // Six names give 5, sorted without regard to case.
        QCOMPARE(GetAllSpellNames(names), 5);
        QCOMPARE(names, (QStringList{"acid Splash", "Aid", "ALARM", "banishment", "Bless", "Zone of Truth"}));
    }

    void incompleteQueue_holdsEachNameOnceInOrder()
    {
        // Names match without regard to case. The first spelling and first position are kept, and
        // later duplicates are dropped.
        AddIncompleteSpell("Beta");
        AddIncompleteSpell("alpha");
        AddIncompleteSpell("BETA");
        AddIncompleteSpell("Gamma");
        AddIncompleteSpell("ALPHA");
        QCOMPARE(IncompleteSpells(), (QStringList{"Beta", "alpha", "Gamma"}));
    }
};

// The generated moc file is included after this because TestClassSpell, which uses Q_OBJECT, is
// declared in this .cpp file.
ORVANE_TEST_MAIN(TestClassSpell)
#include "tst_classspell.moc"
