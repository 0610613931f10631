/*
 * Tests a spell's spell-resistance text against six ticked kinds through a shared keyword table;
 * one kind accepts an empty text instead of a keyword.
 */
#include "filters/SLSRFilter.h"

#include "filters/KeywordTable.h"
#include "spellmodel/ClassSpell.h"

namespace {

// Key 1 has no keywords and has emptyText set, so it passes only an empty text. "no" also matches
// inside "none" and any other word containing it.
constexpr KeywordTable::Table<SLSRFilter, 6> kKinds{{
    {0, &SLSRFilter::yes, {"yes"}},
    {1, &SLSRFilter::empty, {}, true},
    {2, &SLSRFilter::seeText, {"see text"}},
    {3, &SLSRFilter::no, {"no", "none"}},
    {4, &SLSRFilter::obj, {"object"}},
    {5, &SLSRFilter::harmless, {"harmless"}},
}};

} // namespace

bool SLSRFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    return KeywordTable::Passes(*this, kKinds, spell, [](const ClassSpell& s) { return s.StatText(ClassSpell::Stat::SpellResistance); });
}

void SLSRFilter::Zero()
{
    KeywordTable::Zero(*this, kKinds);
}

void SLSRFilter::SyncFilter(const FieldSettings& settings)
{
    KeywordTable::Sync(*this, kKinds, settings);
}

bool* SLSRFilter::FlagForKey(int key)
{
    return KeywordTable::FlagForKey(*this, kKinds, key);
}
