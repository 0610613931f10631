/*
 * Tests a spell's whole Range text against eight ticked kinds through a shared keyword table,
 * which also clears, syncs and looks up the flags by key.
 */
#include "filters/SLRangeFilter.h"

#include "filters/KeywordTable.h"
#include "spellmodel/ClassSpell.h"

namespace {

// Keywords match anywhere with no word boundaries, so "mile" also finds "miles" and "long" finds
// any word containing it.
constexpr KeywordTable::Table<SLRangeFilter, 8> kKinds{{
    {0, &SLRangeFilter::personal, {"personal"}},
    {1, &SLRangeFilter::touch, {"touch"}},
    {2, &SLRangeFilter::feet, {"feet"}},
    {3, &SLRangeFilter::close, {"close"}},
    {4, &SLRangeFilter::medium, {"medium"}},
    {5, &SLRangeFilter::longRange, {"long"}},
    {6, &SLRangeFilter::miles, {"mile"}},
    {7, &SLRangeFilter::unlimited, {"unlimited"}},
}};

} // namespace

bool SLRangeFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    // The raw Range stat bytes are fetched once and matched as they are; unlike casting time and
    // duration, they are not shortened.
    return KeywordTable::Passes(*this, kKinds, spell,
                                [](const ClassSpell& s) { return s.StatText(ClassSpell::Stat::Range); });
}

void SLRangeFilter::Zero()
{
    KeywordTable::Zero(*this, kKinds);
}

void SLRangeFilter::SyncFilter(const FieldSettings& settings)
{
    KeywordTable::Sync(*this, kKinds, settings);
}

bool* SLRangeFilter::FlagForKey(int key)
{
    return KeywordTable::FlagForKey(*this, kKinds, key);
}
