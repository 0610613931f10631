// Start-up: the master list, the class registry and the automatic loads.

#include "platform/DialogService.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellModelHost.h"
#include "spellmodel/SpellModelState.h"
#include "spellmodel/progBarWdw.h"

#include <QDir>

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
    s.charClasses->clear();
    for (const auto& entry : s.spellObjects)
        entry.value->GetCharClassesByDict(*s.charClasses);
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
