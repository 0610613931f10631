// The spell table, the incomplete queue and the module state they live in.

#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellFileStore.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellModelState.h"
#include "spellmodel/progBarWdw.h"

#include <algorithm>

namespace SpellListModule {

namespace detail {

ModuleState::ModuleState() = default;
ModuleState::~ModuleState() = default;

ModuleState& State()
{
    // A function-local static, so the state is built on first use and every spell model source
    // file shares this one instance.
    static ModuleState state;
    return state;
}

void FileSpell(const std::shared_ptr<ClassSpell>& record)
{
    ModuleState& s = State();
    // A record whose name matches an existing one ignoring case replaces it. The sorted lists are
    // cleared only when they were built, so a run of filings clears them once.
    s.spellObjects.insert(record->GetName(), record);
    if (s.sorted) {
        s.sorted = false;
        s.sortedNames.clear();
        s.sortedSpells.clear();
    }
}

SpellLoadProgress* Progress()
{
    ModuleState& s = State();
    // A test's override wins even when the window exists. With neither, loaders get nullptr and
    // skip all progress calls.
    if (s.progressOverride)
        return s.progressOverride;
    return s.spellsProgress.get();
}

} // namespace detail

using detail::State;

std::shared_ptr<ClassSpell> GetSpell(const QString& name)
{
    return State().spellObjects.value(name);
}

namespace {

// Sorts the table's names and records once after the table changed.
void sortSpells()
{
    detail::ModuleState& s = State();
    if (s.sorted)
        return;
    QList<NamedSpell> spells;
    spells.reserve(s.spellObjects.size());
    for (const auto& entry : s.spellObjects)
        spells.append(NamedSpell{entry.key, entry.value});
    // The ordering ignores case. The table keys names without regard to case, so no two entries
    // tie here.
    std::sort(spells.begin(), spells.end(), [](const NamedSpell& a, const NamedSpell& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    QStringList names;
    names.reserve(spells.size());
    for (const NamedSpell& spell : std::as_const(spells))
        names.append(spell.name);
    s.sortedSpells = std::move(spells);
    s.sortedNames = std::move(names);
    s.sorted = true;
}

} // namespace

int GetAllSpellNames(QStringList& names)
{
    sortSpells();
    names = State().sortedNames;
    // For example, three names give 2, and an empty table gives -1.
    return int(names.size()) - 1;
}

QList<NamedSpell> GetAllSpells()
{
    sortSpells();
    // The cached list is handed out as a QList value, so a later filing clears the cache but
    // leaves this returned list as it was.
    return State().sortedSpells;
}

void AddIncompleteSpell(const QString& name)
{
    detail::ModuleState& s = State();
    // The set compares names ignoring case, so queuing "fireball" after "Fireball" does nothing.
    // The queue keeps the first spelling in its original position.
    if (s.incompleteNames.contains(detail::CaseBlindName{name}))
        return;
    s.incompleteNames.insert(detail::CaseBlindName{name});
    s.incompleteSpells.append(name);
}

const QStringList& IncompleteSpells()
{
    return State().incompleteSpells;
}

const CaseDict<std::shared_ptr<SpellFileStore>>* MasterSpellStore()
{
    return State().masterSpellStore.get();
}

const CaseDict<int>* CharClassRegistry()
{
    return State().charClasses.get();
}

progBarWdw* SpellsProgress()
{
    return State().spellsProgress.get();
}

void SetProgressForTesting(SpellLoadProgress* progress)
{
    State().progressOverride = progress;
}

void ResetForTesting()
{
    detail::ModuleState& s = State();
    s.spellObjects.clear();
    s.sorted = false;
    s.sortedNames.clear();
    s.sortedSpells.clear();
    s.incompleteSpells.clear();
    s.incompleteNames.clear();
    // The batches, registry and window go back to nullptr, as before Init. The first load remakes
    // the batch store.
    s.masterSpellStore.reset();
    s.charClasses.reset();
    s.spellsProgress.reset();
    s.progressOverride = nullptr;
    s.host = nullptr;
    detail::ForgetSchoolColours();
    detail::ForgetClassNames();
}

} // namespace SpellListModule
