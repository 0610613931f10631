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

// The kinds 0 to 13 that text names.
quint32 kindsNamed(const FoldedText& text)
{
    quint32 found = 0;
    for (std::size_t bit = 0; bit < kPhrases.size(); ++bit) {
        if (KeywordTable::ContainsAny(text, kPhrases[bit]))
            found |= 1u << bit;
    }
    return found;
}

// The kinds 0 to 13 that the spell's saving throw names, and bit 14 for a
// spell without one.
quint32 kindsOf(const ClassSpell& spell)
{
    const QByteArrayView text = spell.StatText(ClassSpell::Stat::SavingThrow);
    if (text.isEmpty())
        return 1u << SLSTFilter::kEmptyBit;
    return kindsNamed(FoldedText(text));
}

} // namespace

bool SLSTFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (!spell || STFlags == 0)
        return false;
    // The record keeps every kind its text names, and bit 14 for no text.
    return (spell->Kinds(ClassSpell::Memo::SavingThrow, kindsOf) & STFlags) != 0;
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
    return kindsNamed(FoldedText(text));
}
