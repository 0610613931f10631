#include "spellmodel/ClassSpell.h"

#include "platform/NumberReader.h"
#include "platform/TextFileReader.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellModelState.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace {

using TextFileReader::lineText;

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
    QLatin1StringView text;
    StatKey key;
};

using namespace Qt::Literals::StringLiterals;

constexpr std::array<KeyName, 23> kKeyTable{{
    {"As"_L1, StatKey::As},
    {"School"_L1, StatKey::School},
    {"Level"_L1, StatKey::Level},
    {"Lvl"_L1, StatKey::Level},
    {"Components"_L1, StatKey::Components},
    {"Comp"_L1, StatKey::Components},
    {"Casting Time"_L1, StatKey::CastingTime},
    {"CT"_L1, StatKey::CastingTime},
    {"Range"_L1, StatKey::Range},
    {"Rge"_L1, StatKey::Range},
    {"Target"_L1, StatKey::Targets},
    {"Targets"_L1, StatKey::Targets},
    {"Duration"_L1, StatKey::Duration},
    {"Dur"_L1, StatKey::Duration},
    {"Saving Throw"_L1, StatKey::SavingThrow},
    {"ST"_L1, StatKey::SavingThrow},
    {"Spell Resistance"_L1, StatKey::SpellResistance},
    {"SR"_L1, StatKey::SpellResistance},
    {"Effect"_L1, StatKey::Effect},
    {"Area"_L1, StatKey::Area},
    {"XP Cost"_L1, StatKey::XPCost},
    {"Area or Target"_L1, StatKey::AreaOrTargets},
    {"Area or Targets"_L1, StatKey::AreaOrTargets},
}};

// No key is longer than this many characters, and a character that could
// match one of a key's letters takes at most three bytes.
constexpr qsizetype kLongestKeyBytes = 3 * 16;

bool isAscii(QByteArrayView text)
{
    for (const char c : text) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

bool sameAsciiText(QByteArrayView text, QLatin1StringView word)
{
    if (text.size() != word.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (asciiLower(text[i]) != asciiLower(word.data()[i]))
            return false;
    }
    return true;
}

// The index of the first of words (ASCII) that the UTF-8 text equals without
// regard to case, as QString compares; -1 when none does. Letters outside
// ASCII can equal ASCII ones without regard to case (the long s and "s", the
// Kelvin sign and "k"), so such text is compared as text.
template <typename Words, typename WordOf>
qsizetype indexOfText(QByteArrayView text, const Words& words, WordOf wordOf)
{
    if (isAscii(text)) {
        for (size_t i = 0; i < words.size(); ++i) {
            if (sameAsciiText(text, wordOf(words[i])))
                return qsizetype(i);
        }
        return -1;
    }
    const QString decoded = lineText(text);
    for (size_t i = 0; i < words.size(); ++i) {
        if (QStringView(decoded).compare(wordOf(words[i]), Qt::CaseInsensitive) == 0)
            return qsizetype(i);
    }
    return -1;
}

// GetAbbrev of the text that UTF-8 bytes decode to; text of ASCII alone is
// shortened as bytes and decoded once.
QString abbreviated(QByteArrayView utf8)
{
    SpellListModule::AsciiText text(utf8.begin(), utf8.end());
    if (SpellListModule::AbbreviateAscii(text))
        return QString::fromLatin1(text.constData(), text.size());
    return SpellListModule::GetAbbrev(lineText(utf8));
}

bool sameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The key a stat line names: the whole text before the colon, compared
// without regard to case. Blanks around the key make it another key.
std::optional<StatKey> keyFor(QByteArrayView key)
{
    if (key.isEmpty() || key.size() > kLongestKeyBytes)
        return std::nullopt;
    const qsizetype i = indexOfText(key, kKeyTable, [](const KeyName& k) { return k.text; });
    return i < 0 ? std::nullopt : std::optional<StatKey>(kKeyTable[size_t(i)].key);
}

// The components in the order of HasComponent's numbers.
constexpr std::array<QLatin1StringView, 6> kComponents{"V"_L1, "S"_L1, "M"_L1, "F"_L1, "DF"_L1, "XP"_L1};

// Whether a line of a block is a description line: one without a colon, or
// whose text before its first colon is no key ("Material Component: a pinch
// of sulfur").
bool isDescriptionLine(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    return colon < 0 || !keyFor(line.first(colon));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// text without its leading blanks and tabs.
QByteArrayView stripBlanks(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return text.sliced(i);
}

// text up to, not including, its first character of stops; all of it when
// it has none.
QByteArrayView findUntil(QByteArrayView text, const char* stops)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (std::strchr(stops, text[i]) && text[i] != '\0')
            return text.first(i);
    }
    return text;
}

