/*
 * An empty className passes every spell record. A level of -1 asks only whether the spell has the
 * class; any other level must match exactly.
 */
#include "filters/SLClassFilter.h"

#include "spellmodel/ClassSpell.h"

bool SLClassFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (!spell)
        return false;
    if (className.isEmpty())
        return true;
    if (level == -1)
        return spell->HasClass(className);
    return spell->GetLevel(className) == level;
}

void SLClassFilter::Zero()
{
    className.clear();
    level = -1;
}
