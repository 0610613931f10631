/*
 * Passes when the presence of Effect text differs from the effect flag: a line present with effect
 * false passes.
 */
#include "filters/SLEffectFilter.h"

#include "spellmodel/ClassSpell.h"

bool SLEffectFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (!spell)
        return false;
    const bool hasLine = !spell->StatText(ClassSpell::Stat::Effect).isEmpty();
    return hasLine != effect;
}
