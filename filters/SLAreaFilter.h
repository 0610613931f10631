#pragma once

#include "filters/SLFilter.h"

// Passes the spell records that have an Area line (area false, the "Yes"
// button) or that lack one (area true, "No"). Zero and SyncFilter are the
// base's, so switching the field on keeps the choice.
class SLAreaFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;

    bool area = false;
};
