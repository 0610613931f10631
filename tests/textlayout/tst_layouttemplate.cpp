/*
 * Tests LayoutTemplate::ParseFormatter, which fills a template's placeholders with one spell's
 * fields, and DividerText, which turns only ":CR:" into line breaks. Fixed rows cover each
 * placeholder, the separator forms, and values that themselves contain placeholder text. A
 * randomized test compares ParseFormatter with ReadingOfTheRules, a slow model of the same rules,
 * on 4000 random templates for each of four spells. Spells are built from text blocks by
 * layouttest::Spell.
 */
#include "textlayout/LayoutTemplate.h"

#include "LayoutTestSupport.h"
#include "OrvaneTestMain.h"

#include <QRandomGenerator>

#include <functional>

using layouttest::Spell;

namespace {

// The filling as its rules read: each step in turn over the whole text,
// sought with Qt's own case-blind search, every value fetched anew. The
// text carries, character by character, the stretch of the template's own
// text it belongs to: ":::" and ":t:" rewrite the template's text, every
// other value belongs to no stretch, and the text after a value begins a
// stretch of its own. A placeholder is found only within one stretch. The
// filler must always give what this gives.
QString ReadingOfTheRules(const QString& tmpl, const ClassSpell& spell)
{
    // An empty template gives an empty result before any step runs.
    if (tmpl.isEmpty())
        return QString();
    const auto levels = [&spell](const QString& x) {
        // A one-unit separator goes straight to GetAllLevels. A surrogate pair instead replaces
        // the commas of the comma-joined list, so "/" gives "Clr 2/ Wiz 3" and the blank after
        // each comma stays.
        return x.size() == 1 ? spell.GetAllLevels(x) : spell.GetAllLevels(QStringLiteral(",")).replace(u',', x);
    };
    // Only commas are replaced; other characters of the list are kept.
    const auto withSeparator = [](QString list, const QString& x) { return list.replace(u',', x); };
    struct Step
    {
        QString placeholder;
        // For a separator step the value receives the separator character, one unit or a surrogate
        // pair.
        std::function<QString(const QString& separator)> value; // a separator step when it takes one
        // The placeholder is only a prefix such as ":DSCL_"; a separator and a closing colon must
        // follow it.
        bool separator = false;
        // The value keeps the stretch of the text it replaces, so placeholders can still form
        // across it.
        bool rewritesTemplate = false;
    };
    // Order matters: ":::" and ":t:" run first, so "::::NAME:" loses its first three colons before
    // ":NAME:" is sought.
    const QList<Step> steps = {
        {":::", [](const QString&) { return QStringLiteral("\u00BF"); }, false, true},
        {":t:", [](const QString&) { return QStringLiteral("    "); }, false, true},
        {":NAME:", [&](const QString&) { return spell.GetName(); }},
        {":SCHL:", [&](const QString&) { return SpellListModule::LongFormForSchool(spell.GetSchool()); }},
        {":SCH3:", [&](const QString&) { return SpellListModule::ShortFormForSchool(spell.GetSchool()); }},
        {":SUBS:", [&](const QString&) { return spell.GetSubSchool(); }},
        {":DSCL:", [&](const QString&) { return spell.GetDescriptors(); }},
        {":DSCL_", [&](const QString& x) { return withSeparator(spell.GetDescriptors(), x); }, true},
        {":LVL:", [&](const QString&) { return spell.GetAllLevels(QStringLiteral(",")); }},
        {":LVL_", levels, true},
        {":COMP:", [&](const QString&) { return spell.GetComponents(); }},
        {":COMP_", [&](const QString& x) { return withSeparator(spell.GetComponents(), x); }, true},
        {":CT:", [&](const QString&) { return spell.GetCT(); }},
        {":RGE:", [&](const QString&) { return spell.GetRange(true); }},
        {":EFF:", [&](const QString&) { return spell.GetEffect(); }},
        {":TRGT:", [&](const QString&) { return spell.GetTarget(); }},
        {":AREA:", [&](const QString&) { return spell.GetArea(); }},
        {":DUR:", [&](const QString&) { return spell.GetDuration(); }},
        {":ST:", [&](const QString&) { return spell.GetST(); }},
        {":SR:", [&](const QString&) { return spell.GetSR(); }},
        {":XP:", [&](const QString&) { return QString::number(spell.GetXP()); }},
        {":DESC:", [](const QString&) { return QString(); }},
    };
    QString text = tmpl;
    // All template text starts in stretch 0.
    QList<int> stretch(text.size(), 0); // -1: a value's character
    // The id that the next new stretch takes.
    int stretches = 1;
    // True only when the range lies inside the text and every character in it is in the same
    // non-negative stretch.
    const auto oneStretch = [&](qsizetype at, qsizetype length) {
        if (at + length > text.size())
            return false;
        for (qsizetype i = at; i < at + length; ++i) {
            if (stretch.at(i) < 0 || stretch.at(i) != stretch.at(at))
                return false;
        }
        return true;
    };
    // Each step scans the whole text, left to right, before the next step begins.
    for (const Step& step : steps) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = text.indexOf(step.placeholder, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            qsizetype length = step.placeholder.size();
            // A match that crosses a value or a stretch boundary is left alone, and the search
            // resumes one character later.
            if (!oneStretch(at, length)) {
                from = at + 1;
                continue;
            }
            QString separator;
            if (step.separator) {
                const qsizetype sepAt = at + length;
                // The separator is two units only when a full surrogate pair follows; a lone high
                // surrogate counts as one unit.
                const qsizetype sepLength = sepAt < text.size() && text.at(sepAt).isHighSurrogate()
                                                    && sepAt + 1 < text.size() && text.at(sepAt + 1).isLowSurrogate()
                                                ? 2
                                                : 1;
                // For ":DSCL_ab:" the character after "a" is not a colon, so the token stays and
                // the search resumes at "a".
                if (!oneStretch(at, length + sepLength + 1) || text.at(sepAt + sepLength) != u':') {
                    from = sepAt; // incomplete: stays as written
                    continue;
                }
                separator = text.mid(sepAt, sepLength);
                length += sepLength + 1;
            }
            // The value is fetched anew for each match.
            const QString value = step.value(separator);
            // The owner is read before the replacement removes the characters it comes from.
            const int owner = stretch.at(at);
            text.replace(at, length, value);
            stretch.remove(at, length);
            stretch.insert(at, value.size(), step.rewritesTemplate ? owner : -1);
            // Template text after the value gets a new stretch, even when the value is empty. In
            // ":X:SUBS:P:" an empty SUBS leaves ":XP:", with ":X" and "P:" in different stretches,
            // so ":XP:" is not filled.
            if (!step.rewritesTemplate) {
                for (qsizetype i = at + value.size(); i < text.size() && stretch.at(i) == owner; ++i)
                    stretch[i] = stretches;
                ++stretches;
            }
            // Resuming after the value means no value is ever searched.
            from = at + value.size();
        }
    }
    return text;
}

} // namespace

