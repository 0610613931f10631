/*
 * Tests a spell's level for className against the bit set levelFlag. The class's number is cached
 * and looked up again when the name or ClassSpell's numbering epoch changes.
 */
#include "filters/SLLevelFilter.h"

#include "spellmodel/ClassSpell.h"

namespace {

constexpr int kFlagBits = 16;

} // namespace

int SLLevelFilter::ClassNumber() const
{
    const quint32 epoch = ClassSpell::ClassNumbersEpoch();
    if (epoch != m_numbersEpoch || m_numberedClass != className) {
        m_classNumber = ClassSpell::ClassNumber(className);
        m_numberedClass = className;
        m_numbersEpoch = epoch;
    }
    return m_classNumber;
}

bool SLLevelFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (className.isEmpty() || !spell)
        return false;
    const int level = spell->GetLevelOfClassNumber(ClassNumber());
    // A negative level means the spell has no level for the class. Level 16 or above has no bit in
    // the quint16 levelFlag.
    if (level < 0 || level >= kFlagBits)
        return false;
    return (levelFlag & (1u << level)) != 0;
}

void SLLevelFilter::Zero()
{
    levelFlag = 0;
}

void SLLevelFilter::SyncFilter(const FieldSettings& settings)
{
    levelFlag = quint16(settings.CheckedBits(kFlagBits));
}
