/*
 * Ties the six casting-time check boxes to flags and keywords in one table, which the shared
 * keyword routines walk to test, clear, sync and look up the flags.
 */
#include "filters/SLCTFilter.h"

#include "filters/KeywordTable.h"
#include "spellmodel/ClassSpell.h"

namespace {

// FlagForKey and Sync find an entry by its key, not its position. Keywords match anywhere, so "rd"
// can also match inside a longer word.
constexpr KeywordTable::Table<SLCTFilter, 6> kKinds{{
    {0, &SLCTFilter::stdAct, {"std act"}},
    {1, &SLCTFilter::swift, {"swift"}},
    {2, &SLCTFilter::immed, {"immed"}},
    {3, &SLCTFilter::Rds, {"round", "rd"}},
    {4, &SLCTFilter::mins, {"min"}},
    {5, &SLCTFilter::Hours, {"hour"}},
}};

} // namespace

bool SLCTFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    // When the casting time's bytes are ASCII, they are shortened and matched as bytes; any other
    // text is decoded through GetCT.
    return KeywordTable::PassesShortened(*this, kKinds, spell, ClassSpell::Stat::CastingTime, &ClassSpell::GetCT);
}

void SLCTFilter::Zero()
{
    KeywordTable::Zero(*this, kKinds);
}

void SLCTFilter::SyncFilter(const FieldSettings& settings)
{
    KeywordTable::Sync(*this, kKinds, settings);
}

bool* SLCTFilter::FlagForKey(int key)
{
    return KeywordTable::FlagForKey(*this, kKinds, key);
}
