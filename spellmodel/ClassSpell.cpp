#include "spellmodel/ClassSpell.h"

#include "platform/NumberReader.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellModelState.h"
#include "spellmodel/StringStuff.h"

#include <array>
#include <bitset>
#include <optional>

#include <QSet>

namespace {

const QString kDigits = QStringLiteral("0123456789");

// What a stat line's key asks the record to do with its value.
enum class StatKey {
    As,
    School,
    Level,
    Components,
    CastingTime,
    Range,
    Targets,
    Duration,
    SavingThrow,
    SpellResistance,
    Effect,
    Area,
    XPCost,
    AreaOrTargets,
};

struct KeyName
{
    QStringView text;
    StatKey key;
};

constexpr std::array<KeyName, 23> kKeyTable{{
    {u"As", StatKey::As},
    {u"School", StatKey::School},
    {u"Level", StatKey::Level},
    {u"Lvl", StatKey::Level},
    {u"Components", StatKey::Components},
    {u"Comp", StatKey::Components},
    {u"Casting Time", StatKey::CastingTime},
    {u"CT", StatKey::CastingTime},
    {u"Range", StatKey::Range},
    {u"Rge", StatKey::Range},
    {u"Target", StatKey::Targets},
    {u"Targets", StatKey::Targets},
    {u"Duration", StatKey::Duration},
    {u"Dur", StatKey::Duration},
    {u"Saving Throw", StatKey::SavingThrow},
    {u"ST", StatKey::SavingThrow},
    {u"Spell Resistance", StatKey::SpellResistance},
    {u"SR", StatKey::SpellResistance},
    {u"Effect", StatKey::Effect},
    {u"Area", StatKey::Area},
    {u"XP Cost", StatKey::XPCost},
    {u"Area or Target", StatKey::AreaOrTargets},
    {u"Area or Targets", StatKey::AreaOrTargets},
}};

// The key a stat line names: the whole text before the colon, compared
// without regard to case. Blanks around the key make it another key.
std::optional<StatKey> keyFor(QStringView key)
{
    for (const KeyName& k : kKeyTable) {
        if (k.text.size() == key.size() && k.text.compare(key, Qt::CaseInsensitive) == 0)
            return k.key;
    }
    return std::nullopt;
}

bool sameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// text without its leading blanks and tabs.
QStringView stripBlanks(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return text.sliced(i);
}

// text up to, not including, its first character of stops; all of it when
// it has none.
QStringView findUntil(QStringView text, QStringView stops)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (stops.contains(text[i]))
            return text.first(i);
    }
    return text;
}

// The text from just after the first open up to the next close (to the end
// when there is none); nullopt when text has no open.
std::optional<QStringView> enclosed(QStringView text, QChar open, QChar close)
{
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return std::nullopt;
    const qsizetype end = text.indexOf(close, start + 1);
    return end < 0 ? text.sliced(start + 1) : text.sliced(start + 1, end - start - 1);
}

// One shared copy of each class name, since every record names the same few.
QSet<QString>& classNames()
{
    static QSet<QString> names;
    return names;
}

QString intern(const QString& cls)
{
    QSet<QString>& names = classNames();
    const auto it = names.constFind(cls);
    return it != names.cend() ? *it : *names.insert(cls);
}

} // namespace

void SpellListModule::detail::ForgetClassNames()
{
    classNames().clear();
}

ClassSpell::ClassSpell(const QStringList& lines)
    : ClassSpell(lines, 0, lines.size())
{
}

ClassSpell::ClassSpell(const QStringList& batchLines, qsizetype first, qsizetype count)
    : spellLine(batchLines)
    , firstLine(first)
    , lineCount(count)
{
    ParseLines();
}

ClassSpell::~ClassSpell()
{
    // Records copied from one another through "As" lines can form long
    // chains; let go of them one after the other instead of recursively.
    std::shared_ptr<ClassSpell> next = std::move(asSource);
    while (next && next.use_count() == 1)
        next = std::move(next->asSource);
}

// ---- Parsing --------------------------------------------------------------

