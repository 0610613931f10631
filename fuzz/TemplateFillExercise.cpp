/*
 * Fills a template taken from arbitrary bytes for two spells and checks three things: the output
 * never exceeds a length bound, a filler already used twice fills as
 * LayoutTemplate::ParseFormatter does, and a second round with the same filler repeats the first.
 * The first spell comes from the lines after the first NUL character, or is a one-line "Plain"
 * record when there is none. The second is a fixed record whose fields are full of placeholders,
 * so a filler that searched inserted values would grow its output past the bound.
 */
#include "TemplateFillExercise.h"

#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"
#include "textlayout/LayoutTemplate.h"
#include "textlayout/TemplateFiller.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace {

// A spell whose every field holds placeholders, the next step's among
// them, six times over: the values a filling must never search.
std::shared_ptr<ClassSpell> PlaceholderSpell()
{
    // Holds every placeholder of kValues and the three separator prefixes, which Bound looks for,
    // including "::" pairs.
    const QString six = QStringLiteral(":NAME::SCHL::SCH3::SUBS::DSCL::DSCL_,::LVL::LVL_;::COMP::COMP_/::CT::RGE:"
                                       ":EFF::TRGT::AREA::DUR::ST::SR::XP::DESC::t::::")
                            .repeated(6);
    const QStringList lines = {
        QStringLiteral("Grow") + six,
        QStringLiteral("School: Evocation (") + six + QStringLiteral(") [") + six + QStringLiteral(", ") + six
            + QStringLiteral("]"),
        QStringLiteral("Level: Wiz 1, ") + six + QStringLiteral(" 2"),
        QStringLiteral("Components: V, S, M"),
        QStringLiteral("Casting Time: ") + six,
        QStringLiteral("Range: ") + six,
        QStringLiteral("Effect: ") + six,
        QStringLiteral("Target: ") + six,
        QStringLiteral("Area: ") + six,
        QStringLiteral("Duration: ") + six,
        QStringLiteral("Saving Throw: ") + six,
        QStringLiteral("Spell Resistance: ") + six,
        QStringLiteral("XP Cost: 250"),
    };
    return std::make_shared<ClassSpell>(lines);
}

// The value of each placeholder for a spell, as the bound counts it.
struct Value
{
    // Matched case-insensitively against the template at each colon.
    const char* placeholder;
    // The most characters this placeholder may add to a filling for that spell.
    qsizetype (*length)(const ClassSpell& spell);
};

const Value kValues[] = {
    {":::", [](const ClassSpell&) -> qsizetype { return 1; }},
    {":t:", [](const ClassSpell&) -> qsizetype { return 4; }},
    {":NAME:", [](const ClassSpell& s) { return s.GetName().size(); }},
    {":SCHL:", [](const ClassSpell& s) { return SpellListModule::LongFormForSchool(s.GetSchool()).size(); }},
    {":SCH3:", [](const ClassSpell& s) { return SpellListModule::ShortFormForSchool(s.GetSchool()).size(); }},
    {":SUBS:", [](const ClassSpell& s) { return s.GetSubSchool().size(); }},
    {":DSCL:", [](const ClassSpell& s) { return s.GetDescriptors().size(); }},
    {":LVL:", [](const ClassSpell& s) { return s.GetAllLevels(QStringLiteral(",")).size(); }},
    {":COMP:", [](const ClassSpell& s) { return s.GetComponents().size(); }},
    {":CT:", [](const ClassSpell& s) { return s.GetCT().size(); }},
    {":RGE:", [](const ClassSpell& s) { return s.GetRange(true).size(); }},
    {":EFF:", [](const ClassSpell& s) { return s.GetEffect().size(); }},
    {":TRGT:", [](const ClassSpell& s) { return s.GetTarget().size(); }},
    {":AREA:", [](const ClassSpell& s) { return s.GetArea().size(); }},
    {":DUR:", [](const ClassSpell& s) { return s.GetDuration().size(); }},
    {":ST:", [](const ClassSpell& s) { return s.GetST().size(); }},
    {":SR:", [](const ClassSpell& s) { return s.GetSR().size(); }},
    {":XP:", [](const ClassSpell& s) { return QString::number(s.GetXP()).size(); }},
    {":DESC:", [](const ClassSpell&) -> qsizetype { return 0; }},
};

