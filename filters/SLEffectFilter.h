#pragma once

#include "filters/SLFilter.h"

// Passes the spell records that have an Effect line (effect false, the "Yes"
// button) or that lack one (effect true, "No"). Zero and SyncFilter are the
// base's, so switching the field on keeps the choice.
class SLEffectFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;

    bool effect = false;
};
