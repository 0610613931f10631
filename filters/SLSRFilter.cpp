#include "filters/SLSRFilter.h"

#include "filters/KeywordTable.h"
#include "spellmodel/ClassSpell.h"

namespace {

constexpr KeywordTable::Table<SLSRFilter, 6> kKinds{{
    {0, &SLSRFilter::yes, {u"yes"}},
    {1, &SLSRFilter::empty, {}, true},
    {2, &SLSRFilter::seeText, {u"see text"}},
    {3, &SLSRFilter::no, {u"no", u"none"}},
    {4, &SLSRFilter::obj, {u"object"}},
    {5, &SLSRFilter::harmless, {u"harmless"}},
}};

} // namespace

bool SLSRFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    return KeywordTable::Passes(*this, kKinds, spell, [](const ClassSpell& s) { return s.GetSR(); });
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