// The list a separator placeholder gives for its own separator x.
QString SeparatedList(const ClassSpell& spell, QStringView prefix, const QString& x)
{
    // Descriptors and components are comma lists, so the separator takes the place of each comma.
    if (prefix.compare(QLatin1StringView(":DSCL_"), Qt::CaseInsensitive) == 0)
        return spell.GetDescriptors().replace(u',', x);
    if (prefix.compare(QLatin1StringView(":COMP_"), Qt::CaseInsensitive) == 0)
        return spell.GetComponents().replace(u',', x);
    // A one-unit separator is handed straight to GetAllLevels; a surrogate pair replaces the
    // commas of the comma-joined list instead.
    return x.size() == 1 ? spell.GetAllLevels(x) : spell.GetAllLevels(QStringLiteral(",")).replace(u',', x);
}

qsizetype Bound(const QString& tmpl, const ClassSpell& spell)
{
    const QStringView text(tmpl);
    // Starts from the template's own length and adds the value length of every placeholder that
    // begins at any colon; overlapping matches each count.
    qsizetype bound = tmpl.size();
    // The length of each list, by prefix and separator.
    QHash<QString, qsizetype> listLengths;
    const auto standsAt = [&text](qsizetype at, QLatin1StringView word) {
        return at + word.size() <= text.size()
            && text.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) != u':')
            continue;
        for (const Value& value : kValues) {
            if (standsAt(at, QLatin1StringView(value.placeholder)))
                bound += value.length(spell);
        }
        for (const char* prefixText : {":DSCL_", ":LVL_", ":COMP_"}) {
            const QLatin1StringView prefix(prefixText);
            if (!standsAt(at, prefix))
                continue;
            const qsizetype sepAt = at + prefix.size();
            qsizetype sepLength = 1;
            // A separator is one UTF-16 unit, or two when they form a surrogate pair, so a
            // character outside the basic plane is taken whole.
            if (sepAt + 1 < text.size() && text.at(sepAt).isHighSurrogate() && text.at(sepAt + 1).isLowSurrogate())
                sepLength = 2;
            // Needs a closing colon right after the separator: ":LVL_;:" gives the key ":LVL_;"
            // with the length of GetAllLevels(";"), while ":LVL_;" at the end of the text adds
            // nothing.
            if (sepAt + sepLength >= text.size() || text.at(sepAt + sepLength) != u':')
                continue;
            const QString separator = text.sliced(sepAt, sepLength).toString();
            const QString key = prefix + separator;
            // Each prefix-and-separator pair is computed once and added again for each of its
            // occurrences.
            if (!listLengths.contains(key))
                listLengths.insert(key, SeparatedList(spell, QString(prefix), separator).size());
            bound += listLengths.value(key);
        }
    }
    return bound;
}

} // namespace

QString ExerciseTemplateFill(const QByteArray& bytes)
{
    // Made once: a record never changes.
    static const std::shared_ptr<ClassSpell> placeholderSpell = PlaceholderSpell();
    const QString text = QString::fromUtf8(bytes);
    // The first NUL ends the template; the text after it, split at each '\n', becomes the first
    // spell's lines.
    const qsizetype nul = text.indexOf(QChar(0));
    const QString tmpl = nul < 0 ? text : text.left(nul);
    const std::shared_ptr<ClassSpell> spells[] = {
        nul < 0 ? std::make_shared<ClassSpell>(QStringList{QStringLiteral("Plain")})
                : std::make_shared<ClassSpell>(text.mid(nul + 1).split(u'\n')),
        placeholderSpell,
    };

    TemplateFiller filler(tmpl);
    QString firstFill[2];
    // Round 0 checks the bound and the comparison with a fresh fill and keeps each result; round 1
    // fills both spells again with the same filler and expects the same text.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 2; ++i) {
            QString filled;
            filler.FillInto(filled, spells[i]);
            if (round == 0) {
                const qsizetype bound = Bound(tmpl, *spells[i]);
                if (filled.size() > bound)
                    return QStringLiteral("spell %1: %2 characters filled, more than the bound %3")
                        .arg(i)
                        .arg(filled.size())
                        .arg(bound);
                // By the second spell of round 0 the filler has already filled once, so this
                // comparison shows whether that earlier use changed its output.
                if (filled != LayoutTemplate::ParseFormatter(tmpl, spells[i]))
                    return QStringLiteral("spell %1: a filler used before fills otherwise than a new one").arg(i);
                firstFill[i] = filled;
            } else if (filled != firstFill[i]) {
                return QStringLiteral("spell %1: the second filling differs from the first").arg(i);
            }
        }
    }
    return QString();
}
