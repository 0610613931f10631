#include "filters/SLSchoolFilter.h"

#include "filters/CaseBlind.h"
#include "platform/TextFileReader.h"
#include "spellmodel/ClassSpell.h"

#include <array>

namespace {

constexpr int kSchoolChecks = 9;

// The filter window's school captions, in the order of the bits that a
// record keeps for them: bit i when its school is kSchools[i].
constexpr std::array<QStringView, 9> kSchools{
    u"Abjuration", u"Conjuration", u"Divination", u"Evocation", u"Enchantment",
    u"Illusion", u"Universal", u"Necromancy", u"Transmutation",
};
constexpr quint32 kConjuration = 1u << 1;
constexpr quint32 kDivination = 1u << 2;
constexpr quint32 kIllusion = 1u << 5;
constexpr quint32 kTransmutation = 1u << 8;
// The sub-schools that narrow the test of transmutation and divination.
constexpr quint32 kPolymorph = 1u << 9;
constexpr quint32 kScrying = 1u << 10;

// Which of kSchools the spell's school is, and whether its sub-school is
// polymorph or scrying.
quint32 kindsOf(const ClassSpell& spell)
{
    const QByteArrayView school = spell.StatText(ClassSpell::Stat::School);
    const QByteArrayView subSchool = spell.StatText(ClassSpell::Stat::SubSchool);
    quint32 kinds = 0;
    for (std::size_t i = 0; i < kSchools.size(); ++i) {
        if (CaseBlind::Same(school, kSchools[i]))
            kinds |= 1u << i;
    }
    if (CaseBlind::Same(subSchool, u"polymorph"))
        kinds |= kPolymorph;
    if (CaseBlind::Same(subSchool, u"scrying"))
        kinds |= kScrying;
    return kinds;
}

void addKeys(CaseDict<bool>& set, const QStringList* names)
{
    if (!names)
        return;
    for (const QString& name : *names)
        set.insert(name, true);
}

} // namespace

const SLSchoolFilter::Accepted& SLSchoolFilter::AcceptedSchools() const
{
    if (m_preparedFor.constData() == schools.constData() && m_preparedFor.size() == schools.size())
        return m_accepted;
    // A list equal to the last one, but not its copy, is taken as its copy.
    if (m_preparedFor != schools) {
        m_accepted = Accepted();
        for (const QString& name : schools) {
            // An entry that is the same as a school name without regard to
            // case matches whatever that name matches; other entries are
            // compared as texts.
            std::size_t i = 0;
            while (i < kSchools.size() && !CaseBlind::Same(name, kSchools[i]))
                ++i;
            if (i < kSchools.size())
                m_accepted.kinds |= 1u << i;
            else
                m_accepted.others.append(name);
        }
    }
    m_preparedFor = schools;
    return m_accepted;
}

bool SLSchoolFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (schools.isEmpty() || !spell)
        return false;
    const Accepted& accepted = AcceptedSchools();
    const quint32 kinds = spell->Kinds(ClassSpell::Memo::School, kindsOf);
    if (!(kinds & accepted.kinds)
        && (accepted.others.isEmpty()
            || CaseBlind::IndexIn(accepted.others, spell->StatText(ClassSpell::Stat::School)) < 0))
        return false;

    if (kinds & kConjuration)
        return cnjSet.contains(TextFileReader::lineText(spell->StatText(ClassSpell::Stat::SubSchool)));
    if (kinds & kIllusion)
        return illusionSet.contains(TextFileReader::lineText(spell->StatText(ClassSpell::Stat::SubSchool)));
    // "All" (the flag clear) lets every spell of the school through.
    if (kinds & kTransmutation)
        return !polyFlag || (kinds & kPolymorph);
    if (kinds & kDivination)
        return !scryFlag || (kinds & kScrying);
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
