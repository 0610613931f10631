#pragma once

#include "filters/FieldSettings.h"

#include <memory>

class ClassSpell;

// A spell filter: answers whether one spell record passes one criterion.
//
// The filter window configures a filter when the user switches its field on:
// first Zero, then SyncFilter with the field's settings. Between switches its
// option handlers write the public fields of the filter directly. The base
// class lets every spell through and has no options.
class SLFilter
{
public:
    SLFilter() = default;
    virtual ~SLFilter() = default;

    SLFilter(const SLFilter&) = default;
    SLFilter& operator=(const SLFilter&) = default;

    // Whether spell passes. Changes nothing.
    virtual bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const;
    // Back to the state in which nothing is chosen.
    virtual void Zero();
    // Takes the options from the field's settings. The filter window calls
    // Zero just before, and some filters rely on that.
    virtual void SyncFilter(const FieldSettings& settings);
};