// The text from just after the first open up to the next close (to the end
// when there is none); nullopt when text has no open.
std::optional<QByteArrayView> enclosed(QByteArrayView text, char open, char close)
{
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return std::nullopt;
    const qsizetype end = text.indexOf(close, start + 1);
    return end < 0 ? text.sliced(start + 1) : text.sliced(start + 1, end - start - 1);
}

// The whole number that text (which begins with a digit) begins with,
// saturating at the largest int.
int leadingNumber(QByteArrayView text)
{
    qint64 value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            break;
        value = std::min<qint64>(std::numeric_limits<int>::max(), value * 10 + (c - '0'));
    }
    return int(value);
}

// text without its blanks and tabs, in buffer.
template <typename Buffer>
QByteArrayView withoutBlanks(QByteArrayView text, Buffer& buffer)
{
    buffer.clear();
    for (const char c : text) {
        if (!isBlank(c))
            buffer.append(c);
    }
    return QByteArrayView(buffer.constData(), buffer.size());
}

// The class names of Level lines. Every record names the same few classes,
// so each written form is turned into its short form once, and each short
// form is held once and numbered by its case-folded form.
struct ClassName
{
    QString cls;
    int fold = 0;
};

struct ClassNames
{
    QHash<QByteArray, ClassName> byWritten; // as written (blanks removed) -> short form
    QHash<SpellListModule::detail::CaseBlindName, int> folds; // short form -> number of its case-folded form
    QSet<QString> shortForms;
    quint32 epoch = 1; // changes whenever a number is given or all are forgotten; never 0

    void renumbered()
    {
        if (++epoch == 0)
            epoch = 1;
    }
};

ClassNames& classNames()
{
    static ClassNames names;
    return names;
}

const ClassName& classFor(QByteArrayView written)
{
    ClassNames& names = classNames();
    const auto known = names.byWritten.constFind(QByteArray::fromRawData(written.data(), written.size()));
    if (known != names.byWritten.cend())
        return *known;

    QString cls = SpellListModule::ShortFormForClassName(lineText(written));
    const auto held = names.shortForms.constFind(cls);
    cls = held != names.shortForms.cend() ? *held : *names.shortForms.insert(cls);
    const SpellListModule::detail::CaseBlindName key{cls};
    const auto fold = names.folds.constFind(key);
    int number = 0;
    if (fold != names.folds.cend()) {
        number = *fold;
    } else {
        number = *names.folds.insert(key, int(names.folds.size()));
        names.renumbered();
    }
    return *names.byWritten.insert(written.toByteArray(), ClassName{cls, number});
}

} // namespace

void SpellListModule::detail::ForgetClassNames()
{
    ClassNames& names = classNames();
    names.byWritten.clear();
    names.folds.clear();
    names.shortForms.clear();
    names.renumbered();
}

int ClassSpell::ClassNumber(const QString& cls)
{
    if (cls.isEmpty() || sameText(cls, u"None"))
        return -1;
    const ClassNames& names = classNames();
    const auto fold = names.folds.constFind(SpellListModule::detail::CaseBlindName{cls});
    return fold != names.folds.cend() ? *fold : -1;
}

quint32 ClassSpell::ClassNumbersEpoch()
{
    return classNames().epoch;
}

ClassSpell::ClassSpell(const QStringList& lines)
    : ClassSpell(SpellLines(lines), 0, lines.size())
{
}

