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

// Whether the text shows a kind whose flag is set.
template <class Filter, std::size_t N>
bool Matches(const Filter& filter, const Table<Filter, N>& kinds, const FoldedText& text)
{
    for (const Kind<Filter>& kind : kinds) {
        if (!(filter.*kind.flag))
            continue;
        if (kind.emptyText ? text.isEmpty() : ContainsAny(text, kind.keywords))
            return true;
    }
    return false;
}

// Whether any flag of the table is set.
template <class Filter, std::size_t N>
bool AnyFlag(const Filter& filter, const Table<Filter, N>& kinds)
{
    for (const Kind<Filter>& kind : kinds) {
        if (filter.*kind.flag)
            return true;
    }
    return false;
}

// The whole test of such a filter: a missing spell and a filter with no
// flag set let nothing through; otherwise the spell's text (textOf, fetched
// once: a String, or UTF-8 bytes from ClassSpell::StatText) must show a kind
// whose flag is set.
template <class Filter, std::size_t N, class TextOf>
bool Passes(const Filter& filter, const Table<Filter, N>& kinds,
            const std::shared_ptr<ClassSpell>& spell, TextOf textOf)
{
    if (!spell || !AnyFlag(filter, kinds))
        return false;
    const auto text = textOf(*spell);
    return Matches(filter, kinds, FoldedText(text));
}

// The same for a casting time or a duration, whose text is read shortened
// by SpellListModule::GetAbbrev, as getter (GetCT, GetDuration) gives it:
// the record's text of the stat is shortened as bytes when it is ASCII, and
// only other text is decoded by the getter.
template <class Filter, std::size_t N>
bool PassesShortened(const Filter& filter, const Table<Filter, N>& kinds,
                     const std::shared_ptr<ClassSpell>& spell, ClassSpell::Stat stat,
                     QString (ClassSpell::*getter)() const)
{
    if (!spell || !AnyFlag(filter, kinds))
        return false;
    const QByteArrayView utf8 = spell->StatText(stat);
    SpellListModule::AsciiText text(utf8.begin(), utf8.end());
    if (SpellListModule::AbbreviateAscii(text))
        return Matches(filter, kinds, FoldedText(QByteArrayView(text.constData(), text.size())));
    const QString decoded = ((*spell).*getter)();
    return Matches(filter, kinds, FoldedText(decoded));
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
