#include "app/SpellListRows.h"

#include "filters/SLClassFilter.h"
#include "filters/SLNameFilter.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"

#include <QStringBuilder>

namespace SpellListRows {

namespace {

const QString kCR = QStringLiteral("\r");
const QString kTick = QString(QChar(0x221A)); // √
const QString kDash = QStringLiteral("-");

// Asks the processor to fetch text into its cache ahead of its use.
void prefetch(const QString& text)
{
#if defined(Q_CC_GNU)
    __builtin_prefetch(text.constData(), 1);
#else
    Q_UNUSED(text);
#endif
}

// Writes text into a cell of a row built before. A cell that already holds
// the same text keeps it: a rebuild over an unchanged list then frees and
// keeps no new texts.
template <typename Text>
void setCell(QString& cell, Text&& text)
{
    if (cell != text)
        cell = std::forward<Text>(text);
}

const QString& presence(const QString& line)
{
    return line.isEmpty() ? kDash : kTick;
}

} // namespace

const QStringList& Headings()
{
    static const QStringList headings{
        QStringLiteral("Name"),       QStringLiteral("School"),       QStringLiteral("Subschool"),
        QStringLiteral("Descriptors"), QStringLiteral("Level"),       QStringLiteral("Components"),
        QStringLiteral("Casting Time"), QStringLiteral("Range"),       QStringLiteral("Effect"),
        QStringLiteral("Target"),      QStringLiteral("Area"),         QStringLiteral("Duration"),
        QStringLiteral("ST"),          QStringLiteral("SR"),
    };
    return headings;
}

const std::array<int, kColumnCount>& Widths()
{
    static const std::array<int, kColumnCount> widths{200, 120, 120, 100, 100, 100, 150, 150, 60, 60, 60, 100, 100, 100};
    return widths;
}

QString DescriptorsCell(const ClassSpell& spell, bool descAsFlags)
{
    return descAsFlags ? spell.GetDescFlags() : spell.GetDescriptors();
}

Rows Build(const Request& request, const std::function<void(const QString&)>& traceFlush)
{
    Rows rows;
    Build(request, traceFlush, rows);
    return rows;
}

void Build(const Request& request, const std::function<void(const QString&)>& traceFlush, Rows& rows)
{
    // The records in name order, sorted once per change of the spell table.
    const QList<SpellListModule::NamedSpell> spells = SpellListModule::GetAllSpells();

    const bool classChosen = !request.classShortForm.isEmpty();
    SLClassFilter classFilter;
    classFilter.className = request.classShortForm;
    classFilter.level = -1;
    SLNameFilter nameFilter;
    nameFilter.nameString = request.nameString;
    const QString classPart = QLatin1Char(' ') + request.classShortForm + QLatin1Char(' ');

    size_t count = 0; // rows written
    QString trace;    // the trace since the last flush
    for (qsizetype i = 0; i < spells.size(); ++i) {
        const QString& name = spells.at(i).name;
        const std::shared_ptr<ClassSpell>& spell = spells.at(i).spell;

        // Every test runs for every name, whatever the others answered.
        const bool found = spell != nullptr;
        const bool nameOK = found && nameFilter.PassesFilter(spell);
        const bool windowOK = found && (request.windowFilter ? request.windowFilter(spell) : true);
        const bool classOK = found && (classChosen ? classFilter.PassesFilter(spell) : true);

        if (nameOK && windowOK && classOK) {
            // Writing a row compares with the texts the row held and lets
            // go of those that changed; have the texts of a row a little
            // ahead fetched into the cache meanwhile.
            if (count + 4 < rows.size()) {
                for (const QString& cell : rows[count + 4])
                    prefetch(cell);
            }
            Row& row = count < rows.size() ? rows[count] : rows.emplace_back();
            ++count;
            setCell(row[kName], name);
            setCell(row[kSchool], spell->GetSchool());
            setCell(row[kSubschool], spell->GetSubSchool());
            setCell(row[kDescriptors], DescriptorsCell(*spell, request.descAsFlags));
            if (classChosen) {
                QString level = QString::number(spell->GetLevel(request.classShortForm));
                trace += name % classPart % QLatin1Char(':') % level % kCR % kCR;
                setCell(row[kLevel], std::move(level));
            } else {
                trace += name % kCR;
                setCell(row[kLevel], spell->GetAllLevels(QStringLiteral(",")));
            }
            setCell(row[kComponents], spell->GetComponents());
            setCell(row[kCastingTime], spell->GetCT());
            setCell(row[kRange], spell->GetRange(true));
            setCell(row[kEffect], presence(spell->GetEffect()));
            setCell(row[kTarget], presence(spell->GetTarget()));
            setCell(row[kArea], presence(spell->GetArea()));
            setCell(row[kDuration], spell->GetDuration());
            setCell(row[kST], spell->GetST());
            setCell(row[kSR], spell->GetSR());
        } else {
            trace += name % QLatin1StringView(" failed filter") % kCR;
        }

        if (i % 20 == 0) {
            if (traceFlush)
                traceFlush(trace);
            trace.resize(0); // keeps its room for the next names
        }
    }
    rows.resize(count);
}

} // namespace SpellListRows