ClassSpell::ClassSpell(const SpellLines& batchLines, qsizetype first, qsizetype count)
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
    // What was worked out from the texts before goes with them.
    for (std::atomic<quint32>& kinds : memo)
        kinds.store(0, std::memory_order_relaxed);
    if (lineCount <= 0)
        return;
    name = spellLine.at(firstLine);
    const qsizetype end = firstLine + lineCount;
    for (qsizetype i = firstLine + 1; i < end; ++i) {
        const QByteArrayView line = spellLine.view(i);
        const qsizetype colon = line.indexOf(':');
        const std::optional<StatKey> key = colon < 0 ? std::nullopt : keyFor(line.first(colon));
        // Without a key, a description line (see otherLinesFrom).
        if (!key)
            continue;
        parsedLine = int(i - firstLine);
        const QByteArrayView value = line.sliced(colon + 1);
        switch (*key) {
        case StatKey::As:
            asName = stripBlanks(value);
            ++asLineCount;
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
    FinishClassList();
}

void ClassSpell::ParseSchoolLine(QByteArrayView value)
{
    const QByteArrayView s = stripBlanks(value);
    school = findUntil(s, " ([");
    subschool = enclosed(s, '(', ')').value_or(QByteArrayView());
    descriptorText = enclosed(value, '[', ']').value_or(QByteArrayView());
}

// What the class list needs besides level once a block has two or more
// Level lines, and level's index once it holds many classes.
struct ClassSpell::ClassList
{
    // The number of entries of the class list up to and including each Level
    // line, from the first on; filled once a second line comes.
    std::vector<qsizetype> ends;
    // A spelling that class `cls` (its index in level) had right after Level
    // line `line` and that a later line replaced. Recorded in line order,
    // then ordered by class (keeping line order) when the parse ends, so the
    // first record of a class from a given line on holds its spelling then.
    struct Respelling
    {
        qsizetype cls = 0;
        qsizetype line = 0;
        QString spelling;
    };
    std::vector<Respelling> respellings;
    // level's index by class number, kept once level holds more than
    // kIndexedFrom classes.
    QHash<int, qsizetype> byFold;
};

namespace {

// Up to this many classes, a record finds a class by walking level.
constexpr qsizetype kIndexedFrom = 16;

} // namespace

ClassSpell::ClassList& ClassSpell::ClassListData()
{
    if (!charClasses)
        charClasses = std::make_unique<ClassList>();
    return *charClasses;
}

qsizetype ClassSpell::FindLevel(int fold) const
{
    if (charClasses && !charClasses->byFold.isEmpty())
        return charClasses->byFold.value(fold, -1);
    for (qsizetype i = 0; i < level.size(); ++i) {
        if (level.at(i).fold == fold)
            return i;
    }
    return -1;
}

qsizetype ClassSpell::FindLevel(const QString& cls) const
{
    for (qsizetype i = 0; i < level.size(); ++i) {
        const QString& known = level.at(i).cls;
        // Folding keeps the length, so texts of other lengths never match.
        if (known.size() == cls.size() && (known == cls || sameText(known, cls)))
            return i;
    }
    return -1;
}

void ClassSpell::ParseLevel(QByteArrayView value)
{
    // The classes that the previous Level line's entries of the class list
    // hold: a new spelling of one of them is recorded before it replaces
    // the old one.
    const qsizetype listed = level.size();
    QVarLengthArray<char, 256> buffer;
    const QByteArrayView v = withoutBlanks(value, buffer);

    // Each item between commas, empty ones included.
    for (qsizetype from = 0; from <= v.size();) {
        qsizetype comma = v.indexOf(',', from);
        if (comma < 0)
            comma = v.size();
        const QByteArrayView item = v.sliced(from, comma - from);
        from = comma + 1;

        qsizetype firstDigit = 0;
        while (firstDigit < item.size() && !isDigit(item[firstDigit]))
            ++firstDigit;
        const bool hasDigit = firstDigit < item.size();
        const int number = hasDigit ? leadingNumber(item.sliced(firstDigit)) : 0;

        const auto add = [this, number, listed](QByteArrayView written) {
            // An item without a class ("see text", an empty item) adds nothing.
            if (written.isEmpty())
                return;
            const ClassName& name = classFor(written);
            // A class named again takes the new level (and spelling).
            const qsizetype known = FindLevel(name.fold);
            if (known >= 0) {
                ClassLevel& entry = level[known];
                if (known < listed && entry.cls != name.cls)
                    ClassListData().respellings.push_back({known, levelLines - 1, entry.cls});
                entry = ClassLevel{name.cls, number, name.fold};
                return;
            }
            level.append(ClassLevel{name.cls, number, name.fold});
            if (level.size() > kIndexedFrom) {
                QHash<int, qsizetype>& byFold = ClassListData().byFold;
                if (byFold.isEmpty()) {
                    for (qsizetype i = 0; i < level.size(); ++i)
                        byFold.insert(level.at(i).fold, i);
                } else {
                    byFold.insert(name.fold, level.size() - 1);
                }
            }
        };
        const qsizetype slash = item.indexOf('/');
        if (slash >= 0) {
            // "Sor/Wiz 3", also "Clr/Drd/Pal 1": every class gets the level.
            add(item.first(slash));
            const QByteArrayView others = findUntil(item.sliced(slash + 1), "0123456789");
            for (qsizetype at = 0; at <= others.size();) {
                qsizetype next = others.indexOf('/', at);
                if (next < 0)
                    next = others.size();
                add(others.sliced(at, next - at));
                at = next + 1;
            }
        } else if (hasDigit) {
            add(item.first(firstDigit));
        }
    }
    // After a single Level line the class list is level's classes; from the
    // second on, the count after each line is kept.
    if (++levelLines > 1) {
        std::vector<qsizetype>& ends = ClassListData().ends;
        if (ends.empty())
            ends.push_back(listed);
        ends.push_back(ends.back() + level.size());
    }
}

void ClassSpell::FinishClassList()
{
    level.squeeze();
    if (!charClasses)
        return;
    std::vector<ClassList::Respelling>& respellings = charClasses->respellings;
    std::stable_sort(respellings.begin(), respellings.end(),
                     [](const ClassList::Respelling& a, const ClassList::Respelling& b) { return a.cls < b.cls; });
    respellings.shrink_to_fit();
    charClasses->ends.shrink_to_fit();
}

qsizetype ClassSpell::ClassCount() const
{
    if (levelLines <= 1)
        return levelLines == 1 ? level.size() : 0;
    return charClasses->ends.back();
}

const QString& ClassSpell::ClassSpelling(qsizetype k, qsizetype line) const
{
    if (charClasses) {
        const std::vector<ClassList::Respelling>& respellings = charClasses->respellings;
        const auto later = std::lower_bound(respellings.begin(), respellings.end(), std::pair(k, line),
                                            [](const ClassList::Respelling& r, std::pair<qsizetype, qsizetype> at) {
                                                return r.cls != at.first ? r.cls < at.first : r.line < at.second;
                                            });
        if (later != respellings.end() && later->cls == k)
            return later->spelling;
    }
    return level.at(k).cls;
}

const QString& ClassSpell::ClassAt(qsizetype i) const
{
    if (levelLines <= 1)
        return level.at(i).cls;
    const std::vector<qsizetype>& ends = charClasses->ends;
    const qsizetype line = std::upper_bound(ends.begin(), ends.end(), i) - ends.begin();
    return ClassSpelling(i - (line > 0 ? ends[size_t(line - 1)] : 0), line);
}

void ClassSpell::ParseComp(QByteArrayView value)
{
    verbal = somatic = material = focus = divFocus = XP = false;

    // Each component is a token of its own: text in parentheses is the
    // material's description, and commas, slashes and blanks separate.
    QVarLengthArray<char, 256> tokens;
    int depth = 0;
    for (const char c : value) {
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            depth = std::max(0, depth - 1);
            tokens.append(' ');
        } else if (depth == 0) {
            tokens.append(c == ',' || c == '/' || c == '\t' ? ' ' : c);
        }
    }
    const QByteArrayView all(tokens.constData(), tokens.size());
    for (qsizetype from = 0; from < all.size();) {
        qsizetype blank = all.indexOf(' ', from);
        if (blank < 0)
            blank = all.size();
        QByteArrayView token = all.sliced(from, blank - from);
        from = blank + 1;
        if (token.isEmpty())
            continue;
        // A component may close its sentence or clause: "V, S, M.", "F; see text".
        if (token.size() > 1 && (token.back() == '.' || token.back() == ';' || token.back() == ':'))
            token.chop(1);
        switch (indexOfText(token, kComponents, [](QLatin1StringView word) { return word; })) {
        case 0:
            verbal = true;
            break;
        case 1:
            somatic = true;
            break;
        case 2:
            material = true;
            break;
        case 3:
            focus = true;
            break;
        case 4:
            divFocus = true;
            break;
        case 5:
            XP = true;
            break;
        default:
            break;
        }
    }
}

