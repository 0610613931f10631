/*
 * A record passes when having a Target line differs from target; null records never pass.
 */
#include "filters/SLTargetFilter.h"

#include "spellmodel/ClassSpell.h"

bool SLTargetFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (!spell)
        return false;
    const bool hasLine = !spell->StatText(ClassSpell::Stat::Target).isEmpty();
    return hasLine != target;
}
