#include "filters/SLSTFilter.h"

#include "filters/KeywordTable.h"
#include "spellmodel/ClassSpell.h"

#include <algorithm>

namespace {

// The phrases of kinds 0 to 13, in bit order.
constexpr std::array<KeywordTable::Keywords, 14> kPhrases{{
    {u"fort half", u"fortitude half"},
    {u"fort neg", u"fortitude neg"},
    {u"fort part", u"fortitude partial"},
    {u"ref half", u"reflex half"},
    {u"ref neg", u"reflex neg"},
    {u"ref part", u"reflex part"},
    {u"will disbelief"},
    {u"will half"},
    {u"will neg"},
    {u"will part"},
    {u"see text"},
    {u"no", u"none"},
    {u"harmless"},
    {u"object"},
}};

constexpr int kFlagBits = 32;

} // namespace

bool SLSTFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (!spell || STFlags == 0)
        return false;
    const QString text = spell->GetST();
    if ((STFlags & (1u << kEmptyBit)) && text.isEmpty())
        return true;
    return (STFlags & GetFlagForSaveString(text)) != 0;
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
    quint32 flags = 0;
    for (std::size_t bit = 0; bit < kPhrases.size(); ++bit) {
        if (KeywordTable::ContainsAny(text, kPhrases[bit]))
            flags |= 1u << bit;
    }
    return flags;
}
