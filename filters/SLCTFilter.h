#pragma once

#include "filters/SLFilter.h"

// Passes the spell records whose casting time shows one of the ticked kinds.
// The casting time is read abbreviated ("1 standard action" reads "std act",
// "1 round" "1 Rd", "minute" "min").
class SLCTFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;
    void Zero() override;
    // Keys 0 to 5: "Std Act", "Swift", "Immed", "X Rds", "X Mins", "X Hrs".
    void SyncFilter(const FieldSettings& settings) override;

    // The flag that the check box under key sets (the one SyncFilter reads
    // from that key), or nullptr for a key that sets none.
    bool* FlagForKey(int key);

    bool stdAct = false; // "std act"
    bool Rds = false;    // "round" or "rd"
    bool mins = false;   // "min"
    bool Hours = false;  // "hour"
    bool swift = false;  // "swift"
    bool immed = false;  // "immed"
};
