#include "app/App.h"

#include "app/AboutWdw.h"
#include "app/DebugWdw.h"
#include "app/MenuBar1.h"
#include "app/PrefsFile.h"
#include "app/PrefsWdw.h"
#include "app/SpellListWdw.h"
#include "platform/StdFileTypes.h"
#include "app/WindowHelpers.h"
#include "cardlayout/CCLayoutWdw.h"
#include "filterwindow/FilterWdw.h"
#include "platform/AppWindow.h"
#include "platform/DialogService.h"
#include "platform/PageSetupString.h"
#include "platform/StandardFolders.h"
#include "spellmodel/SpellListModule.h"
#include "textlayout/LayoutWdw.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QShortcut>
#include <QWindow>

#include <filesystem>
#include <system_error>

namespace {

App* g_app = nullptr;

const QString kDataFolderName = QStringLiteral("SpellListFolder");

// Creates the folder at path (and any missing folder above it); the error
// code of the failure, 0 when the folder is there.
int CreateFolder(const QString& path)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(path).toStdString()), ec);
    if (QFileInfo(path).isDir())
        return 0;
    return ec.value() != 0 ? ec.value() : 1;
}

} // namespace

App::App()
{
    Q_ASSERT(!g_app);
    g_app = this;
    AppWindow::SetApplicationQuitting(false);
}

App::~App()
{
    // No menu is brought up to date while the windows go.
    qApp->removeEventFilter(this);
    disconnect(qGuiApp, nullptr, this, nullptr);
    // The windows go in the reverse order of their making; the main list
    // window takes the menu bar with it.
    delete ccw;
    delete lw;
    delete fw;
    delete mainWdw;
    delete pw;
    delete debug;
    delete m_menuBar.data();
    if (SpellListModule::Host() == this)
        SpellListModule::SetHost(nullptr);
    if (g_app == this)
        g_app = nullptr;
}

App* App::Get()
{
    return g_app;
}

// ---- Menu bar and handlers -------------------------------------------------

MenuBar1* App::MenuBar()
{
    if (!m_menuBar) {
        m_menuBar = new MenuBar1;
        connect(m_menuBar->Item(QStringLiteral("FileQuit")), &QAction::triggered, this, &App::Quit);
        connect(m_menuBar, &MenuBar1::enableMenuItems, this, &App::Event_EnableMenuItems);
    }
    return m_menuBar;
}

void App::AddMenuHandler(const QString& itemName, bool (App::*handler)())
{
    m_handlers.insert(itemName, handler);
    if (QAction* item = MenuBar()->Item(itemName))
        connect(item, &QAction::triggered, this, [this, itemName] { InvokeMenuHandler(itemName); });
}

bool App::InvokeMenuHandler(const QString& itemName)
{
    const auto* handler = m_handlers.find(itemName);
    if (!handler)
        return false;
    // No command runs before start-up has finished.
    if (!m_startupComplete)
        return true;
    return (this->*(*handler))();
}

// ---- Start-up --------------------------------------------------------------

bool App::EndProgram(const QString& message, int exitCode)
{
    if (!message.isEmpty())
        Dialogs().showMessage(message);
    m_exitCode = exitCode;
    return false;
}

bool App::CheckDataFolder(const QString& entryPath)
{
    // The entry itself, not what a link there points to: a link counts as
    // something other than a folder.
    const QFileInfo entry(entryPath);
    if (entry.isSymLink() || (entry.exists() && !entry.isDir()))
        return EndProgram(QStringLiteral("A file or object name 'SpellListFolder' in ~/Documents must be renamed or moved."),
                          1);
    if (!entry.exists() && CreateFolder(entryPath) != 0)
        return EndProgram(
            QStringLiteral("Orvane could not create the folder 'SpellListFolder' in ~/Documents. Application must quit"),
            1);
    return true;
}

bool App::Event_Open()
{
    // 1. The Debug item is hidden; its shortcut still reaches its handler.
    MenuBar1* bar = MenuBar();
    if (QAction* debugItem = bar->Item(QStringLiteral("DebugMI"))) {
        auto* shortcut = new QShortcut(debugItem->shortcut(), bar);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { InvokeMenuHandler(QStringLiteral("DebugMI")); });
        debugItem->setVisible(false);
    }

    // 2. The debug window, hidden.
    debug = new DebugWdw;

    // 3. The data folder must be a folder.
    const QString entryPath = QDir(StandardFolders::documents()).filePath(kDataFolderName);
    if (!CheckDataFolder(entryPath))
        return false;

    // 4. The preferences file, when there is one.
    prefsFile = QFileInfo(PrefsFile::Location());
    CaseDict<QString> prefs;
    m_prefsUnreadable = PrefsFile::Read(prefsFile.filePath(), prefs) == PrefsFile::ReadResult::Unreadable;

    // 5. The data folder, following a link at its name.
    QFileInfo folder(entryPath);
    if (!folder.exists()) {
        if (const int error = CreateFolder(entryPath))
            return EndProgram(QStringLiteral("Cannot create 'spellListFolder' in ~/Documents directory"), error);
    }
    spellListFolder = QFileInfo(QFileInfo(entryPath).canonicalFilePath());

    // 6. The preferences window, hidden; the master list hands it the
    // default colours.
    pw = new PrefsWdw(nullptr);

    // 7. The master list.
    SpellListModule::SetHost(this);
    if (const int result = SpellListModule::Init(); result != 0)
        return EndProgram(QString(), result);

    // 8. The main list window, filled at once. The filter window does not
    // exist yet and "Use Filters" starts clear.
    mainWdw = new SpellListWdw(bar);
    connect(mainWdw, &SpellListWdw::quitRequested, this, &App::Quit, Qt::QueuedConnection);
    mainWdw->show();
    mainWdw->Reload();

    // 9. The filter window, which shows itself at the right of the screen.
    fw = new FilterWdw;

    // 10. The preferences: colours, then the automatic loads, after which
    // the main list is filled again.
    connect(pw, &PrefsWdw::autoLoadsApplied, mainWdw, &SpellListWdw::Reload);
    // A school colour changed in the preferences shows on the list at once.
    connect(pw, &PrefsWdw::schoolColourChanged, mainWdw, &SpellListWdw::RepaintRows);
    pw->LoadPrefs(prefs);

    // 11, 12. The layout windows, hidden.
    lw = new LayoutWdw(fw, debug);
    ccw = new CCLayoutWdw(fw);

    // A preferences file that could not be read is left alone at quit; the
    // user hears of it now rather than lose the changes unawares.
    if (m_prefsUnreadable)
        Dialogs().showMessage(QStringLiteral("The preferences file '") + prefsFile.filePath()
                              + QStringLiteral("' could not be read. Changes to the preferences will not be saved "
                                               "to it."));

    m_startupComplete = true;
    WatchFrontmostWindow();
    Event_EnableMenuItems();
    return true;
}

