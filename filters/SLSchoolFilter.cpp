#include "filters/SLSchoolFilter.h"

#include "spellmodel/ClassSpell.h"
#include "spellmodel/StringStuff.h"

namespace {

constexpr int kSchoolChecks = 9;

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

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
    if (StringStuff::FindIndexOfString(schools, school) < 0)
        return false;

    const QString subSchool = spell->GetSubSchool();
    if (same(school, QStringLiteral("conjuration")))
        return cnjSet.contains(subSchool);
    if (same(school, QStringLiteral("illusion")))
        return illusionSet.contains(subSchool);
    // "All" (the flag clear) lets every spell of the school through.
    if (same(school, QStringLiteral("transmutation")))
        return !polyFlag || same(subSchool, QStringLiteral("polymorph"));
    if (same(school, QStringLiteral("divination")))
        return !scryFlag || same(subSchool, QStringLiteral("scrying"));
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
    if (StringStuff::FindIndexOfString(schools, caption) < 0)
        schools.append(caption);
}

void SLSchoolFilter::RemoveSchool(const QString& caption)
{
    const int at = StringStuff::FindIndexOfString(schools, caption);
    if (at >= 0)
        schools.removeAt(at);
}