void ClassSpell::ParseCT(QByteArrayView value)
{
    CastingTime = stripBlanks(value);
}

void ClassSpell::ParseRange(QByteArrayView value)
{
    Range = stripBlanks(value);
}

void ClassSpell::ParseTargets(QByteArrayView value)
{
    target = stripBlanks(value);
}

void ClassSpell::ParseDuration(QByteArrayView value)
{
    duration = stripBlanks(value);
}

void ClassSpell::ParseST(QByteArrayView value)
{
    SavingThrow = stripBlanks(value);
}

void ClassSpell::ParseSR(QByteArrayView value)
{
    SR = stripBlanks(value);
}

void ClassSpell::ParseArea(QByteArrayView value)
{
    area = stripBlanks(value);
}

void ClassSpell::ParseEffect(QByteArrayView value)
{
    effect = stripBlanks(value);
}

void ClassSpell::ParseXPCost(QByteArrayView value)
{
    XPLine = value;
    XPCost = NumberReader::leadingInt(lineText(stripBlanks(value)));
}

void ClassSpell::GetAsSpell(QByteArrayView value)
{
    const std::shared_ptr<ClassSpell> other = SpellListModule::GetSpell(lineText(stripBlanks(value)));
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
    incomplete = false;
    // The copied texts are views into other's lines (or into those of its
    // own source); keep them alive. Its description becomes the front of
    // this one: other is complete, so it stays as it is. A record copying
    // itself keeps its description as it stands.
    if (other.get() != this) {
        asSource = other;
        inheritsDescription = true;
        otherLinesFrom = parsedLine + 1;
    }
}

