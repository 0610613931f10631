#pragma once

#include "filters/SLFilter.h"

// Passes the spell records whose range shows one of the ticked kinds. The
// whole range is read, a part in parentheses included.
class SLRangeFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;
    void Zero() override;
    // Keys 0 to 7: "Personal", "Touch", "X feet", "Close", "Medium", "Long",
    // "X miles", "Unlimited".
    void SyncFilter(const FieldSettings& settings) override;

    // The flag that the check box under key sets (the one SyncFilter reads
    // from that key), or nullptr for a key that sets none.
    bool* FlagForKey(int key);

    bool personal = false;  // "personal"
    bool touch = false;     // "touch"
    bool feet = false;      // "feet"
    bool close = false;     // "close"
    bool medium = false;    // "medium"
    bool longRange = false; // "long" (the flag of the "Long" box; long is a C++ keyword)
    bool miles = false;     // "mile"
    bool unlimited = false; // "unlimited"
};
