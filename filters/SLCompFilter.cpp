/*
 * Passes a spell record that needs any component whose bit is set in compFlags; a missing spell
 * fails.
 */
#include "filters/SLCompFilter.h"

#include "spellmodel/ClassSpell.h"

namespace {

constexpr int kComponents = 6;
// SyncFilter fills all 8 bits of the quint8, but PassesFilter tests only the low 6.
constexpr int kFlagBits = 8;

} // namespace

bool SLCompFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    // With no box ticked, nothing passes.
    if (!spell || compFlags == 0)
        return false;
    for (int i = 0; i < kComponents; ++i) {
        if ((compFlags & (1u << i)) && spell->HasComponent(i))
            return true;
    }
    return false;
}

void SLCompFilter::Zero()
{
    compFlags = 0;
}

void SLCompFilter::SyncFilter(const FieldSettings& settings)
{
    compFlags = quint8(settings.CheckedBits(kFlagBits));
}