void App::WatchFrontmostWindow()
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &App::Event_EnableMenuItems);
    // A window that is hidden while in front leaves no window active without
    // always changing the focus window; its deactivation tells.
    qApp->installEventFilter(this);
    // A quit that does not come through the Quit command (the session
    // ending) still saves the preferences.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &App::Quit);
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        Event_EnableMenuItems();
    return QObject::eventFilter(watched, event);
}

// ---- Quit ------------------------------------------------------------------

bool App::Event_CancelClose()
{
    // Only a program that started fully has preferences worth writing, and a
    // file that could not be read is not replaced by defaults.
    if (!m_startupComplete || m_prefsUnreadable || !pw)
        return false;
    const QStringList lines = pw->GetPrefArray();
    if (!PrefsFile::Save(PrefsFile::Location(), lines))
        Dialogs().showMessage(QStringLiteral("Could not save preferences due to filing system error"));
    return false;
}

void App::Quit()
{
    if (m_quitDone)
        return;
    m_quitDone = true;
    if (Event_CancelClose())
        return;
    AppWindow::SetApplicationQuitting(true);
    QList<QPointer<AppWindow>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<AppWindow*>(w))
            windows.append(window);
    }
    for (const QPointer<AppWindow>& window : std::as_const(windows)) {
        if (window)
            window->close();
    }
    QCoreApplication::quit();
}

// ---- Menu enabling ---------------------------------------------------------

QWidget* App::FrontmostWindow() const
{
    return QApplication::activeWindow();
}

namespace {

bool IsMainListWindow(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()).compare(QLatin1String("SpellListWdw"),
                                                                     Qt::CaseInsensitive)
           == 0;
}

} // namespace

void App::Event_EnableMenuItems()
{
    if (!m_menuBar)
        return;
    QAction* closeItem = m_menuBar->Item(QStringLiteral("CloseMI"));
    const QWidget* front = FrontmostWindow();
    closeItem->setEnabled(front && !IsMainListWindow(front));
}

// ---- Menu commands ---------------------------------------------------------

bool App::_FilterWdwMenu_Action()
{
    WindowHelpers::ShowWindow(fw);
    return true;
}

bool App::_DebugMI_Action()
{
    WindowHelpers::ShowWindow(debug);
    return true;
}

bool App::_PrefsMI_Action()
{
    WindowHelpers::ShowWindow(pw);
    return true;
}

bool App::_LayoutMI_Action()
{
    WindowHelpers::ShowWindow(lw);
    return true;
}

bool App::_CCLayoutItem_Action()
{
    WindowHelpers::ShowWindow(ccw);
    return true;
}

bool App::_AboutMI_Action()
{
    WindowHelpers::ShowWindow(AboutWdw::Get());
    return true;
}

bool App::_ImportMI_Action()
{
    const std::optional<QFileInfo> file = Dialogs().chooseOpenFile(StdFileTypes::PlainText());
    if (!file)
        return true;
    SpellListModule::LoadOutcome outcome = SpellListModule::LoadOutcome::Loaded;
    if (SpellListModule::LoadSpellFile(*file, &outcome) != 0) {
        // Declining to replace a batch of the same name is the user's own
        // choice and needs no message.
        if (outcome == SpellListModule::LoadOutcome::ReadFailed)
            Dialogs().showMessage(QStringLiteral("Could not load '") + file->fileName() + QStringLiteral("'"));
        return true;
    }
    SpellListModule::CreateClassSpell(file->fileName());
    SpellListModule::GatherClasses();
    mainWdw->FillClassPopup();
    mainWdw->Reload();
    return true;
}

bool App::_CloseMI_Action()
{
    QWidget* front = FrontmostWindow();
    if (front && !IsMainListWindow(front))
        front->close();
    return true;
}

bool App::_PageSetupItem_Action()
{
    // Every page setup starts from the printer's defaults.
    if (const std::optional<QPageLayout> layout = Dialogs().pageSetup())
        ccw->pgInfo = PageSetupString::fromPageLayout(*layout);
    return true;
}

// ---- The spell model's host --------------------------------------------------

QFileInfo App::SpellListFolder() const
{
    return spellListFolder;
}

void App::SetColours(const CaseDict<QColor>* colours)
{
    if (pw)
        pw->SetColours(colours);
}

QList<QFileInfo> App::GetAutoLoadItems() const
{
    return pw ? pw->GetAutoLoadItems() : QList<QFileInfo>();
}
