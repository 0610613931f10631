#include "filters/SLDurationFilter.h"

#include "filters/KeywordTable.h"
#include "spellmodel/ClassSpell.h"

namespace {

constexpr KeywordTable::Table<SLDurationFilter, 9> kKinds{{
    {0, &SLDurationFilter::rds, {u"round", u"rd"}},
    {1, &SLDurationFilter::mins, {u"min"}},
    {2, &SLDurationFilter::hours, {u"hour", u"hr"}},
    {3, &SLDurationFilter::days, {u"day"}},
    {4, &SLDurationFilter::monthsPlus, {u"month", u"year"}},
    {5, &SLDurationFilter::concentration, {u"concentration"}},
    {6, &SLDurationFilter::instan, {u"instan"}},
    {7, &SLDurationFilter::permanent, {u"permanent"}},
    {8, &SLDurationFilter::seeText, {u"see text", u"seetext"}},
}};

} // namespace

bool SLDurationFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    return KeywordTable::Passes(*this, kKinds, spell,
                                [](const ClassSpell& s) { return s.GetDuration(); });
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
