#include "textlayout/LayoutTemplate.h"

#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"

namespace LayoutTemplate {

namespace {

// One step of the filling. A fixed step replaces its placeholder by a fixed
// text; a field step by a value of the spell, fetched once for the step; a
// separator step fills each ":PREFIX_x:" with a value built for its own x.
enum class Kind { Fixed, Field, Separator };

struct Step
{
    const char* placeholder; // Latin-1; for a separator step, the prefix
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

const Step kSteps[] = {
    {":::", Kind::Fixed, "\xBF", nullptr},
    {":t:", Kind::Fixed, "    ", nullptr},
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

// Where placeholder (which begins with a colon) next stands in text from
// index from on, ignoring case; -1 when it does not. Only the colons of text
// are tried, which is much quicker than a search that folds the case of
// every character.
qsizetype find(QStringView text, QLatin1StringView placeholder, qsizetype from)
{
    const qsizetype last = text.size() - placeholder.size();
    for (qsizetype at = text.indexOf(u':', from); at >= 0 && at <= last; at = text.indexOf(u':', at + 1)) {
        if (text.sliced(at, placeholder.size()).compare(placeholder, Qt::CaseInsensitive) == 0)
            return at;
    }
    return -1;
}

// Replaces every occurrence of placeholder, from left to right without
// overlaps, by the value that value() gives, asked once and only when there
// is an occurrence. The value is not searched again.
template <typename ValueFn>
void replaceAll(QString& text, QLatin1StringView placeholder, ValueFn value)
{
    qsizetype at = find(text, placeholder, 0);
    if (at < 0)
        return;
    const QString replacement = value();
    QString out;
    out.reserve(text.size() + replacement.size());
    qsizetype copied = 0;
    while (at >= 0) {
        out += QStringView(text).sliced(copied, at - copied);
        out += replacement;
        copied = at + placeholder.size();
        at = find(text, placeholder, copied);
    }
    out += QStringView(text).sliced(copied);
    text = std::move(out);
}

// The separator that starts at index at: one character, which may be a
// surrogate pair. Empty at the end of the text.
qsizetype separatorLength(const QString& text, qsizetype at)
{
    if (at >= text.size())
        return 0;
    if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return 2;
    return 1;
}

// Fills every complete ":PREFIX_x:" from left to right. The text a token is
// replaced by is never searched again, and an incomplete token stays as
// written with the search going on right after its prefix, so the filling
// ends for every template and every spell.
void fillSeparators(QString& text, const Step& step, const ClassSpell& spell)
{
    const QLatin1StringView prefix(step.placeholder);
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = find(text, prefix, from);
        if (at < 0)
            return;
        const qsizetype sepAt = at + prefix.size();
        const qsizetype sepLength = separatorLength(text, sepAt);
        const qsizetype closeAt = sepAt + sepLength;
        if (sepLength == 0 || closeAt >= text.size() || text.at(closeAt) != u':') {
            from = sepAt;
            continue;
        }
        const QString value = step.value(spell, text.mid(sepAt, sepLength));
        text.replace(at, closeAt + 1 - at, value);
        from = at + value.size();
    }
}

} // namespace

QString ParseFormatter(const QString& tmpl, const std::shared_ptr<ClassSpell>& spell)
{
    if (tmpl.isEmpty() || !spell)
        return QString();
    QString text = tmpl;
    for (const Step& step : kSteps) {
        const QLatin1StringView placeholder(step.placeholder);
        switch (step.kind) {
        case Kind::Fixed:
            replaceAll(text, placeholder, [&step] { return QString(QLatin1StringView(step.fixed)); });
            break;
        case Kind::Field:
            replaceAll(text, placeholder, [&step, &spell] { return step.value(*spell, QString()); });
            break;
        case Kind::Separator: fillSeparators(text, step, *spell); break;
        }
    }
    return text;
}

QString DividerText(const QString& divider)
{
    QString text = divider;
    return text.replace(QStringLiteral(":CR:"), QStringLiteral("\r"), Qt::CaseInsensitive);
}

} // namespace LayoutTemplate
