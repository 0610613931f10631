/*
 * Compares whether a spell record has Area text with the area flag; a missing spell fails.
 */
#include "filters/SLAreaFilter.h"

#include "spellmodel/ClassSpell.h"

bool SLAreaFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (!spell)
        return false;
    const bool hasLine = !spell->StatText(ClassSpell::Stat::Area).isEmpty();
    return hasLine != area;
}
