#pragma once

#include "platform/CaseDict.h"
#include "spellmodel/SpellModelHost.h"

#include <QFileInfo>
#include <QObject>
#include <QPointer>

class CCLayoutWdw;
class DebugWdw;
class FilterWdw;
class LayoutWdw;
class MenuBar1;
class PrefsWdw;
class QWidget;
class SpellListWdw;

// The application object: the root of the running program, through which
// every part reaches the data folder and the long-lived windows. Exactly one
// exists at a time; App::Get() returns it.
//
// The program starts in this order (see AppStartup): the file types, then
// the application object with its menu bar and menu handlers, then
// Event_Open, which checks the data folder, reads the preferences file,
// loads the master list and creates the windows. Quitting (Quit) writes the
// preferences file and then closes every window.
class App : public QObject, public SpellModelHost
{
    Q_OBJECT

public:
    App();
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The application object, or nullptr when there is none.
    static App* Get();

    // The application's menu bar, made on first use.
    MenuBar1* MenuBar();
    // Binds a menu item, by its name, to a handler of this object.
    void AddMenuHandler(const QString& itemName, bool (App::*handler)());
    // Runs the handler bound to an item name; false when none is bound.
    bool InvokeMenuHandler(const QString& itemName);

    // The start-up sequence. Returns true when it ran to its end; false when
    // the program must end, with ExitCode() as its exit status (any message
    // has been shown by then).
    bool Event_Open();
    int ExitCode() const { return m_exitCode; }
    bool StartupComplete() const { return m_startupComplete; }

    // Called when the application is about to quit: rewrites the preferences
    // file and never stops the quit (returns false).
    bool Event_CancelClose();
    // The Quit command: Event_CancelClose, then every window is closed, then
    // the event loop ends. Runs once.
    void Quit();

    // Enables Close exactly while the frontmost window is not the main list
    // window.
    void Event_EnableMenuItems();

    // The frontmost window of the program, or nullptr when none is open.
    QWidget* FrontmostWindow() const;

    // ---- Menu command handlers; each returns true (handled) ---------------
    virtual bool _FilterWdwMenu_Action();
    virtual bool _DebugMI_Action();
    virtual bool _PrefsMI_Action();
    virtual bool _ImportMI_Action();
    virtual bool _CloseMI_Action();
    virtual bool _LayoutMI_Action();
    virtual bool _AboutMI_Action();
    virtual bool _PageSetupItem_Action();
    virtual bool _CCLayoutItem_Action();

    // ---- What the spell model asks of the application --------------------
    QFileInfo SpellListFolder() const override;
    void SetColours(const CaseDict<QColor>* colours) override;
    QList<QFileInfo> GetAutoLoadItems() const override;

    // ---- The data folder and the long-lived windows ----------------------
    // Each is empty until the start-up step that sets it, and then never
    // replaced.
    QFileInfo spellListFolder;
    DebugWdw* debug = nullptr;
    FilterWdw* fw = nullptr;
    PrefsWdw* pw = nullptr;
    LayoutWdw* lw = nullptr;
    SpellListWdw* mainWdw = nullptr;

protected:
    // Brings the menu items up to date whenever a window becomes active or
    // stops being active.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QFileInfo prefsFile;
    CCLayoutWdw* ccw = nullptr;

private:
    bool EndProgram(const QString& message, int exitCode);
    bool CheckDataFolder(const QString& entryPath);
    void WatchFrontmostWindow();

    QPointer<MenuBar1> m_menuBar;
    CaseDict<bool (App::*)()> m_handlers;
    int m_exitCode = 0;
    bool m_startupComplete = false;
    // A preferences file was there at start-up but could not be read: it is
    // left alone at quit rather than replaced by defaults.
    bool m_prefsUnreadable = false;
    bool m_quitDone = false;
};
