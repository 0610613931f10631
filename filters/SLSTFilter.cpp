#include "filters/SLSTFilter.h"

#include "filters/KeywordTable.h"
#include "spellmodel/ClassSpell.h"

#include <algorithm>

namespace {

// The phrases of kinds 0 to 13, in bit order.
constexpr std::array<KeywordTable::Keywords, 14> kPhrases{{
    {"fort half", "fortitude half"},
    {"fort neg", "fortitude neg"},
    {"fort part", "fortitude partial"},
    {"ref half", "reflex half"},
    {"ref neg", "reflex neg"},
    {"ref part", "reflex part"},
    {"will disbelief"},
    {"will half"},
    {"will neg"},
    {"will part"},
    {"see text"},
    {"no", "none"},
    {"harmless"},
    {"object"},
}};

constexpr int kFlagBits = 32;

// The kinds among wanted (bits 0 to 13) that text names; with firstOnly, at
// most the lowest of them.
quint32 kindsNamed(const FoldedText& text, quint32 wanted, bool firstOnly)
{
    quint32 found = 0;
    for (std::size_t bit = 0; bit < kPhrases.size(); ++bit) {
        const quint32 flag = 1u << bit;
        if ((wanted & flag) && KeywordTable::ContainsAny(text, kPhrases[bit])) {
            found |= flag;
            if (firstOnly)
                break;
        }
    }
    return found;
}

} // namespace

bool SLSTFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (!spell || STFlags == 0)
        return false;
    const QByteArrayView text = spell->StatText(ClassSpell::Stat::SavingThrow);
    if ((STFlags & (1u << kEmptyBit)) && text.isEmpty())
        return true;
    // Only the ticked kinds are looked for, and only until one is found.
    return kindsNamed(FoldedText(text), STFlags, true) != 0;
}

void SLSTFilter::Zero()
{
    STFlags = 0;
}

void SLSTFilter::SyncFilter(const FieldSettings& settings)
{
    // Only the bits of the keys given are written.
    const int count = std::min(settings.CheckCount(), kFlagBits);
    const quint32 written = count == kFlagBits ? ~0u : (1u << count) - 1;
    STFlags = (STFlags & ~written) | settings.CheckedBits(kFlagBits);
}

quint32 SLSTFilter::GetFlagForSaveString(const QString& text) const
{
    return kindsNamed(FoldedText(text), ~0u, false);
}
