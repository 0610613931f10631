/*
 * Tests a spell's shortened duration against nine ticked kinds through a shared keyword table,
 * which also clears, syncs and looks up the flags by key.
 */
#include "filters/SLDurationFilter.h"

#include "filters/KeywordTable.h"
#include "spellmodel/ClassSpell.h"

namespace {

// Any keyword of an entry, found anywhere, passes that entry's flag, so both the full word and the
// short form are listed.
constexpr KeywordTable::Table<SLDurationFilter, 9> kKinds{{
    {0, &SLDurationFilter::rds, {"round", "rd"}},
    {1, &SLDurationFilter::mins, {"min"}},
    {2, &SLDurationFilter::hours, {"hour", "hr"}},
    {3, &SLDurationFilter::days, {"day"}},
    {4, &SLDurationFilter::monthsPlus, {"month", "year"}},
    {5, &SLDurationFilter::concentration, {"concentration"}},
    {6, &SLDurationFilter::instan, {"instan"}},
    {7, &SLDurationFilter::permanent, {"permanent"}},
    {8, &SLDurationFilter::seeText, {"see text", "seetext"}},
}};

} // namespace

bool SLDurationFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    // Matches the duration shortened as bytes when it is ASCII; other text is decoded through
    // GetDuration.
    return KeywordTable::PassesShortened(*this, kKinds, spell, ClassSpell::Stat::Duration, &ClassSpell::GetDuration);
}

void SLDurationFilter::Zero()
{
    KeywordTable::Zero(*this, kKinds);
}

void SLDurationFilter::SyncFilter(const FieldSettings& settings)
{
    KeywordTable::Sync(*this, kKinds, settings);
}

bool* SLDurationFilter::FlagForKey(int key)
{
    return KeywordTable::FlagForKey(*this, kKinds, key);
}
