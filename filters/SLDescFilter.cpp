#include "filters/SLDescFilter.h"

#include "filters/CaseBlind.h"
#include "filters/FoldedText.h"
#include "spellmodel/ClassSpell.h"

namespace {

// The flag string holds this at each descriptor bit that the spell lacks.
constexpr QChar kNoDescriptor = u'-';

} // namespace

const QStringList& SLDescFilter::Captions()
{
    static const QStringList captions{
        "Acid", "Air", "Chaotic", "Cold", "Darkness", "Death", "Earth",
        "Electricity", "Evil", "Fear", "Fire", "Force", "Good", "Lang-Dep",
        "Lawful", "Light", "Mind-Aff", "Sonic", "Water"};
    return captions;
}

bool SLDescFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (!spell || descs.isEmpty())
        return false;
    const QString text = spell->GetDescriptors();
    // A spell without descriptors has none of any caption either.
    if (text.isEmpty())
        return false;
    // First the entries as written in the descriptor text, the usual match
    // and the cheap one; then the captions' descriptors however the spell
    // names them.
    const FoldedText folded(text);
    for (const QString& desc : descs) {
        if (!desc.isEmpty() && folded.contains(desc))
            return true;
    }
    QString flags; // fetched when first needed
    for (const QString& desc : descs) {
        const int bit = CaseBlind::IndexIn(Captions(), desc);
        if (bit < 0)
            continue;
        if (flags.isEmpty())
            flags = spell->GetDescFlags();
        if (bit < flags.size() && flags.at(bit) != kNoDescriptor)
            return true;
    }
    return false;
}

void SLDescFilter::Zero()
{
    descs.clear();
}

void SLDescFilter::SyncFilter(const FieldSettings& settings)
{
    descs.clear();
    for (int i = 0; i < settings.CheckCount(); ++i) {
        const FieldSettings::Check check = settings.CheckAt(i);
        if (check.Value)
            descs.append(check.Caption);
    }
}

void SLDescFilter::AddDesc(const QString& caption)
{
    if (CaseBlind::IndexIn(descs, caption) < 0)
        descs.append(caption);
}

void SLDescFilter::RemoveDesc(const QString& caption)
{
    const int at = CaseBlind::IndexIn(descs, caption);
    if (at >= 0)
        descs.removeAt(at);
}
