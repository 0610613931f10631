/*
 * Gives the card tests a spell table loaded from a list written into a temporary folder, without
 * starting the program. LoadedSpells acts as the spell module's host. Its constructor resets the
 * module, installs a progress that shows nothing, writes the list as all.txt, registers itself and
 * runs Init. Its destructor resets the module again. Since both ends reset the module's shared
 * state, each instance gives its test a fresh table. The import method adds a further file the way
 * an import does.
 */
#pragma once

// What the card tests share: a spell table loaded from a list written for
// the test, without the application.

#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellLoadProgress.h"
#include "spellmodel/SpellModelHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace cardtest {

// A spell list of a few spells of different classes, written for the tests.
inline const QByteArray kSpellList = ":\n"
                                     "Fireball\n"
                                     "School: Evocation [Fire]\n"
                                     "Level: Sor/Wiz 3\n"
                                     "Components: V, S, M\n"
                                     "Casting Time: 1 standard action\n"
                                     "Range: Long (400 ft. + 40 ft./level)\n"
                                     "Area: 20-ft.-radius spread\n"
                                     "Duration: Instantaneous\n"
                                     "Saving Throw: Reflex half\n"
                                     "Spell Resistance: Yes\n"
                                     "A burst of flame.\n"
                                     ":\n"
                                     "Cure Light Wounds\n"
                                     "School: Conjuration (Healing)\n"
                                     "Level: Brd 1, Clr 1, Drd 1, Pal 1, Rgr 2\n"
                                     ":\n"
                                     "Arcane Mark\n"
                                     "School: Universal\n"
                                     "Level: Sor/Wiz 0\n"
                                     ":\n"
                                     "Hex Bolt\n"
                                     "School: Evocation\n"
                                     "Level: Wlk 2\n";

// The loaders' progress, shown nowhere.
class SilentProgress : public SpellLoadProgress
{
public:
    // Every override does nothing, so loading runs with no progress shown.
    void SetTitle(const QString&) override {}
    void SetBarMaximum(int) override {}
    void SetBarValue(int) override {}
    void SetInfoText1(const QString&) override {}
    void SetInfoText2(const QString&) override {}
    void RedrawInfoText1() override {}
    void RedrawBarAndInfoText2() override {}
    void ShowProgress() override {}
    void HideProgress() override {}
};

// The spell table holding the spells of a list, for as long as it lives.
class LoadedSpells : public SpellModelHost
{
public:
    // The reset comes before the progress and host are set, and all.txt is written into the
    // temporary folder that SpellListFolder reports before Init runs; a failed write or a nonzero
    // Init aborts the test run with qFatal.
    explicit LoadedSpells(const QByteArray& list = kSpellList)
    {
        SpellListModule::ResetForTesting();
        SpellListModule::SetProgressForTesting(&m_progress);
        QFile f(QDir(m_dir.path()).filePath(QStringLiteral("all.txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(list) != list.size())
            qFatal("cannot write the spell list");
        f.close();
        SpellListModule::SetHost(this);
        if (SpellListModule::Init() != 0)
            qFatal("the spell list did not load");
    }
    // The progress pointer is cleared because m_progress dies with this object.
    ~LoadedSpells() override
    {
        SpellListModule::ResetForTesting();
        SpellListModule::SetProgressForTesting(nullptr);
    }
    // The module is given this object's address as host and m_progress's address, so copies are
    // not allowed.
    LoadedSpells(const LoadedSpells&) = delete;
    LoadedSpells& operator=(const LoadedSpells&) = delete;

    // Loads one more list into the table, as an import does.
    void import(const QString& name, const QByteArray& list) const
    {
        const QString path = QDir(m_dir.path()).filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(list) != list.size())
            qFatal("cannot write the spell list");
        f.close();
        // A nonzero result from loading aborts the test run, as in the constructor.
        if (SpellListModule::LoadSpellFile(QFileInfo(path)) != 0)
            qFatal("the spell list did not load");
        // The file's class spell is made from its file name, and only then are the classes
        // gathered again.
        SpellListModule::CreateClassSpell(QFileInfo(path).fileName());
        SpellListModule::GatherClasses();
    }

    QFileInfo SpellListFolder() const override { return QFileInfo(m_dir.path()); }
    void SetColours(const CaseDict<QColor>*) override {}
    QList<QFileInfo> GetAutoLoadItems() const override { return {}; }

private:
    QTemporaryDir m_dir;
    SilentProgress m_progress;
};

// Returns the names of every spell now in the table, as GetAllSpellNames fills them.
inline QStringList AllNames()
{
    QStringList names;
    SpellListModule::GetAllSpellNames(names);
    return names;
}

} // namespace cardtest
