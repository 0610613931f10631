#include "filters/SLRangeFilter.h"

#include "filters/KeywordTable.h"
#include "spellmodel/ClassSpell.h"

namespace {

constexpr KeywordTable::Table<SLRangeFilter, 8> kKinds{{
    {0, &SLRangeFilter::personal, {u"personal"}},
    {1, &SLRangeFilter::touch, {u"touch"}},
    {2, &SLRangeFilter::feet, {u"feet"}},
    {3, &SLRangeFilter::close, {u"close"}},
    {4, &SLRangeFilter::medium, {u"medium"}},
    {5, &SLRangeFilter::longRange, {u"long"}},
    {6, &SLRangeFilter::miles, {u"mile"}},
    {7, &SLRangeFilter::unlimited, {u"unlimited"}},
}};

} // namespace

bool SLRangeFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    return KeywordTable::Passes(*this, kKinds, spell,
                                [](const ClassSpell& s) { return s.GetRange(false); });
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
