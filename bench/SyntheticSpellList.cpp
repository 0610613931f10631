/*
 * Generates deterministic spell-list files for the benchmarks. Writer holds a Mersenne Twister
 * seeded with the spell count and a byte buffer: pick and number draw from the generator, and
 * line, sentence and paragraph append text. writeSpell appends one record, and
 * WriteSyntheticSpellList writes and empties the buffer after each one, while WriteChainSpellList
 * builds its whole file before writing. Every value comes from the one generator in call order, so
 * adding, removing or reordering a draw changes every spell after it.
 */
#include "SyntheticSpellList.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <random>

namespace {

constexpr std::array kSchools{"Abjuration",  "Conjuration (Creation)", "Divination (Scrying)",
                              "Enchantment (Compulsion)", "Evocation", "Illusion (Shadow)",
                              "Necromancy",  "Transmutation (Polymorph)", "Universal"};
constexpr std::array kDescriptors{"Acid", "Air",   "Chaotic", "Cold",  "Darkness", "Death",  "Earth",
                                  "Electricity", "Evil", "Fear", "Fire", "Force", "Good",
                                  "Language-Dependent", "Lawful", "Light", "Mind-Affecting", "Sonic", "Water"};
constexpr std::array kClasses{"Wiz", "Sor", "Drd", "Clr", "Rgr", "Brd", "Pal", "Asn"};
constexpr std::array kComponents{"V, S", "V, S, M", "V, S, F", "V, S, DF", "V, S, M/DF", "V, S, F/DF",
                                 "S, M (a pinch of powdered silver)", "V, XP", "V, S, M, F, XP"};
constexpr std::array kCastingTimes{"1 standard action", "1 round", "10 minutes", "1 swift action",
                                   "1 immediate action", "1 full round", "1 hour"};
constexpr std::array kRanges{"Personal", "Touch", "Close (25 ft. + 5 ft./2 levels)",
                             "Medium (100 ft. + 10 ft./level)", "Long (400 ft. + 40 ft./level)", "Unlimited",
                             "1 mile/level"};
constexpr std::array kDurations{"Instantaneous", "1 round/level", "1 minute/level (D)", "10 minutes/level",
                                "1 hour/level", "Permanent", "Concentration, up to 1 round/level",
                                "See text"};
constexpr std::array kSaves{"None", "Will negates", "Reflex half", "Fortitude partial", "Will disbelief",
                            "Will negates (harmless)", "See text"};
constexpr std::array kResistances{"Yes", "No", "Yes (harmless)", "See text", "Yes (object)"};
constexpr std::array kWords{"arcane",  "shimmering", "the",   "caster", "creature", "within", "range",
                            "light",   "of",         "each",  "round",  "and",      "a",      "spell",
                            "ward",    "silver",     "fades", "when",   "target",   "its",    "level",
                            "damage",  "you",        "may",   "choose", "to",       "end",    "effect",
                            "barrier", "flame",      "cold",  "wind",   "stone",    "water",  "shadow"};

class Writer
{
public:
    explicit Writer(int seed)
        : m_random(std::uint32_t(seed))
    {
    }

    template <size_t N>
    const char* pick(const std::array<const char*, N>& from)
    {
        return from[m_random() % N];
    }
    // Both ends are included: number(6, 18) takes the draw modulo 13, which gives 6 to 18; hi must
    // not be below lo.
    int number(int lo, int hi) { return lo + int(m_random() % std::uint32_t(hi - lo + 1)); }

    void line(const QByteArray& text)
    {
        m_text += text;
        m_text += '\n';
    }

    void sentence(int words)
    {
        for (int i = 0; i < words; ++i) {
            if (i > 0)
                m_text += ' ';
            m_text += pick(kWords);
        }
        // A sentence ends with a period and a space, so a paragraph's last sentence leaves a space
        // before its newline.
        m_text += ". ";
    }

    void paragraph(int sentences)
    {
        for (int i = 0; i < sentences; ++i)
            sentence(number(6, 18));
        m_text += '\n';
    }

