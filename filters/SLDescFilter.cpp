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

const std::vector<SLDescFilter::Needle>& SLDescFilter::Needles() const
{
    if (m_preparedFor.constData() == descs.constData() && m_preparedFor.size() == descs.size())
        return m_needles;
    // A list equal to the last one, but not its copy, is taken as its copy.
    if (m_preparedFor != descs) {
        m_needles.clear();
        m_needles.reserve(size_t(descs.size()));
        for (const QString& desc : descs) {
            Needle& needle = m_needles.emplace_back();
            needle.desc = desc;
            needle.bit = CaseBlind::IndexIn(Captions(), desc);
            bool ascii = true;
            for (const QChar c : desc)
                ascii = ascii && c.unicode() < 0x80;
            if (ascii)
                needle.folded = desc.toLatin1().toLower();
        }
        // The words view the folded texts, which stay where they are from
        // now on.
        for (Needle& needle : m_needles) {
            if (!needle.folded.isNull())
                needle.word.emplace(QByteArrayView(needle.folded));
        }
    }
    m_preparedFor = descs;
    return m_needles;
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
    const std::vector<Needle>& needles = Needles();
    const FoldedText folded(text);
    for (const Needle& needle : needles) {
        if (needle.desc.isEmpty())
            continue;
        if (needle.word ? folded.contains(*needle.word) : folded.contains(needle.desc))
            return true;
    }
    QString flags; // fetched when first needed
    for (const Needle& needle : needles) {
        if (needle.bit < 0)
            continue;
        if (flags.isEmpty())
            flags = spell->GetDescFlags();
        if (needle.bit < flags.size() && flags.at(needle.bit) != kNoDescriptor)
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
