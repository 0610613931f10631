#include "filters/SLLevelFilter.h"

#include "spellmodel/ClassSpell.h"

namespace {

constexpr int kFlagBits = 16;

} // namespace

bool SLLevelFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (className.isEmpty() || !spell)
        return false;
    const int level = spell->GetLevel(className);
    if (level < 0 || level >= kFlagBits)
        return false;
    return (levelFlag & (1u << level)) != 0;
}

void SLLevelFilter::Zero()
{
    levelFlag = 0;
}

void SLLevelFilter::SyncFilter(const FieldSettings& settings)
{
    levelFlag = quint16(settings.CheckedBits(kFlagBits));
}