bool ClassSpell::Complete()
{
    if (!incomplete)
        return true;
    // With a single "As" line that still finds nothing complete to copy, a
    // second parse would end exactly as the first did.
    if (asLineCount == 1) {
        const std::shared_ptr<ClassSpell> other = SpellListModule::GetSpell(lineText(asName));
        if (!other || other->incomplete)
            return false;
    }
    // The block is parsed from the start: what accumulates over its lines
    // (description lines, the class list and the levels behind it) is
    // emptied first, so the record ends exactly as a first parse would.
    otherLinesFrom = 1;
    inheritsDescription = false;
    charClasses.reset();
    level.clear();
    levelLines = 0;
    asLineCount = 0;
    ParseLines();
    return !incomplete;
}

QString ClassSpell::WaitingFor() const
{
    return incomplete ? lineText(asName) : QString();
}

// ---- Queries --------------------------------------------------------------

QString ClassSpell::GetName() const
{
    return name;
}

QString ClassSpell::GetSchool() const
{
    return lineText(school);
}

QString ClassSpell::GetSubSchool() const
{
    return lineText(subschool);
}

QStringList ClassSpell::DescriptorWords() const
{
    QVarLengthArray<char, 256> buffer;
    const QByteArrayView words = withoutBlanks(descriptorText, buffer);
    if (words.isEmpty())
        return {};
    return lineText(words).split(u',');
}

QString ClassSpell::GetDescriptors() const
{
    // The words joined with "," are the bracket's text without its blanks.
    QVarLengthArray<char, 256> buffer;
    return lineText(withoutBlanks(descriptorText, buffer));
}

int ClassSpell::GetLevelOfClassNumber(int classNumber) const
{
    if (classNumber < 0)
        return -1;
    const qsizetype i = FindLevel(classNumber);
    return i >= 0 ? level.at(i).level : -1;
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
    return abbreviated(CastingTime);
}