void ClassSpell::ParseLines()
{
    if (lineCount <= 0)
        return;
    name = spellLine.at(firstLine);
    const qsizetype end = firstLine + lineCount;
    for (qsizetype i = firstLine + 1; i < end; ++i) {
        const QString& line = spellLine.at(i);
        const qsizetype colon = line.indexOf(u':');
        const std::optional<StatKey> key = colon < 0 ? std::nullopt : keyFor(QStringView(line).first(colon));
        if (!key) {
            // A description line, also when it holds a colon after words
            // that are no key ("Material Component: a pinch of sulfur").
            otherLines.append(line);
            continue;
        }
        // The value refers to the line's own text, which spellLine keeps.
        const QString value = QString::fromRawData(line.constData() + colon + 1, line.size() - colon - 1);
        switch (*key) {
        case StatKey::As:
            GetAsSpell(value);
            break;
        case StatKey::School:
            ParseSchoolLine(value);
            break;
        case StatKey::Level:
            ParseLevel(value);
            break;
        case StatKey::Components:
            ParseComp(value);
            break;
        case StatKey::CastingTime:
            ParseCT(value);
            break;
        case StatKey::Range:
            ParseRange(value);
            break;
        case StatKey::Targets:
            ParseTargets(value);
            break;
        case StatKey::Duration:
            ParseDuration(value);
            break;
        case StatKey::SavingThrow:
            ParseST(value);
            break;
        case StatKey::SpellResistance:
            ParseSR(value);
            break;
        case StatKey::Effect:
            ParseEffect(value);
            break;
        case StatKey::Area:
            ParseArea(value);
            break;
        case StatKey::XPCost:
            ParseXPCost(value);
            break;
        case StatKey::AreaOrTargets:
            ParseTargets(value);
            ParseArea(value);
            break;
        }
    }
}

void ClassSpell::ParseSchoolLine(const QString& value)
{
    descriptors.clear();
    const QStringView s = stripBlanks(value);
    school = findUntil(s, u" ([");
    subschool = enclosed(s, u'(', u')').value_or(QStringView());

    if (const std::optional<QStringView> words = enclosed(value, u'[', u']')) {
        QString list = words->toString();
        list.remove(u' ');
        list.remove(u'\t');
        if (!list.isEmpty())
            descriptors = list.split(u',');
    }
}

qsizetype ClassSpell::FindLevel(QStringView cls) const
{
    for (qsizetype i = 0; i < level.size(); ++i) {
        if (sameText(level.at(i).cls, cls))
            return i;
    }
    return -1;
}

void ClassSpell::ParseLevel(const QString& value)
{
    QString v = value;
    v.remove(u' ');
    v.remove(u'\t');

    for (const QString& item : v.split(u',')) {
        const int firstDigit = StringStuff::FindIndexOFChars(item, kDigits);
        const int number = firstDigit > 0 ? NumberReader::leadingInt(QStringView(item).sliced(firstDigit - 1)) : 0;

        QStringList classes;
        const qsizetype slash = item.indexOf(u'/');
        if (slash >= 0) {
            // "Sor/Wiz 3", also "Clr/Drd/Pal 1": every class gets the level.
            classes.append(item.first(slash));
            classes.append(StringStuff::FindUntil(item.sliced(slash + 1), kDigits).split(u'/'));
        } else if (firstDigit > 0) {
            classes.append(item.first(firstDigit - 1));
        }
        for (const QString& written : std::as_const(classes)) {
            // An item without a class ("see text", an empty item) adds nothing.
            if (written.isEmpty())
                continue;
            const QString cls = intern(SpellListModule::ShortFormForClassName(written));
            // A class named again takes the new level (and spelling).
            const qsizetype known = FindLevel(cls);
            if (known >= 0)
                level[known] = ClassLevel{cls, number};
            else
                level.append(ClassLevel{cls, number});
        }
    }
    level.squeeze();
    charClasses.reserve(charClasses.size() + level.size());
    for (const ClassLevel& entry : std::as_const(level))
        charClasses.append(entry.cls);
}