class TestLayoutTemplate : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SpellListModule::ResetForTesting(); }

    void parseFormatter_fillsEachPlaceholder_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<QString>("expected");
        const QString full = layouttest::FullBlock();
        const QString bare = layouttest::BareBlock();
        // The protected colon that ":::" turns into.
        const QString pc = QStringLiteral("\u00BF");

        QTest::newRow("NAME") << full << ":NAME:" << "Burning Veil";
        QTest::newRow("name in any case") << full << ":name:|:Name:" << "Burning Veil|Burning Veil";
        QTest::newRow("SCHL long form, lower case") << full << ":SCHL:" << "evocation";
        QTest::newRow("SCH3") << full << ":SCH3:" << "evo";
        QTest::newRow("SUBS") << full << ":SUBS:" << "Creation";
        QTest::newRow("DSCL") << full << ":DSCL:" << "Fire,Light";
        QTest::newRow("LVL") << full << ":LVL:" << "Clr 2, Wiz 3";
        QTest::newRow("COMP") << full << ":COMP:" << "V,S,M,F/DF,XP";
        QTest::newRow("CT abbreviated") << full << ":CT:" << "std act";
        QTest::newRow("RGE keeps the blank before the parenthesis") << full << "[:RGE:]" << "[Medium ]";
        QTest::newRow("EFF") << full << ":EFF:" << "a veil of flame";
        QTest::newRow("TRGT") << full << ":TRGT:" << "one creature";
        QTest::newRow("AREA") << full << ":AREA:" << "20-ft. radius";
        QTest::newRow("DUR abbreviated") << full << ":DUR:" << "1 min/level";
        QTest::newRow("ST") << full << ":ST:" << "Reflex half";
        QTest::newRow("SR") << full << ":SR:" << "Yes";
        QTest::newRow("XP") << full << ":XP:" << "250";
        QTest::newRow("DESC vanishes") << full << "a:DESC:b" << "ab";
        QTest::newRow("t is four blanks, in any case") << full << ":t:|:T:" << "    |    ";
        QTest::newRow("three colons are one protected colon") << full << "Range:::" << "Range" + pc;
        // ":::" matches at the first colon, leaving the protected colon followed by a whole
        // ":NAME:".
        QTest::newRow("four colons before a placeholder") << full << "::::NAME:" << pc + "Burning Veil";
        // ":::" matches at the colon that closes ":NAME", leaving ":NAME" followed by the
        // protected colon and ":", so NAME is never complete.
        QTest::newRow("four colons after a placeholder break it") << full << ":NAME::::" << ":NAME" + pc + ":";
        QTest::newRow("other words and style tokens pass") << full << ":B::FOO: a:b :sz=9:"
                                                           << ":B::FOO: a:b :sz=9:";
        // A protected colon typed into the template is kept as a plain character.
        QTest::newRow("typed protected colon stays") << full << pc + ":XP:" << pc + "250";

        // A block with no school gives empty long and short forms.
        QTest::newRow("unknown school fills nothing") << bare << "<:SCHL:|:SCH3:>" << "<|>";
        QTest::newRow("absent fields are empty") << bare
                                                 << ":SUBS:|:DSCL:|:LVL:|:LVL_;:|:COMP:|:EFF:|:TRGT:|:AREA:|:ST:|:SR:"
                                                 << "|||||||||";
        QTest::newRow("no XP cost is 0") << bare << ":XP:" << "0";
        QTest::newRow("a whole line") << full << ":B::NAME::/B: (:SCH3:) :LVL_/:\r:t:CT:::: :CT:"
                                      << ":B:Burning Veil:/B: (evo) Clr 2/ Wiz 3\r    CT" + pc + ": std act";
    }
    void parseFormatter_fillsEachPlaceholder()
    {
        QFETCH(QString, block);
        QFETCH(QString, tmpl);
        QFETCH(QString, expected);
        QCOMPARE(LayoutTemplate::ParseFormatter(tmpl, Spell(block)), expected);
    }

    void parseFormatter_separatorPlaceholders_data()
    {
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<QString>("expected");
        QTest::newRow("descriptors with slash and semicolon") << ":DSCL_/: :DSCL_;:" << "Fire/Light Fire;Light";
        // A comma as separator leaves the descriptor list unchanged.
        QTest::newRow("comma separator is DSCL") << ":DSCL_,:" << "Fire,Light";
        QTest::newRow("levels with semicolon") << ":LVL_;:" << "Clr 2; Wiz 3";
        QTest::newRow("components with blank keep F/DF") << ":COMP_ :" << "V S M F/DF XP";
        QTest::newRow("prefix in any case") << ":dscl_+: :Lvl_|: :comp_-:" << "Fire+Light Clr 2| Wiz 3 V-S-M-F/DF-XP";
        // A colon can be the separator when a second colon closes the token.
        QTest::newRow("colon as separator") << ":DSCL_::" << "Fire:Light";
        QTest::newRow("surrogate pair as separator") << QString::fromUtf8(":LVL_\xF0\x9F\x94\xA5:")
                                                     << QString::fromUtf8("Clr 2\xF0\x9F\x94\xA5 Wiz 3");
        // Incomplete tokens stay as written; the complete ones after them
        // are filled, and the filling ends.
        QTest::newRow("separator without closing colon") << ":DSCL_ab: :DSCL_/:" << ":DSCL_ab: Fire/Light";
        QTest::newRow("prefix at the very end") << "x :LVL_" << "x :LVL_";
        // ":::" runs first and turns the colons after ":COMP_" into a protected colon and nothing
        // else, so that token has no closing colon and stays.
        QTest::newRow("prefix then three colons") << ":COMP_::: :COMP_/:" << ":COMP_\u00BF V/S/M/F/DF/XP";
        // The first prefix sees ":" followed by "D", not a colon; the search resumes inside it and
        // finds the complete ":DSCL_/:".
        QTest::newRow("prefix whose separator is a prefix") << ":DSCL_:DSCL_/:" << ":DSCL_Fire/Light";
    }
    void parseFormatter_separatorPlaceholders()
    {
        QFETCH(QString, tmpl);
        QFETCH(QString, expected);
        QCOMPARE(LayoutTemplate::ParseFormatter(tmpl, Spell(layouttest::FullBlock())), expected);
    }

    // A value goes in exactly as written: no later step searches it, and
    // no placeholder reaches across it, not even across an empty one.
    void parseFormatter_valuesGoInAsWritten_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<QString>("expected");
        // A value's characters never match a later step, so the ":CT:" inside the name stays while
        // the template's own ":CT:" is filled.
        QTest::newRow("name holding a later placeholder") << "Veil :CT:\nCasting Time: 1 round" << ":NAME: :CT:"
                                                          << "Veil :CT: 1 Rd";
        QTest::newRow("name holding an earlier one") << "Veil :t:\nCasting Time: 1 round" << ":NAME:"
                                                     << "Veil :t:";
        QTest::newRow("name holding three colons") << "A:::B" << ":NAME:" << "A:::B";
        QTest::newRow("name holding a protected colon") << "A\u00BFB" << ":NAME: :::" << "A\u00BFB \u00BF";
        QTest::newRow("values holding style tokens") << "Veil :B:\nRange: :sz=9: (x)" << ":NAME::RGE:"
                                                     << "Veil :B::sz=9: ";
        QTest::newRow("descriptor holding its own token")
            << "Loop\nSchool: Evocation [:DSCL_/:, Fire]" << ":DSCL_/:" << ":DSCL_/:/Fire";
        QTest::newRow("descriptor holding a separator prefix")
            << "Loop\nSchool: Evocation [:LVL_, :COMP_]\nLevel: Wiz 1\nComponents: V" << ":DSCL_;:/;: :LVL_;:"
            << ":LVL_;:COMP_/;: Wiz 1";
        QTest::newRow("class holding the levels token")
            << "Loop\nLevel: :LVL_x: 1" << ":LVL_x:|:LVL_y:" << ":LVL_x: 1|:LVL_x: 1";
        QTest::newRow("every field holding the next placeholder")
            << "Grow :SCHL::SCHL:\nSchool: Evocation (:DSCL::DSCL:) [:LVL:]\nLevel: :COMP: 1\n"
               "Components: V\nCasting Time: :RGE::RGE:\nRange: :EFF:\nEffect: :TRGT:\nTarget: :AREA:\n"
               "Area: :DUR:\nDuration: :ST:\nSaving Throw: :SR:\nSpell Resistance: :XP:"
            << ":NAME:|:SUBS:|:DSCL:|:LVL:|:CT:|:RGE:|:EFF:|:TRGT:|:AREA:|:DUR:|:ST:|:SR:"
            << "Grow :SCHL::SCHL:|:DSCL::DSCL:|:LVL:|:COMP: 1|:RGE::RGE:|:EFF:|:TRGT:|:AREA:|:DUR:|:ST:|:SR:|:XP:";
        QTest::newRow("an empty value joins nothing") << "Plain\nCasting Time: 1 round" << ":X:SUBS:P:" << ":XP:";
        // NAME runs before the separator steps, and the "/" it inserts belongs to no stretch, so
        // ":DSCL_/:" cannot form.
        QTest::newRow("a value is no separator") << "/\nSchool: Evocation [Fire, Light]" << ":DSCL_:NAME::"
                                                 << ":DSCL_/:";
        // ":::" turns three of the four colons into a protected colon in the template's own
        // stretch, so that character serves as the levels separator.
        QTest::newRow("a protected colon is the template's own") << layouttest::FullBlock().section(u'\n', 0, 2)
                                                                 << ":LVL_::::" << "Clr 2\u00BF Wiz 3";
    }
    void parseFormatter_valuesGoInAsWritten()
    {
        QFETCH(QString, block);
        QFETCH(QString, tmpl);
        QFETCH(QString, expected);
        QCOMPARE(LayoutTemplate::ParseFormatter(tmpl, Spell(block)), expected);
    }

    // Templates made at random from pieces of placeholders, colons, both
    // letter cases, characters that Qt's case folding takes for ASCII
    // letters, surrogate pairs and line breaks, filled with spells whose
    // values hold placeholders and colons of their own.
    void parseFormatter_agreesWithTheRulesStepByStep()
    {
        QStringList pieces = {
            ":", ":", ":", "::", ":::", "NAME", "name", "SCHL", "sch3", "SUBS", "DSCL", "DSCL_", "dscl_", "LVL", "LVL_",
            "COMP", "COMP_", "CT", "RGE", "EFF", "TRGT", "AREA", "DUR", "ST", "SR", "XP", "DESC", "t", "T", "B", "/",
            "x", " ", ",", "\u00BF", "\r", "\u017Ft", "\u212A", "\U0001F525", "C", "S"};
        // A lone high surrogate exercises the case where the separator is one unit although it
        // looks like the start of a pair.
        pieces.append(QString(QChar(0xD83D))); // half a surrogate pair
        const QList<std::shared_ptr<ClassSpell>> spells = {
            Spell(layouttest::FullBlock()),
            Spell(layouttest::BareBlock()),
            Spell(QStringLiteral("Veil :CT: :t::::x\nSchool: Evocation [:DSCL_/:, Fire]\nLevel: :LVL_x: 1, Wiz 2\n"
                                 "Casting Time: 1 round\nRange: :NAME: (x)\nSaving Throw: C\nSpell Resistance: T:")),
            Spell(QStringLiteral("CT\nSchool: Abjuration\nEffect: :C\nTarget: T:\nArea: :sr:")),
        };
        // A fixed seed gives the same 4000 templates on every run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int round = 0; round < 4000; ++round) {
            QString tmpl;
            // Zero to 23 pieces, so empty templates are part of the mix.
            const int count = random.bounded(24);
            for (int i = 0; i < count; ++i)
                tmpl += pieces.at(random.bounded(int(pieces.size())));
            for (const std::shared_ptr<ClassSpell>& spell : spells) {
                const QString filled = LayoutTemplate::ParseFormatter(tmpl, spell);
                // The model is run again for the failure message, so the message shows both
                // results.
                if (filled != ReadingOfTheRules(tmpl, *spell))
                    QFAIL(qPrintable(QStringLiteral("template \"%1\" for \"%2\": \"%3\", not \"%4\"")
                                         .arg(tmpl, spell->GetName(), filled, ReadingOfTheRules(tmpl, *spell))));
            }
        }
    }

    void parseFormatter_emptyTemplateOrNoSpell_givesNothing()
    {
        QCOMPARE(LayoutTemplate::ParseFormatter(QString(), Spell(layouttest::FullBlock())), QString());
        // A null spell gives an empty result even when the template has text.
        QCOMPARE(LayoutTemplate::ParseFormatter(QStringLiteral(":NAME: text"), nullptr), QString());
    }

    void dividerText_makesOnlyCRs_data()
    {
        QTest::addColumn<QString>("divider");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "";
        // Only ":CR:" is replaced, in any letter case; the text between stays.
        QTest::newRow("CR in any case") << ":CR:--:cr:" << "\r--\r";
        QTest::newRow("placeholders stay") << ":NAME::B:" << ":NAME::B:";
    }
    void dividerText_makesOnlyCRs()
    {
        QFETCH(QString, divider);
        QFETCH(QString, expected);
        QCOMPARE(LayoutTemplate::DividerText(divider), expected);
    }
};

ORVANE_TEST_MAIN(TestLayoutTemplate)
#include "tst_layouttemplate.moc"
