// Start-up: the master list, the class registry and the automatic loads.

#include "platform/DialogService.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellModelHost.h"
#include "spellmodel/SpellModelState.h"
#include "spellmodel/progBarWdw.h"

#include <QDir>

#include <unordered_map>
#include <vector>

namespace SpellListModule {

using detail::State;

namespace {

const QString kMasterList = QStringLiteral("all.txt");

// Loads one spell list file and builds its records; false when it was not
// loaded (declined or unreadable).
bool loadAndCreate(const QFileInfo& file)
{
    if (LoadSpellFile(file) != 0)
        return false;
    CreateClassSpell(file.fileName());
    return true;
}

} // namespace

void SetHost(SpellModelHost* host)
{
    State().host = host;
}

SpellModelHost* Host()
{
    return State().host;
}

int Init()
{
    SpellModelHost* host = Host();
    const QFileInfo master = host ? QFileInfo(QDir(host->SpellListFolder().absoluteFilePath()), kMasterList)
                                  : QFileInfo();
    if (!host || !master.exists()) {
        Dialogs().showMessage(QStringLiteral("Master spell list file is missing. Orvane cannot run without it"));
        return 2;
    }

    detail::ModuleState& s = State();
    s.spellsProgress = std::make_unique<progBarWdw>();
    s.masterSpellStore = std::make_unique<CaseDict<std::shared_ptr<SpellFileStore>>>();
    s.charClasses = std::make_unique<CaseDict<int>>();

    if (!loadAndCreate(master))
        Dialogs().showMessage(QStringLiteral("Error loading master spell list. Some or all spells may be missing"));
    GatherClasses();

    CreateSchoolColours();
    host->SetColours(SchoolColours());
    return 0;
}

void GatherClasses()
{
    detail::ModuleState& s = State();
    if (!s.charClasses)
        return;
    CaseDict<int>& registry = *s.charClasses;
    registry.clear();

    // Entering every class of every record, in the table's order, as each
    // record's GetCharClassesByDict would: each class a record names once,
    // however many of its Level lines name it. The records share one copy of
    // each class name, so a copy is entered only the first time it comes and
    // when another spelling of the same name came in between (the registry
    // keeps the last spelling); entering it again would change nothing.
    struct Held
    {
        QString name; // kept, so that no other text takes its place in memory
        int fold = 0; // the number of its case-folded form
    };
    std::unordered_map<const QChar*, Held> held; // by the copy's text
    CaseDict<int> folds;                          // case-folded form -> its number
    std::vector<const QChar*> lastEntered;        // by number: the copy entered last
    for (const auto& entry : s.spellObjects) {
        const ClassSpell& record = *entry.value;
        const qsizetype count = record.NamedClassCount();
        for (qsizetype i = 0; i < count; ++i) {
            const QString& cls = record.NamedClass(i);
            auto known = held.find(cls.constData());
            if (known == held.end() || known->second.name.size() != cls.size()) {
                const int* number = folds.find(cls);
                const int fold = number ? *number : int(lastEntered.size());
                if (!number) {
                    folds.insert(cls, fold);
                    lastEntered.push_back(nullptr);
                }
                known = held.insert_or_assign(cls.constData(), Held{cls, fold}).first;
            }
            const QChar*& last = lastEntered[size_t(known->second.fold)];
            if (last == known->second.name.constData())
                continue;
            registry.insert(cls, 0);
            last = known->second.name.constData();
        }
    }
}

void GetCharClasses(QStringList& classes)
{
    const CaseDict<int>* registry = State().charClasses.get();
    if (registry)
        classes.append(registry->keys());
}

void AutoLoads()
{
    if (SpellModelHost* host = Host()) {
        for (const QFileInfo& file : host->GetAutoLoadItems())
            loadAndCreate(file);
    }
    GatherClasses();
}

} // namespace SpellListModule