void ClassSpell::ParseComp(const QString& value)
{
    verbal = somatic = material = focus = divFocus = XP = false;

    // Each component is a token of its own: text in parentheses is the
    // material's description, and commas, slashes and blanks separate.
    QString tokens;
    tokens.reserve(value.size());
    int depth = 0;
    for (const QChar c : value) {
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            depth = std::max(0, depth - 1);
            tokens.append(u' ');
        } else if (depth == 0) {
            tokens.append(c == u',' || c == u'/' || c == u'\t' ? QChar(u' ') : c);
        }
    }
    for (QStringView token : QStringView(tokens).split(u' ', Qt::SkipEmptyParts)) {
        // A component may close its sentence or clause: "V, S, M.", "F; see text".
        if (token.size() > 1 && (token.back() == u'.' || token.back() == u';' || token.back() == u':'))
            token.chop(1);
        if (sameText(token, u"V"))
            verbal = true;
        else if (sameText(token, u"S"))
            somatic = true;
        else if (sameText(token, u"M"))
            material = true;
        else if (sameText(token, u"F"))
            focus = true;
        else if (sameText(token, u"DF"))
            divFocus = true;
        else if (sameText(token, u"XP"))
            XP = true;
    }
}

void ClassSpell::ParseCT(const QString& value)
{
    CastingTime = stripBlanks(value);
}

void ClassSpell::ParseRange(const QString& value)
{
    Range = stripBlanks(value);
}

void ClassSpell::ParseTargets(const QString& value)
{
    target = stripBlanks(value);
}

void ClassSpell::ParseDuration(const QString& value)
{
    duration = stripBlanks(value);
}

void ClassSpell::ParseST(const QString& value)
{
    SavingThrow = stripBlanks(value);
}

void ClassSpell::ParseSR(const QString& value)
{
    SR = stripBlanks(value);
}

void ClassSpell::ParseArea(const QString& value)
{
    area = stripBlanks(value);
}

void ClassSpell::ParseEffect(const QString& value)
{
    effect = stripBlanks(value);
}

void ClassSpell::ParseXPCost(const QString& value)
{
    XPLine = value;
    XPCost = NumberReader::leadingInt(stripBlanks(value));
}

void ClassSpell::GetAsSpell(const QString& value)
{
    const std::shared_ptr<ClassSpell> other = SpellListModule::GetSpell(stripBlanks(value).toString());
    if (!other || other->incomplete) {
        incomplete = true;
        SpellListModule::AddIncompleteSpell(name);
        return;
    }
    CastingTime = other->CastingTime;
    duration = other->duration;
    Range = other->Range;
    SavingThrow = other->SavingThrow;
    SR = other->SR;
    verbal = other->verbal;
    somatic = other->somatic;
    material = other->material;
    focus = other->focus;
    divFocus = other->divFocus;
    XP = other->XP;
    XPCost = other->XPCost;
    otherLines = other->otherLines;
    incomplete = false;
    // The copied texts are views into other's lines (or into those of its
    // own source); keep them alive. A record copying itself needs nothing.
    if (other.get() != this)
        asSource = other;
}

bool ClassSpell::Complete()
{
    if (!incomplete)
        return true;
    // The block is parsed from the start: what accumulates over its lines
    // (description lines, the class list and the levels behind it) is
    // emptied first, so the record ends exactly as a first parse would.
    otherLines.clear();
    charClasses.clear();
    level.clear();
    ParseLines();
    return !incomplete;
}

QString ClassSpell::WaitingFor() const
{
    if (!incomplete)
        return QString();
    for (qsizetype i = firstLine + lineCount - 1; i > firstLine; --i) {
        const QString& line = spellLine.at(i);
        const qsizetype colon = line.indexOf(u':');
        if (colon >= 0 && keyFor(QStringView(line).first(colon)) == StatKey::As)
            return stripBlanks(QStringView(line).sliced(colon + 1)).toString();
    }
    return QString();
}

// ---- Queries --------------------------------------------------------------

QString ClassSpell::GetName() const
{
    return name;
}

QString ClassSpell::GetSchool() const
{
    return school.toString();
}

QString ClassSpell::GetSubSchool() const
{
    return subschool.toString();
}

QString ClassSpell::GetDescriptors() const
{
    return descriptors.join(u',');
}

int ClassSpell::GetLevel(const QString& cls) const
{
    if (cls.isEmpty() || sameText(cls, u"None"))
        return -1;
    const qsizetype i = FindLevel(cls);
    return i >= 0 ? level.at(i).level : -1;
}

