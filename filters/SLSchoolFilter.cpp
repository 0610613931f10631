#include "filters/SLSchoolFilter.h"

#include "filters/CaseBlind.h"
#include "spellmodel/ClassSpell.h"

namespace {

constexpr int kSchoolChecks = 9;

void addKeys(CaseDict<bool>& set, const QStringList* names)
{
    if (!names)
        return;
    for (const QString& name : *names)
        set.insert(name, true);
}

} // namespace

bool SLSchoolFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (schools.isEmpty() || !spell)
        return false;
    const QString school = spell->GetSchool();
    if (CaseBlind::IndexIn(schools, school) < 0)
        return false;

    const QString subSchool = spell->GetSubSchool();
    if (CaseBlind::Same(school, u"conjuration"))
        return cnjSet.contains(subSchool);
    if (CaseBlind::Same(school, u"illusion"))
        return illusionSet.contains(subSchool);
    // "All" (the flag clear) lets every spell of the school through.
    if (CaseBlind::Same(school, u"transmutation"))
        return !polyFlag || CaseBlind::Same(subSchool, u"polymorph");
    if (CaseBlind::Same(school, u"divination"))
        return !scryFlag || CaseBlind::Same(subSchool, u"scrying");
    return true;
}

void SLSchoolFilter::Zero()
{
    schools.clear();
    cnjSet.clear();
    illusionSet.clear();
    polyFlag = false;
    scryFlag = false;
}

void SLSchoolFilter::SyncFilter(const FieldSettings& settings)
{
    schools.clear();
    for (int key = 0; key < kSchoolChecks; ++key) {
        const FieldSettings::Check check = settings.CheckAt(key);
        if (check.Value)
            schools.append(check.Caption);
    }
    addKeys(cnjSet, settings.List(FieldSettings::ConjurationKey));
    addKeys(illusionSet, settings.List(FieldSettings::IllusionKey));
    polyFlag = settings.Contains(FieldSettings::PolymorphKey);
    scryFlag = settings.Contains(FieldSettings::ScryingKey);
}

void SLSchoolFilter::AddSchool(const QString& caption)
{
    if (CaseBlind::IndexIn(schools, caption) < 0)
        schools.append(caption);
}

void SLSchoolFilter::RemoveSchool(const QString& caption)
{
    const int at = CaseBlind::IndexIn(schools, caption);
    if (at >= 0)
        schools.removeAt(at);
}
