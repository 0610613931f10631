// The fixed vocabularies of SpellListModule: schools and their colours,
// character classes, descriptors and the casting-time/duration abbreviations.

#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellModelState.h"


#include <array>
#include <memory>

namespace SpellListModule {

namespace {

// One school: its full name, its three-letter form and its default colour. kSchools keeps them in
// school index order, which IndexForSchool and SchoolForIndex both rely on.
struct School
{
    const char16_t* longForm;
    const char16_t* shortForm;
    QRgb colour;
};

// In school index order.
constexpr std::array<School, kSchoolCount> kSchools{{
    {u"abjuration", u"abj", qRgb(128, 128, 255)},
    {u"conjuration", u"cnj", qRgb(0, 128, 128)},
    {u"divination", u"div", qRgb(0, 128, 255)},
    {u"enchantment", u"enc", qRgb(0, 128, 0)},
    {u"evocation", u"evo", qRgb(255, 0, 0)},
    {u"illusion", u"ill", qRgb(128, 128, 128)},
    {u"necromancy", u"nec", qRgb(128, 128, 0)},
    {u"transmutation", u"trn", qRgb(255, 128, 0)},
    {u"universal", u"unv", qRgb(255, 255, 255)},
}};

// A class abbreviation and its full name. Each lookup below compares only one column, ignoring
// case.
struct CharClass
{
    const char16_t* shortForm;
    const char16_t* longForm;
};

constexpr std::array<CharClass, 8> kClasses{{
    {u"Wiz", u"Wizard"},
    {u"Sor", u"Sorcerer"},
    {u"Drd", u"Druid"},
    {u"Clr", u"Cleric"},
    {u"Rgr", u"Ranger"},
    {u"Brd", u"Bard"},
    {u"Pal", u"Paladin"},
    {u"Asn", u"Assassin"},
}};

struct Abbreviation
{
    QStringView found;
    QStringView replacement;
};

// Phrases that GetAbbrev and AbbreviateAscii shorten, tried in this order, each at its first match
// only. Later phrases are searched in text that earlier ones already shortened, e.g. "1
// round/level" becomes "1 Rd/level".
constexpr std::array<Abbreviation, 4> kAbbreviations{{
    {u"1 standard action", u"std act"},
    {u"1 round", u"1 Rd"},
    {u"Instantaneous", u"Instan"},
    {u"minute", u"min"},
}};

// Returned for an index outside the schools, for a name not in the table, and whenever no colour
// table exists.
const QColor kWhite(255, 255, 255);

// Holds the colour table for the whole process. It is empty until CreateSchoolColours fills it and
// again after ForgetSchoolColours, so SchoolColours may return null.
std::unique_ptr<CaseDict<QColor>>& colourTable()
{
    static std::unique_ptr<CaseDict<QColor>> table;
    return table;
}

// Compares a QString with a UTF-16 literal ignoring case, without building a QString from the
// literal.
bool sameText(const QString& a, const char16_t* b)
{
    return QStringView(a).compare(QStringView(b), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- Schools --------------------------------------------------------------

int IndexForSchool(const QString& name)
{
    // Either form of a school matches, so "EVO" and "Evocation" both give 4; an unknown name gives
    // -1.
    for (int i = 0; i < kSchoolCount; ++i) {
        if (sameText(name, kSchools[i].shortForm) || sameText(name, kSchools[i].longForm))
            return i;
    }
    return -1;
}

QString SchoolForIndex(int index)
{
    if (index < 0 || index >= kSchoolCount)
        return QString();
    return QString::fromUtf16(kSchools[index].longForm);
}

QString ShortFormForSchool(const QString& name)
{
    // Normalises to the three-letter form, e.g. "Abjuration" gives "abj"; an unknown name gives an
    // empty string.
    const int i = IndexForSchool(name);
    return i < 0 ? QString() : QString::fromUtf16(kSchools[i].shortForm);
}

QString LongFormForSchool(const QString& name)
{
    // An unknown name gives -1, which SchoolForIndex turns into an empty string.
    return SchoolForIndex(IndexForSchool(name));
}

QColor DefaultColourForSchool(int index)
{
    if (index < 0 || index >= kSchoolCount)
        return kWhite;
    return QColor(kSchools[index].colour);
}

CaseDict<QColor>* SchoolColours()
{
    return colourTable().get();
}

// Builds the whole table before swapping it in, keyed by long form with default colours. A later
// call therefore discards any colours set since.
void CreateSchoolColours()
{
    auto table = std::make_unique<CaseDict<QColor>>();
    for (int i = 0; i < kSchoolCount; ++i)
        table->insert(SchoolForIndex(i), DefaultColourForSchool(i));
    colourTable() = std::move(table);
}

void detail::ForgetSchoolColours()
{
    colourTable().reset();
}

QColor ColourForSchool(const QString& longForm)
{
    // Keys are long forms only, so a short form such as "abj" finds nothing here and gives white.
    const CaseDict<QColor>* table = SchoolColours();
    if (!table)
        return kWhite;
    return table->value(longForm, kWhite);
}

void SetColourForSchool(const QString& name, const QColor& colour)
{
    CaseDict<QColor>* table = SchoolColours();
    // Unknown names are ignored. A known name in either form is stored under its long form, where
    // ColourForSchool looks it up.
    if (!table || IndexForSchool(name) < 0)
        return;
    table->insert(LongFormForSchool(name), colour);
}

// ---- Character classes ----------------------------------------------------

QString LongFormForClassName(const QString& name)
{
    // A name that matches no short form comes back unchanged, e.g. "Wlk" stays "Wlk".
    for (const CharClass& c : kClasses) {
        if (sameText(name, c.shortForm))
            return QString::fromUtf16(c.longForm);
    }
    return name;
}

QString ShortFormForClassName(const QString& name)
{
    // A name that matches no long form comes back unchanged.
    for (const CharClass& c : kClasses) {
        if (sameText(name, c.longForm))
            return QString::fromUtf16(c.shortForm);
    }
    return name;
}

// ---- Descriptors ----------------------------------------------------------

const QStringList descStrings{
    "acid", "air", "chaotic", "cold", "darkness", "death", "earth", "electricity", "evil", "fear",
    "fire", "force", "good", "language-dependent", "lawful", "light", "mind-affecting", "sonic", "water"};
// Each of these lists runs parallel to descStrings: element i stands for descriptor i.
const QStringList desc4Chars{
    "acid", "air", "chao", "cold", "dark", "deat", "eart", "elec", "evil", "fear",
    "fire", "frce", "good", "lang", "law", "lght", "mind", "sonc", "watr"};
const QStringList desc3Chars{
    "acd", "air", "cha", "cld", "drk", "dth", "ear", "ele", "evl", "fer",
    "fir", "frc", "god", "l-d", "law", "lgh", "m-a", "snc", "wtr"};
const QStringList desc2Chars{
    "ac", "ai", "ch", "cd", "dk", "dh", "ea", "el", "ev", "fr",
    "fe", "fc", "gd", "ld", "lw", "lg", "ma", "sc", "wt"};
const QStringList desc1Char{
    "A", "a", "C", "c", "D", "d", "E", "e", "V", "F",
    "f", "X", "G", "L", "l", "L", "M", "S", "W"};

// ---- Abbreviations --------------------------------------------------------

namespace {

// Lowers only A to Z, so every other character is compared exactly.
char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

char16_t unitOf(QChar c)
{
    // These overloads let indexOfAscii read QChar text and byte text alike.
    return c.unicode();
}
char16_t unitOf(char c)
{
    // Widens the byte as unsigned, so bytes above 0x7F do not become negative units.
    return static_cast<unsigned char>(c);
}

// Where the ASCII word first stands in text of ASCII characters alone,
// letter case ignored; -1 when nowhere.
template <typename Text>
qsizetype indexOfAscii(const Text& text, QStringView word)
{
    // last is the final start at which the whole word still fits. When text is shorter than word
    // it is negative, the loop never runs, and the result is -1.
    const qsizetype last = text.size() - word.size();
    const char16_t first = asciiLower(word.front().unicode());
    for (qsizetype at = 0; at <= last; ++at) {
        // The first character is checked before the rest of the word is scanned.
        if (asciiLower(unitOf(text[at])) != first)
            continue;
        qsizetype i = 1;
        // Stops at the first mismatch; reaching word.size() means every character matched.
        while (i < word.size() && asciiLower(unitOf(text[at + i])) == asciiLower(word[i].unicode()))
            ++i;
        if (i == word.size())
            return at;
    }
    return -1;
}

// Where the ASCII word first stands in text, letter case ignored, as
// QString::indexOf with Qt::CaseInsensitive finds it; -1 when nowhere. Text
// of ASCII alone is searched directly; other text goes to QString, since a
// few letters outside ASCII equal ASCII ones without regard to case.
qsizetype indexOfIgnoringCase(QStringView text, QStringView word)
{
    // Any unit at or above 0x80 hands the whole search to QString's case-insensitive indexOf.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return text.indexOf(word, 0, Qt::CaseInsensitive);
    }
    return indexOfAscii(text, word);
}

// The same for text of ASCII bytes.
qsizetype indexOfIgnoringCase(QByteArrayView text, QStringView word)
{
    return indexOfAscii(text, word);
}

} // namespace

QString GetAbbrev(const QString& text)
{
    // Works on a copy and replaces only the first match of each phrase. For example, "1 minute"
    // becomes "1 min".
    QString result = text;
    for (const Abbreviation& a : kAbbreviations) {
        const qsizetype at = indexOfIgnoringCase(result, a.found);
        if (at >= 0)
            result.replace(at, a.found.size(), a.replacement.constData(), a.replacement.size());
    }
    return result;
}

bool AbbreviateAscii(AsciiText& text)
{
    // Text holding any non-ASCII byte is left as it is and reported with false. True means the
    // bytes were scanned and the first match of each phrase was shortened.
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    // The phrases and their short forms are ASCII too, so the bytes are
    // shortened as GetAbbrev shortens the characters.
    AsciiText shortened;
    for (const Abbreviation& a : kAbbreviations) {
        const qsizetype at = indexOfIgnoringCase(QByteArrayView(text.constData(), text.size()), a.found);
        if (at < 0)
            continue;
        shortened.clear();
        // Rebuilds the bytes as prefix, replacement and suffix. Every replacement character is
        // ASCII, so char(c.unicode()) keeps its value.
        shortened.append(text.constData(), at);
        for (const QChar c : a.replacement)
            shortened.append(char(c.unicode()));
        // after indexes the first byte past the matched phrase, e.g. "1 round" found at 0 gives
        // after 7.
        const qsizetype after = at + a.found.size();
        shortened.append(text.constData() + after, text.size() - after);
        text = shortened;
    }
    return true;
}

} // namespace SpellListModule
