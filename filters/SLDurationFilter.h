#pragma once

#include "filters/SLFilter.h"

// Passes the spell records whose duration shows one of the ticked kinds. The
// duration is read abbreviated ("Instantaneous" reads "Instan", "1 round"
// "1 Rd", "minute" "min").
class SLDurationFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;
    void Zero() override;
    // Keys 0 to 8: "Rounds", "Minutes", "Hours", "Days", "Months+",
    // "Concentration", "Instantaneous", "Permanent", "See Text". Other keys
    // are not read.
    void SyncFilter(const FieldSettings& settings) override;

    // The flag that the check box under key sets (the one SyncFilter reads
    // from that key), or nullptr for a key that sets none.
    bool* FlagForKey(int key);

    bool rds = false;           // "round" or "rd"
    bool mins = false;          // "min"
    bool hours = false;         // "hour" or "hr"
    bool days = false;          // "day"
    bool monthsPlus = false;    // "month" or "year"
    bool concentration = false; // "concentration"
    bool instan = false;        // "instan"
    bool permanent = false;     // "permanent"
    bool seeText = false;       // "see text" or "seetext"
};
