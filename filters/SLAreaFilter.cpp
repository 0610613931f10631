#include "filters/SLAreaFilter.h"

#include "spellmodel/ClassSpell.h"

bool SLAreaFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (!spell)
        return false;
    const bool hasLine = !spell->GetArea().isEmpty();
    return hasLine != area;
}