    QByteArray take()
    {
        QByteArray out;
        // Swapping hands over the text and leaves the buffer empty for the next record, without
        // touching the generator.
        out.swap(m_text);
        return out;
    }

private:
    std::mt19937 m_random;
    QByteArray m_text;
};

QByteArray spellName(int i)
{
    // Zero-padded to six digits, so spellName(42) gives "Synthetic Spell 000042", and names up to
    // 999999 sort in number order.
    return "Synthetic Spell " + QByteArray::number(i).rightJustified(6, '0');
}

void writeSpell(Writer& w, int i, int count, SyntheticMix mix)
{
    const bool everyField = mix == SyntheticMix::EveryField;
    w.line(":");
    w.line(spellName(i));
    QByteArray school = QByteArray("School: ") + w.pick(kSchools);
    // Under Varied only every third spell (0, 3, 6, ...) gets two descriptors, and the two may be
    // the same one.
    if (everyField || i % 3 == 0)
        school += QByteArray(" [") + w.pick(kDescriptors) + ", " + w.pick(kDescriptors) + "]";
    w.line(school);
    const int level = w.number(0, 9);
    w.line(QByteArray(i % 2 ? "Level: " : "Lvl: ") + w.pick(kClasses) + ' ' + QByteArray::number(level)
           + ", Sor/Wiz " + QByteArray::number(level) + ", Clr/Drd/Pal " + QByteArray::number(w.number(1, 9)));

    // Every tenth spell copies a spell above it, every tenth from the fifth
    // on one below it (resolved at the end of the file).
    if (i % 10 == 0 && i >= 10) {
        // The i >= 10 test keeps the target at 1 or above: spell 20 names one of 11 to 19.
        w.line("As: " + spellName(i - w.number(1, 9)));
    } else if (i % 10 == 5 && i + 9 < count) {
        // Spell 15 of 30 names one of 16 to 24. The i + 9 < count test keeps every possible target
        // inside the list; a spell that fails it gets its own statistics.
        w.line("As: " + spellName(i + w.number(1, 9)));
    } else {
        w.line(QByteArray("Components: ") + w.pick(kComponents));
        w.line(QByteArray(i % 4 ? "Casting Time: " : "CT: ") + w.pick(kCastingTimes));
        w.line(QByteArray("Range: ") + w.pick(kRanges));
        w.line(QByteArray("Saving Throw: ") + w.pick(kSaves));
        w.line(QByteArray("Spell Resistance: ") + w.pick(kResistances));
        // Every seventh spell with its own statistics costs 100 to 5000 XP, in steps of 100.
        if (i % 7 == 0)
            w.line("XP Cost: " + QByteArray::number(w.number(1, 50) * 100) + " XP");
    }
    if (everyField) {
        w.line(i % 10 == 9 ? "Effect: ray" : "Area or Target: one creature or a 10-ft. cube");
    } else {
        // Under Varied the line follows i % 4: spell 5 gets an Area, and spell 6 an Effect.
        switch (i % 4) {
        case 0:
            w.line("Target: one creature/level, no two of which can be more than 30 ft. apart");
            break;
        case 1:
            w.line("Area: cone-shaped burst");
            break;
        case 2:
            w.line("Effect: ray");
            break;
        default:
            w.line("Area or Target: one creature or a 10-ft. cube");
            break;
        }
    }
    w.line(QByteArray("Duration: ") + w.pick(kDurations));

    // The description has 2 to 5 paragraphs, each of 2 to 6 sentences of 6 to 18 words.
    const int paragraphs = w.number(2, 5);
    for (int p = 0; p < paragraphs; ++p)
        w.paragraph(w.number(2, 6));
    if (i % 5 == 0)
        w.line("Material Component: a sprig of mistletoe and a drop of quicksilver.");
}

} // namespace

qint64 WriteSyntheticSpellList(const QString& path, int count, SyntheticMix mix)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    Writer w(count);
    for (int i = 0; i < count; ++i) {
        writeSpell(w, i, count, mix);
        // Taking the buffer after each spell keeps only one record in memory at a time.
        const QByteArray chunk = w.take();
        // A short write returns -1 at once and leaves the partly written file.
        if (out.write(chunk) != chunk.size())
            return -1;
    }
    out.close();
    // Closing first flushes the file, so the error check and the size on disk cover everything
    // written.
    return out.error() == QFileDevice::NoError ? QFileInfo(path).size() : -1;
}

qint64 WriteChainSpellList(const QString& path, int count, bool backward)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    Writer w(count);
    const QByteArray end = "Chain End";
    for (int i = 0; i < count; ++i) {
        // The ends fall outside the list: backward, spell 0 gets -1; forward, the last spell gets
        // count. Both then name "Chain End".
        const int next = backward ? i - 1 : i + 1;
        w.line(":");
        w.line(spellName(i));
        w.line(QByteArray("School: ") + w.pick(kSchools));
        w.line("Level: Wiz " + QByteArray::number(w.number(0, 9)));
        w.line("As: " + (next < 0 || next == count ? end : spellName(next)));
        w.paragraph(w.number(1, 3));
    }
    // The closing record is the only one with statistics of its own, and it comes after all the
    // spells that lead to it.
    w.line(":");
    w.line(end);
    w.line("Components: V, S, M");
    w.line("Range: Close (25 ft. + 5 ft./2 levels)");
    w.line("Duration: 1 round/level");
    w.paragraph(3);
    const QByteArray text = w.take();
    if (out.write(text) != text.size())
        return -1;
    out.close();
    return out.error() == QFileDevice::NoError ? QFileInfo(path).size() : -1;
}
