#pragma once

#include "filters/SLFilter.h"

#include <QString>

// Passes the spell records whose saving throw is of one of the ticked kinds.
// The accepted kinds are a bit set: bit i stands for the filter window's
// saving-throw check box i.
//
//  0 Fort Half     4 Ref Neg          8 Will Neg      12 Harmless
//  1 Fort Neg      5 Ref Partial      9 Will Partial  13 Object
//  2 Fort Partial  6 Will Disbelief  10 See Text      14 Empty (no saving throw)
//  3 Ref Half      7 Will Half       11 None/No
class SLSTFilter : public SLFilter
{
public:
    static constexpr int kEmptyBit = 14;

    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;
    void Zero() override;
    // Sets or clears bit i from the check box under key i, for every integer
    // key of the settings (at most 32); the bits above keep their values.
    void SyncFilter(const FieldSettings& settings) override;

    // The kinds 0 to 13 that a saving-throw text names; bit 14 and above are
    // never set, and an empty text gives 0.
    virtual quint32 GetFlagForSaveString(const QString& text) const;

    quint32 STFlags = 0;
};
