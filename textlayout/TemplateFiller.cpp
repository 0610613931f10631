#include "textlayout/TemplateFiller.h"

#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"
#include "textlayout/LaidOutText.h"
#include "textlayout/StyleTokens.h"

#include <algorithm>
#include <iterator>

namespace {

// One step of the filling. A text step rewrites the template's own text
// (its result is open to the steps after it, as the template is); a fixed
// step puts in a fixed text; a field step a value of the spell, fetched
// once for the step; a separator step fills each ":PREFIX_x:" with a value
// built for its own x.
enum class Kind { Text, Fixed, Field, Separator };

struct Step
{
    const char* placeholder; // ASCII; for a separator step, the prefix
    Kind kind;
    const char* fixed; // Latin-1
    QString (*value)(const ClassSpell& spell, const QString& separator);
};

QString replaceCommas(QString list, const QString& separator)
{
    return list.replace(u',', separator);
}

// The levels joined with separator and a blank. The spell's own joiner cuts
// two UTF-16 units at the end, which suits every separator but one made of
// a surrogate pair; such a separator goes in where the commas were instead.
QString levelsWith(const ClassSpell& spell, const QString& separator)
{
    if (separator.size() == 1)
        return spell.GetAllLevels(separator);
    return replaceCommas(spell.GetAllLevels(QStringLiteral(",")), separator);
}

// The steps in their order. Each seeks its placeholder in what the steps
// before it left of the template's text; a value, once in, is never
// searched.
const Step kSteps[] = {
    {":::", Kind::Text, "\xBF", nullptr},
    {":t:", Kind::Text, "    ", nullptr},
    {":NAME:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetName(); }},
    {":SCHL:", Kind::Field, nullptr,
     [](const ClassSpell& s, const QString&) { return SpellListModule::LongFormForSchool(s.GetSchool()); }},
    {":SCH3:", Kind::Field, nullptr,
     [](const ClassSpell& s, const QString&) { return SpellListModule::ShortFormForSchool(s.GetSchool()); }},
    {":SUBS:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetSubSchool(); }},
    {":DSCL:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetDescriptors(); }},
    {":DSCL_", Kind::Separator, nullptr,
     [](const ClassSpell& s, const QString& x) { return replaceCommas(s.GetDescriptors(), x); }},
    {":LVL:", Kind::Field, nullptr,
     [](const ClassSpell& s, const QString&) { return s.GetAllLevels(QStringLiteral(",")); }},
    {":LVL_", Kind::Separator, nullptr, levelsWith},
    {":COMP:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetComponents(); }},
    {":COMP_", Kind::Separator, nullptr,
     [](const ClassSpell& s, const QString& x) { return replaceCommas(s.GetComponents(), x); }},
    {":CT:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetCT(); }},
    {":RGE:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetRange(true); }},
    {":EFF:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetEffect(); }},
    {":TRGT:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetTarget(); }},
    {":AREA:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetArea(); }},
    {":DUR:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetDuration(); }},
    {":ST:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetST(); }},
    {":SR:", Kind::Field, nullptr, [](const ClassSpell& s, const QString&) { return s.GetSR(); }},
    {":XP:", Kind::Field, nullptr,
     [](const ClassSpell& s, const QString&) { return QString::number(s.GetXP()); }},
    {":DESC:", Kind::Fixed, "", nullptr},
};

constexpr int kStepCount = int(std::size(kSteps));

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Whether placeholder (ASCII, beginning with a colon) stands at index at of
// text, where a colon stands and the placeholder has room. ASCII letters
// match in either case. A character from beyond ASCII goes to Qt's case-blind
// comparison, whose case folding takes a few of them for ASCII letters (the
// long s is an "s", the Kelvin sign a "k").
bool matchesAt(QStringView text, qsizetype at, QLatin1StringView placeholder)
{
    const char16_t* t = text.utf16() + at;
    for (qsizetype i = 1; i < placeholder.size(); ++i) {
        const char16_t c = t[i];
        if (c >= 0x80)
            return text.sliced(at, placeholder.size()).compare(placeholder, Qt::CaseInsensitive) == 0;
        if (asciiLower(c) != asciiLower(char16_t(uchar(placeholder.at(i).toLatin1()))))
            return false;
    }
    return true;
}

// Every placeholder of a text step replaced in text, from left to right
// without overlaps.
QString rewriteText(const QString& text, QLatin1StringView placeholder, QLatin1StringView replacement)
{
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(u':'); at >= 0 && at + placeholder.size() <= text.size();
         at = text.indexOf(u':', at)) {
        if (!matchesAt(text, at, placeholder)) {
            ++at;
            continue;
        }
        out.append(QStringView(text).sliced(copied, at - copied));
        out.append(replacement);
        at += placeholder.size();
        copied = at;
    }
    out.append(QStringView(text).sliced(copied));
    return out;
}

// The separator that starts at index at of text, which ends at end: one
// character, which may be a surrogate pair. 0 at the end.
qsizetype separatorLength(QStringView text, qsizetype at, qsizetype end)
{
    if (at >= end)
        return 0;
    if (text.at(at).isHighSurrogate() && at + 1 < end && text.at(at + 1).isLowSurrogate())
        return 2;
    return 1;
}

} // namespace

TemplateFiller::TemplateFiller(const QString& tmpl)
    : m_empty(tmpl.isEmpty())
    , m_text(tmpl)
{
    int step = 0;
    for (; step < kStepCount && kSteps[step].kind == Kind::Text; ++step)
        m_text = rewriteText(m_text, QLatin1StringView(kSteps[step].placeholder),
                             QLatin1StringView(kSteps[step].fixed));
    m_pieces.push_back(Piece{0, m_text.size(), -1});
    for (; step < kStepCount; ++step)
        FindPlaceholders(step);
    m_values.resize(m_sources.size());
    m_fetched.resize(m_sources.size());
}

int TemplateFiller::ValueFor(int step, const QString& separator)
{
    const QString key = QChar(char16_t(step)) + separator;
    const auto it = m_sourceIndex.constFind(key);
    if (it != m_sourceIndex.cend())
        return it.value();
    // A separator is the template's own text even where it stands in a
    // value: its protected colon is a colon, which, inside the value, opens
    // and closes no token.
    m_sources.push_back(Source{step, separator, StyleTokens::RestoreColons(separator)});
    return m_sourceIndex[key] = int(m_sources.size()) - 1;
}

void TemplateFiller::FindPlaceholders(int step)
{
    const Step& s = kSteps[step];
    const QLatin1StringView placeholder(s.placeholder);
    const QStringView text(m_text);
    std::vector<Piece> pieces;
    pieces.reserve(m_pieces.size());
    for (Piece& piece : m_pieces) {
        if (piece.value >= 0) {
            pieces.push_back(piece);
            continue;
        }
        const qsizetype end = piece.start + piece.length;
        qsizetype copied = piece.start;
        // A placeholder ends within the stretch: it never reaches across a
        // value, not even an empty one.
        for (qsizetype at = text.indexOf(u':', copied); at >= 0 && at + placeholder.size() <= end;
             at = text.indexOf(u':', at)) {
            if (!matchesAt(text, at, placeholder)) {
                ++at;
                continue;
            }
            qsizetype length = placeholder.size();
            QString separator;
            if (s.kind == Kind::Separator) {
                const qsizetype sepAt = at + length;
                const qsizetype sepLength = separatorLength(text, sepAt, end);
                const qsizetype closeAt = sepAt + sepLength;
                // An incomplete token stays as written; the search goes on
                // right after its prefix.
                if (sepLength == 0 || closeAt >= end || text.at(closeAt) != u':') {
                    at = sepAt;
                    continue;
                }
                separator = text.sliced(sepAt, sepLength).toString();
                length += sepLength + 1;
            }
            if (at > copied)
                pieces.push_back(Piece{copied, at - copied, -1});
            pieces.push_back(Piece{at, length, ValueFor(step, separator)});
            at += length;
            copied = at;
        }
        if (end > copied)
            pieces.push_back(Piece{copied, end - copied, -1});
    }
    m_pieces = std::move(pieces);
}

const QString& TemplateFiller::Value(int value, const ClassSpell& spell, bool shown)
{
    if (!m_fetched[value]) {
        const Source& source = m_sources[value];
        const Step& step = kSteps[source.step];
        m_values[value] = step.kind == Kind::Field || step.kind == Kind::Separator
                              ? step.value(spell, shown ? source.shownSeparator : source.separator)
                              : QString(QLatin1StringView(step.fixed));
        m_fetched[value] = true;
    }
    return m_values[value];
}

template <typename TextFn, typename ValueFn>
void TemplateFiller::Fill(const std::shared_ptr<ClassSpell>& spell, bool shown, TextFn text, ValueFn value)
{
    if (m_empty || !spell)
        return;
    std::fill(m_fetched.begin(), m_fetched.end(), false);
    for (const Piece& piece : m_pieces) {
        if (piece.value < 0)
            text(QStringView(m_text).sliced(piece.start, piece.length));
        else
            value(Value(piece.value, *spell, shown));
    }
}

void TemplateFiller::FillInto(QString& out, const std::shared_ptr<ClassSpell>& spell)
{
    const auto append = [&out](QStringView text) { out.append(text); };
    Fill(spell, false, append, append);
}

void TemplateFiller::FillInto(LaidOutText& out, const std::shared_ptr<ClassSpell>& spell)
{
    Fill(
        spell, true, [&out](QStringView text) { out.AppendTemplate(text); },
        [&out](QStringView value) { out.AppendValue(value); });
}