QString ClassSpell::GetRange(bool shortForm) const
{
    return lineText(shortForm ? findUntil(Range, "(") : Range);
}

QString ClassSpell::GetDuration() const
{
    return abbreviated(duration);
}

QString ClassSpell::GetST() const
{
    return lineText(SavingThrow);
}

QString ClassSpell::GetSR() const
{
    return lineText(SR);
}

void ClassSpell::GetSpellLines(QStringList& lines) const
{
    lines = spellLine.mid(firstLine, lineCount);
}

QString ClassSpell::GetOther(QStringList& lines, const QString& sep) const
{
    // The records whose descriptions come one after the other, this one's
    // last; walked without recursion, however long the chain.
    std::vector<const ClassSpell*> parts{this};
    while (parts.back()->inheritsDescription)
        parts.push_back(parts.back()->asSource.get());
    lines.clear();
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        const ClassSpell& record = **part;
        const qsizetype end = record.firstLine + record.lineCount;
        for (qsizetype i = record.firstLine + record.otherLinesFrom; i < end; ++i) {
            const QByteArrayView line = record.spellLine.view(i);
            if (isDescriptionLine(line))
                lines.append(lineText(line));
        }
    }
    return lines.join(sep);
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
    if (i == -1) {
        QString all;
        const auto append = [&all](const QString& cls) {
            if (!all.isEmpty())
                all += u';';
            all += cls;
        };
        if (levelLines == 1) {
            for (const ClassLevel& entry : level)
                append(entry.cls);
        } else if (levelLines > 1) {
            qsizetype begin = 0;
            for (size_t line = 0; line < charClasses->ends.size(); ++line) {
                const qsizetype end = charClasses->ends[line];
                for (qsizetype k = 0; k < end - begin; ++k)
                    append(ClassSpelling(k, qsizetype(line)));
                begin = end;
            }
        }
        return all;
    }
    if (i < 0 || i >= ClassCount())
        return QString();
    return ClassAt(i);
}

int ClassSpell::GetCharClassCount() const
{
    return int(std::min<qsizetype>(ClassCount(), std::numeric_limits<int>::max()));
}

void ClassSpell::GetCharClassesByDict(CaseDict<int>& d) const
{
    // Entering the class list's entries in turn enters each class where it
    // first comes, which is level's order, and leaves it with the last
    // spelling, which is level's: the same as entering level's classes once.
    for (const ClassLevel& entry : level)
        d.insert(entry.cls, 0);
}

qsizetype ClassSpell::NamedClassCount() const
{
    return level.size();
}

const QString& ClassSpell::NamedClass(qsizetype i) const
{
    return level.at(i).cls;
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
    return lineText(XPLine);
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
    for (const QString& word : DescriptorWords()) {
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
    return lineText(target);
}

QString ClassSpell::GetArea() const
{
    return lineText(area);
}

QString ClassSpell::GetEffect() const
{
    return lineText(effect);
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

quint32 ClassSpell::Kinds(Memo slot, Classifier classify) const
{
    // Threads racing to fill a slot would each work out the same answer.
    std::atomic<quint32>& kept = memo[size_t(slot)];
    const quint32 known = kept.load(std::memory_order_relaxed);
    if (known & kKnownKinds)
        return known & ~kKnownKinds;
    const quint32 kinds = classify(*this) & ~kKnownKinds;
    kept.store(kinds | kKnownKinds, std::memory_order_relaxed);
    return kinds;
}

QByteArrayView ClassSpell::StatText(Stat stat) const
{
    switch (stat) {
    case Stat::School:
        return school;
    case Stat::SubSchool:
        return subschool;
    case Stat::CastingTime:
        return CastingTime;
    case Stat::Range:
        return Range;
    case Stat::Duration:
        return duration;
    case Stat::SavingThrow:
        return SavingThrow;
    case Stat::SpellResistance:
        return SR;
    case Stat::Target:
        return target;
    case Stat::Area:
        return area;
    case Stat::Effect:
        return effect;
    }
    return {};
}
