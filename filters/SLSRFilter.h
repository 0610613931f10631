#pragma once

#include "filters/SLFilter.h"

// Passes the spell records whose spell resistance shows one of the ticked
// kinds; "Empty" accepts a spell without spell resistance.
class SLSRFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;
    void Zero() override;
    // Keys 0 to 5: "Yes", "Empty", "See Text", "No", "Object", "Harmless".
    void SyncFilter(const FieldSettings& settings) override;

    // The flag that the check box under key sets (the one SyncFilter reads
    // from that key), or nullptr for a key that sets none.
    bool* FlagForKey(int key);

    bool yes = false;      // "yes"
    bool no = false;       // "no" or "none"
    bool empty = false;    // the text is empty
    bool seeText = false;  // "see text"
    bool obj = false;      // "object"
    bool harmless = false; // "harmless"
};
