#pragma once

// The module state of SpellListModule, shared by the source files of the
// spell model (spell table, loaders, start-up). Nothing outside spellmodel/
// includes this header; the rest of the program goes through
// SpellListModule.h.

#include "platform/CaseDict.h"
#include "spellmodel/SpellListModule.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class ClassSpell;
class progBarWdw;
class SpellFileStore;
class SpellLoadProgress;
class SpellModelHost;

namespace SpellListModule::detail {

// A name as a key of a hash that compares names without regard to case, as
// the spell table does, without making a case-folded copy.
struct CaseBlindName
{
    QString text;
    friend bool operator==(const CaseBlindName& a, const CaseBlindName& b)
    {
        return CaseDict<int>::sameKey(a.text, b.text);
    }
    friend size_t qHash(const CaseBlindName& name, size_t seed)
    {
        return CaseDict<int>::foldedHash(name.text, seed);
    }
};

struct ModuleState
{
    ModuleState();
    ~ModuleState();
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    // The spell table: spell name -> record, one record per name.
    CaseDict<std::shared_ptr<ClassSpell>> spellObjects;
    // The table's names and records sorted by name, made when first asked
    // for after a record was filed.
    bool sorted = false;
    QStringList sortedNames;
    QList<NamedSpell> sortedSpells;

    // The incomplete queue in the order the names were added, and the same
    // names as a set, so that adding a name is not a scan of the queue.
    QStringList incompleteSpells;
    QSet<CaseBlindName> incompleteNames;

    // The loaded batches: file name -> batch. Made by Init (or by the first
    // load, whichever comes first).
    std::unique_ptr<CaseDict<std::shared_ptr<SpellFileStore>>> masterSpellStore;

    // The class registry: class short form -> 0. Made by Init.
    std::unique_ptr<CaseDict<int>> charClasses;

    // The progress window, made by Init, and what the loaders report to
    // instead of it when a test installs something else.
    std::unique_ptr<progBarWdw> spellsProgress;
    SpellLoadProgress* progressOverride = nullptr;

    SpellModelHost* host = nullptr;
};

ModuleState& State();

// Files record in the spell table under its name, replacing any record
// whose name differs from it at most in case, and lets go of the sorted
// names.
void FileSpell(const std::shared_ptr<ClassSpell>& record);

// What the loaders report their progress to: the installed override, else
// the progress window, else nothing (nullptr).
SpellLoadProgress* Progress();

// Forgets the school colour table (it is made again by CreateSchoolColours).
void ForgetSchoolColours();

// Forgets the shared copies of class names (records keep their own).
void ForgetClassNames();

} // namespace SpellListModule::detail
