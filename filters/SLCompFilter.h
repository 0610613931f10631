#pragma once

#include "filters/SLFilter.h"

// Passes the spell records that need at least one of the ticked components.
// Bit i of compFlags accepts component i: 0 V, 1 S, 2 M, 3 F, 4 DF, 5 XP.
class SLCompFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;
    void Zero() override;
    // Sets bit i for each checked box under the integer keys (at most 8).
    void SyncFilter(const FieldSettings& settings) override;

    quint8 compFlags = 0;
};
