#include "filters/SLSchoolFilter.h"

#include "filters/CaseBlind.h"
#include "platform/TextFileReader.h"
#include "spellmodel/ClassSpell.h"

namespace {

constexpr int kSchoolChecks = 9;

// The schools and sub-schools that narrow the test.
constexpr QStringView kConjuration = u"conjuration";
constexpr QStringView kIllusion = u"illusion";
constexpr QStringView kTransmutation = u"transmutation";
constexpr QStringView kDivination = u"divination";
constexpr QStringView kPolymorph = u"polymorph";
constexpr QStringView kScrying = u"scrying";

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
    const QByteArrayView school = spell->StatText(ClassSpell::Stat::School);
    if (CaseBlind::IndexIn(schools, school) < 0)
        return false;

    const QByteArrayView subSchool = spell->StatText(ClassSpell::Stat::SubSchool);
    if (CaseBlind::Same(school, kConjuration))
        return cnjSet.contains(TextFileReader::lineText(subSchool));
    if (CaseBlind::Same(school, kIllusion))
        return illusionSet.contains(TextFileReader::lineText(subSchool));
    // "All" (the flag clear) lets every spell of the school through.
    if (CaseBlind::Same(school, kTransmutation))
        return !polyFlag || CaseBlind::Same(subSchool, kPolymorph);
    if (CaseBlind::Same(school, kDivination))
        return !scryFlag || CaseBlind::Same(subSchool, kScrying);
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
