#include "textlayout/TemplateFiller.h"

#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"

#include <algorithm>

namespace {

// One step of the filling. A fixed step replaces its placeholder by a fixed
// text; a field step by a value of the spell, fetched once for the step; a
// separator step fills each ":PREFIX_x:" with a value built for its own x.
enum class Kind { Fixed, Field, Separator };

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

// The steps in their order. Each works on the text the steps before it
// made, so a value is open to the steps after its own and closed to those
// before it.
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

// The steps before the first one that reads the spell: the same for every
// spell, so they are done once per template.
const auto kFirstSpellStep
    = std::find_if(std::begin(kSteps), std::end(kSteps), [](const Step& s) { return s.kind != Kind::Fixed; });

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Whether placeholder (ASCII, beginning with a colon) stands at index at of
// text, where a colon stands and the placeholder has room. ASCII letters
// match in either case. A character from beyond ASCII goes to Qt's case-blind
// comparison, whose case folding takes a few of them for ASCII letters (the
// long s is an "s", the Kelvin sign a "k").
bool matchesAt(const QString& text, qsizetype at, QLatin1StringView placeholder)
{
    const char16_t* t = reinterpret_cast<const char16_t*>(text.constData()) + at;
    for (qsizetype i = 1; i < placeholder.size(); ++i) {
        const char16_t c = t[i];
        if (c >= 0x80)
            return QStringView(text).sliced(at, placeholder.size()).compare(placeholder, Qt::CaseInsensitive) == 0;
        if (asciiLower(c) != asciiLower(char16_t(uchar(placeholder.at(i).toLatin1()))))
            return false;
    }
    return true;
}

void findColons(const QString& text, std::vector<qsizetype>& colons)
{
    colons.clear();
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        if (data[i] == u':')
            colons.push_back(i);
    }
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

} // namespace

void TemplateFiller::Text::Assign(const QString& value)
{
    text.resize(0);
    text.append(QStringView(value));
    findColons(text, colons);
}

TemplateFiller::TemplateFiller(const QString& tmpl)
    : m_empty(tmpl.isEmpty())
{
    // The buffers are the filler's own from the start, so that emptying one
    // keeps its room for the next spell.
    for (Text* t : {&m_start, &m_work, &m_next})
        t->text.reserve(tmpl.size() * 2 + 64);
    m_work.Assign(tmpl);
    for (const Step* step = std::begin(kSteps); step != kFirstSpellStep; ++step)
        ReplaceAll(step->placeholder, [step] { return QString(QLatin1StringView(step->fixed)); });
    m_start.text.append(QStringView(m_work.text));
    m_start.colons = m_work.colons;
}

void TemplateFiller::FillInto(QString& out, const std::shared_ptr<ClassSpell>& spell)
{
    if (m_empty || !spell)
        return;
    m_work.text.resize(0);
    m_work.text.append(QStringView(m_start.text));
    m_work.colons = m_start.colons;
    for (const Step* step = kFirstSpellStep; step != std::end(kSteps); ++step) {
        switch (step->kind) {
        case Kind::Fixed:
            ReplaceAll(step->placeholder, [step] { return QString(QLatin1StringView(step->fixed)); });
            break;
        case Kind::Field:
            ReplaceAll(step->placeholder, [step, &spell] { return step->value(*spell, QString()); });
            break;
        case Kind::Separator: FillSeparators(step->placeholder, step->value, *spell); break;
        }
    }
    out.append(QStringView(m_work.text));
}

qsizetype TemplateFiller::Find(QLatin1StringView placeholder, qsizetype from) const
{
    const qsizetype last = m_work.text.size() - placeholder.size();
    for (auto it = std::lower_bound(m_work.colons.begin(), m_work.colons.end(), from);
         it != m_work.colons.end() && *it <= last; ++it) {
        if (matchesAt(m_work.text, *it, placeholder))
            return *it;
    }
    return -1;
}

template <typename ValueFn>
void TemplateFiller::ReplaceAll(const char* placeholderText, ValueFn value)
{
    const QLatin1StringView placeholder(placeholderText);
    const qsizetype length = placeholder.size();
    const QString& text = m_work.text;
    const qsizetype last = text.size() - length;
    m_hits.clear();
    qsizetype from = 0;
    for (const qsizetype at : m_work.colons) {
        if (at > last)
            break;
        if (at >= from && matchesAt(text, at, placeholder)) {
            m_hits.push_back(at);
            from = at + length;
        }
    }
    if (m_hits.empty())
        return;

    const QString replacement = value();
    QString& out = m_next.text;
    std::vector<qsizetype>& colons = m_next.colons;
    out.resize(0);
    colons.clear();
    auto colon = m_work.colons.cbegin();
    const auto noMore = m_work.colons.cend();
    qsizetype copied = 0;
    // Copies the text from copied up to end, with its colons.
    const auto copyTo = [&](qsizetype end) {
        const qsizetype shift = out.size() - copied;
        for (; colon != noMore && *colon < end; ++colon)
            colons.push_back(*colon + shift);
        out.append(text.constData() + copied, end - copied);
    };
    for (const qsizetype hit : m_hits) {
        copyTo(hit);
        for (qsizetype i = 0; i < replacement.size(); ++i) {
            if (replacement.at(i) == u':')
                colons.push_back(out.size() + i);
        }
        out.append(replacement);
        copied = hit + length;
        while (colon != noMore && *colon < copied)
            ++colon;
    }
    copyTo(text.size());
    std::swap(m_work, m_next);
}

void TemplateFiller::FillSeparators(const char* prefixText, QString (*value)(const ClassSpell&, const QString&),
                                    const ClassSpell& spell)
{
    const QLatin1StringView prefix(prefixText);
    QString& text = m_work.text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = Find(prefix, from);
        if (at < 0)
            return;
        const qsizetype sepAt = at + prefix.size();
        const qsizetype sepLength = separatorLength(text, sepAt);
        const qsizetype closeAt = sepAt + sepLength;
        // An incomplete token stays as written; the search goes on right
        // after its prefix, so the filling ends for every text.
        if (sepLength == 0 || closeAt >= text.size() || text.at(closeAt) != u':') {
            from = sepAt;
            continue;
        }
        const QString filled = value(spell, text.mid(sepAt, sepLength));
        text.replace(at, closeAt + 1 - at, filled);
        findColons(text, m_work.colons);
        // What was put in is never searched again.
        from = at + filled.size();
    }
}
