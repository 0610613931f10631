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
    static ModuleState state;
    return state;
}

void FileSpell(const std::shared_ptr<ClassSpell>& record)
{
    State().spellObjects.insert(record->GetName(), record);
}

SpellLoadProgress* Progress()
{
    ModuleState& s = State();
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

int GetAllSpellNames(QStringList& names)
{
    names = State().spellObjects.keys();
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return int(names.size()) - 1;
}

void AddIncompleteSpell(const QString& name)
{
    detail::ModuleState& s = State();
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
    s.incompleteSpells.clear();
    s.incompleteNames.clear();
    s.masterSpellStore.reset();
    s.charClasses.reset();
    s.spellsProgress.reset();
    s.progressOverride = nullptr;
    s.host = nullptr;
    detail::ForgetSchoolColours();
    detail::ForgetClassNames();
}

} // namespace SpellListModule
