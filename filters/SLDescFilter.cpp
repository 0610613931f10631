#include "filters/SLDescFilter.h"

#include "spellmodel/ClassSpell.h"
#include "spellmodel/StringStuff.h"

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
    QString flags; // fetched when first needed
    for (const QString& desc : descs) {
        if (!desc.isEmpty() && text.contains(desc, Qt::CaseInsensitive))
            return true;
        const int bit = StringStuff::FindIndexOfString(Captions(), desc);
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
    if (StringStuff::FindIndexOfString(descs, caption) < 0)
        descs.append(caption);
}

void SLDescFilter::RemoveDesc(const QString& caption)
{
    const int at = StringStuff::FindIndexOfString(descs, caption);
    if (at >= 0)
        descs.removeAt(at);
}