QString ClassSpell::GetComponents() const
{
    QString s;
    if (verbal)
        s += u"V,";
    if (somatic)
        s += u"S,";
    if (material)
        s += u"M,";
    if (focus && divFocus)
        s += u"F/DF,";
    else if (focus)
        s += u"F,";
    else if (divFocus)
        s += u"DF,";
    if (XP)
        s += u"XP,";
    s.chop(1);
    return s;
}

QString ClassSpell::GetCT() const
{
    return SpellListModule::GetAbbrev(CastingTime.toString());
}

QString ClassSpell::GetRange(bool shortForm) const
{
    return (shortForm ? findUntil(Range, u"(") : Range).toString();
}

QString ClassSpell::GetDuration() const
{
    return SpellListModule::GetAbbrev(duration.toString());
}

QString ClassSpell::GetST() const
{
    return SavingThrow.toString();
}

QString ClassSpell::GetSR() const
{
    return SR.toString();
}

void ClassSpell::GetSpellLines(QStringList& lines) const
{
    lines = spellLine.mid(firstLine, lineCount);
}

QString ClassSpell::GetOther(QStringList& lines, const QString& sep) const
{
    lines = otherLines;
    return otherLines.join(sep);
}

QString ClassSpell::GetAllLevels(const QString& sep) const
{
    QString s;
    for (const ClassLevel& entry : level)
        s += entry.cls + u' ' + QString::number(entry.level) + sep + u' ';
    s.chop(2);
    return s;
}

QString ClassSpell::GetCharClass(int i) const
{
    if (i == -1)
        return charClasses.join(u';');
    if (i < 0 || i >= charClasses.size())
        return QString();
    return charClasses.at(i);
}

int ClassSpell::GetCharClassCount() const
{
    return int(charClasses.size());
}

void ClassSpell::GetCharClassesByDict(CaseDict<int>& d) const
{
    for (const QString& cls : charClasses)
        d.insert(cls, 0);
}

bool ClassSpell::HasClass(const QString& cls) const
{
    return sameText(cls, u"None") || FindLevel(cls) >= 0;
}

int ClassSpell::GetXP() const
{
    return XPCost;
}

QString ClassSpell::GetXPString() const
{
    return XPLine.toString();
}

int ClassSpell::FlagForDesc(const QString& s) const
{
    using namespace SpellListModule;
    for (int i = 0; i < kDescriptorCount; ++i) {
        if (sameText(s, descStrings.at(i)) || sameText(s, desc2Chars.at(i)) || sameText(s, desc3Chars.at(i))
            || sameText(s, desc4Chars.at(i)))
            return i;
    }
    return -1;
}

QString ClassSpell::DescStringForConst(int i, int style) const
{
    using namespace SpellListModule;
    const std::array<const QStringList*, 5> tables{&descStrings, &desc3Chars, &desc4Chars, &desc2Chars, &desc1Char};
    if (style < 0 || style >= int(tables.size()) || i < 0 || i >= kDescriptorCount)
        return QString();
    return tables[size_t(style)]->at(i);
}

QString ClassSpell::GetDescFlags() const
{
    std::bitset<SpellListModule::kDescriptorCount> bits;
    for (const QString& word : descriptors) {
        const int b = FlagForDesc(word);
        if (b >= 0)
            bits.set(size_t(b));
    }
    QString flags;
    flags.reserve(SpellListModule::kDescriptorCount);
    for (int i = 0; i < SpellListModule::kDescriptorCount; ++i)
        flags += bits.test(size_t(i)) ? DescStringForConst(i, 4) : QStringLiteral("-");
    return flags;
}

QString ClassSpell::GetTarget() const
{
    return target.toString();
}

QString ClassSpell::GetArea() const
{
    return area.toString();
}

QString ClassSpell::GetEffect() const
{
    return effect.toString();
}

bool ClassSpell::HasComponent(int k) const
{
    switch (k) {
    case 0:
        return verbal;
    case 1:
        return somatic;
    case 2:
        return material;
    case 3:
        return focus;
    case 4:
        return divFocus;
    case 5:
        return XP;
    default:
        return false;
    }
}
