#pragma once

#include "filters/SLFilter.h"

// Passes the spell records that have a Target line (target false, the "Yes"
// button) or that lack one (target true, "No"). Zero and SyncFilter are the
// base's, so switching the field on keeps the choice.
class SLTargetFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;

    bool target = false;
};
