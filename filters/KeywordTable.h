#pragma once

#include "filters/FieldSettings.h"
#include "filters/FoldedText.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <memory>

// The pattern shared by the filters that recognise a kind of spell text by
// keywords (casting time, range, duration, spell resistance, saving throw).
// Keywords match anywhere in the text, letter case ignored, with no word
// boundaries: "rd" is found in "standard".
namespace KeywordTable {

// The keywords of one kind, in lower case; any one of them shows it. Unused
// places stay empty and never match.
using Keywords = std::array<FoldedText::Word, 2>;

// Whether one of keywords occurs in text, ignoring case.
inline bool ContainsAny(const FoldedText& text, const Keywords& keywords)
{
    for (const FoldedText::Word& keyword : keywords) {
        if (!keyword.isEmpty() && text.contains(keyword))
            return true;
    }
    return false;
}

// One kind of a keyword filter: the settings key of its check box, the
// filter's flag that accepts it, and how it is recognised in the text.
template <class Filter>
struct Kind
{
    int key;
    bool Filter::*flag;
    Keywords keywords;
    // Set for the kind that is the empty text itself, not a keyword.
    bool emptyText = false;
};

template <class Filter, std::size_t N>
using Table = std::array<Kind<Filter>, N>;

// The kinds of the table that text shows, whatever the flags: bit i for
// kinds[i].
template <class Filter, std::size_t N>
quint32 KindsIn(const Table<Filter, N>& kinds, const FoldedText& text)
{
    static_assert(N < 31, "the kinds of a table are a bit set below ClassSpell's memo bit");
    quint32 found = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const Kind<Filter>& kind = kinds[i];
        if (kind.emptyText ? text.isEmpty() : ContainsAny(text, kind.keywords))
            found |= 1u << i;
    }
    return found;
}

// The kinds of the table whose flag is set: bit i for kinds[i].
template <class Filter, std::size_t N>
quint32 FlaggedKinds(const Filter& filter, const Table<Filter, N>& kinds)
{
    quint32 flagged = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (filter.*kinds[i].flag)
            flagged |= 1u << i;
    }
    return flagged;
}

// The kinds of the table that the spell's text of stat shows, the text
// searched as it is.
template <class Filter, std::size_t N>
quint32 KindsOfText(const Table<Filter, N>& kinds, const ClassSpell& spell, ClassSpell::Stat stat)
{
    return KindsIn(kinds, FoldedText(spell.StatText(stat)));
}

// The same for a casting time or a duration, whose text is read shortened
// by SpellListModule::GetAbbrev, as getter (GetCT, GetDuration) gives it:
// the record's text of the stat is shortened as bytes when it is ASCII, and
// only other text is decoded by the getter.
template <class Filter, std::size_t N>
quint32 KindsOfShortened(const Table<Filter, N>& kinds, const ClassSpell& spell, ClassSpell::Stat stat,
                         QString (ClassSpell::*getter)() const)
{
    const QByteArrayView utf8 = spell.StatText(stat);
    SpellListModule::AsciiText text(utf8.begin(), utf8.end());
    if (SpellListModule::AbbreviateAscii(text))
        return KindsIn(kinds, FoldedText(QByteArrayView(text.constData(), text.size())));
    const QString decoded = (spell.*getter)();
    return KindsIn(kinds, FoldedText(decoded));
}

// The whole test of such a filter: a missing spell and a filter with no
// flag set let nothing through; otherwise the spell's text must show a kind
// whose flag is set. kindsOf works the kinds out of the text (with
// KindsOfText or KindsOfShortened); the record keeps its answer in slot, so
// each record's text is searched once, for every kind, whatever is ticked.
template <class Filter, std::size_t N>
bool Passes(const Filter& filter, const Table<Filter, N>& kinds, const std::shared_ptr<ClassSpell>& spell,
            ClassSpell::Memo slot, ClassSpell::Classifier kindsOf)
{
    if (!spell)
        return false;
    const quint32 flagged = FlaggedKinds(filter, kinds);
    return flagged != 0 && (spell->Kinds(slot, kindsOf) & flagged) != 0;
}

// Clears every flag of the table.
template <class Filter, std::size_t N>
void Zero(Filter& filter, const Table<Filter, N>& kinds)
{
    for (const Kind<Filter>& kind : kinds)
        filter.*kind.flag = false;
}

// The flag that the check box under key sets, or nullptr for a key that sets
// none.
template <class Filter, std::size_t N>
bool* FlagForKey(Filter& filter, const Table<Filter, N>& kinds, int key)
{
    for (const Kind<Filter>& kind : kinds) {
        if (kind.key == key)
            return &(filter.*kind.flag);
    }
    return nullptr;
}

// Sets every flag of the table from the check box under its key.
template <class Filter, std::size_t N>
void Sync(Filter& filter, const Table<Filter, N>& kinds, const FieldSettings& settings)
{
    for (const Kind<Filter>& kind : kinds)
        filter.*kind.flag = settings.Value(kind.key);
}

} // namespace KeywordTable
