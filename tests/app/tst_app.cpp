/*
 * End-to-end tests of the program started as main starts it. Each test gets a home folder of its
 * own, usually copies the mini.txt fixture in as the master list, starts a RunningApp, then drives
 * it through menu items, window activation and scripted dialogs. StartupObserver watches Show
 * events to record the order in which windows appear and the main list's row counts before the
 * filter window exists. The cases cover start-up order and failures, the preferences file,
 * automatic loads, the Close command, window commands, importing, page setup and the About window.
 * cleanup checks after every test that no App outlives its RunningApp.
 */
#include "AppTestSupport.h"

#include "app/AboutWdw.h"
#include "app/DebugWdw.h"
#include "app/MenuBar1.h"
#include "app/PrefsWdw.h"
#include "app/SpellListModel.h"
#include "app/SpellListWdw.h"
#include "cardlayout/CCLayoutWdw.h"
#include "filterwindow/FilterWdw.h"
#include "platform/PageSetupString.h"
#include "platform/ScriptedDialogService.h"
#include "textlayout/LayoutWdw.h"

#include "OrvaneTestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QPageSize>

#include <sys/stat.h>

using namespace apptest;

namespace {

// Folder of fixture spell lists; paths are formed by appending a file name.
const QString kSpells = QStringLiteral(ORVANE_FIXTURES "/spells/");

// Watches start-up from outside: which program windows are shown, in what
// order, and what the main list's rebuilds saw of the filter window.
class StartupObserver : public QObject
{
public:
    // Installed on the application object, so it sees the Show events of every object before they
    // reach it.
    StartupObserver() { qApp->installEventFilter(this); }
    ~StartupObserver() override { qApp->removeEventFilter(this); }

    QStringList shown;                  // class names of the windows shown, in order
    QList<int> rowsBeforeFilterWindow;  // the main list's rows at each rebuild step before it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<AppWindow*>(watched);
        // Only Show events of top-level AppWindows count; child widgets being shown are ignored.
        if (event->type() != QEvent::Show || !w || !w->isWindow())
            return false;
        shown.append(QString::fromLatin1(w->metaObject()->className()));
        if (auto* main = qobject_cast<SpellListWdw*>(w)) {
            // Once the main window is shown, each model reset that happens while App has no filter
            // window appends the row count. Start-up is expected to give 0 and then 5.
            connect(main->Model(), &QAbstractItemModel::modelReset, this, [this, main] {
                if (!App::Get()->fw)
                    rowsBeforeFilterWindow.append(main->Model()->rowCount());
            });
        }
        return false;
    }
};

// The combo box's item texts in order, used to compare the class pop-up before and after an
// action.
QStringList PopupRows(const QComboBox* popup)
{
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows.append(popup->itemText(i));
    return rows;
}

// The exact bytes the program should write: three fixed header lines, then each preference line
// with a newline.
QByteArray ExpectedPrefsFile(const QStringList& prefLines)
{
    QByteArray out = "#Orvane v3 prefs file\n#Format - <key>:<value>\n#May eventually be converted to XML\n";
    for (const QString& line : prefLines)
        out += line.toUtf8() + "\n";
    return out;
}

// The program started on the small fixture list in a home folder of its own.
struct OnMiniList
{
    // Members are declared home before program, so the home folder exists before start and
    // outlives the program's teardown. started records whether start-up succeeded; each test
    // checks it.
    OnMiniList()
    {
        home.copyMasterList(kSpells + "mini.txt");
        started = program.start();
    }
    TestHome home;
    RunningApp program;
    bool started = false;
};

// Shows, raises and activates the window, and fails the test if it never becomes active; the Close
// command's state follows the active window.
void Activate(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    // RunningApp resets its App on destruction, so none may remain between tests.
    void cleanup() { QVERIFY(!App::Get()); }

    void startup_createsTheWindowsInOrder()
    {
        TestHome home;
        home.copyMasterList(kSpells + "mini.txt");
        ScriptedDialogService dialogs;
        StartupObserver observer;
        RunningApp run;
        QVERIFY(run.start());
        App* app = run.app.get();
        QCOMPARE(App::Get(), app);

        // The main list is shown and filled before the filter window exists.
        // The master list loads (with its progress window) before any of them.
        QCOMPARE(observer.shown.first(), QString("progBarWdw"));
        // removeAll drops every progBarWdw entry, however often it was shown, leaving only the
        // order of the program's other windows.
        observer.shown.removeAll("progBarWdw");
        QCOMPARE(observer.shown, (QStringList{"SpellListWdw", "FilterWdw"}));
        // Two rebuilds happen before the filter window: one on the empty list, then one with the
        // five rows of mini.txt.
        QCOMPARE(observer.rowsBeforeFilterWindow, (QList<int>{0, 5}));

        QVERIFY(app->mainWdw->isVisible());
        QVERIFY(app->fw->isVisible());
        // The debug, preferences, layout and card layout windows exist after start-up but stay
        // hidden.
        for (QWidget* hidden : {static_cast<QWidget*>(app->debug), static_cast<QWidget*>(app->pw),
                                static_cast<QWidget*>(app->lw), static_cast<QWidget*>(FindWindow<CCLayoutWdw>())})
            QVERIFY(hidden && !hidden->isVisible());
        QVERIFY(!app->mainWdw->UseFilterCheck()->isChecked());
        // The data folder is compared in canonical form, so a temporary path reached through a
        // symbolic link still matches.
        QCOMPARE(app->spellListFolder.filePath(), QFileInfo(home.dataFolder()).canonicalFilePath());
        QVERIFY(app->spellListFolder.isDir());

        // The Debug item is not shown; the rest of the Windows menu is.
        QVERIFY(!app->MenuBar()->Item("DebugMI")->isVisible());
        QVERIFY(app->MenuBar()->Item("FilterWdwMenu")->isVisible());
        // A normal start raises no dialog of any kind.
        QCOMPARE(dialogs.calls().size(), 0);
    }

    void startup_unusableDataOrNoMasterList_endsWithMessage_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("exitCode");
        // Each row breaks start-up at a different step, with the message and exit code expected.
        // An unusable data folder ends with 1, a missing master list with 2.
        QTest::newRow("data folder is a file")
            << "file" << "A file or object name 'SpellListFolder' in ~/Documents must be renamed or moved." << 1;
        QTest::newRow("data folder is a link")
            << "link" << "A file or object name 'SpellListFolder' in ~/Documents must be renamed or moved." << 1;
        QTest::newRow("folder cannot be made")
            << "documents is a file"
            << "Orvane could not create the folder 'SpellListFolder' in ~/Documents. Application must quit" << 1;
        QTest::newRow("no master list")
            << "no master list" << "Master spell list file is missing. Orvane cannot run without it" << 2;
    }
    void startup_unusableDataOrNoMasterList_endsWithMessage()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QFETCH(int, exitCode);
        TestHome home;
        // Both the plain file and the symbolic link take the folder's name, and both are refused
        // with the same message.
        if (setup == "file") {
            QDir().mkpath(home.documents());
            TestHome::writeFile(home.dataFolder(), "not a folder");
        } else if (setup == "link") {
            QDir().mkpath(home.path() + "/elsewhere");
            QDir().mkpath(home.documents());
            QVERIFY(QFile::link(home.path() + "/elsewhere", home.dataFolder()));
        } else if (setup == "documents is a file") {
            TestHome::writeFile(home.documents(), "not a folder");
        }

        ScriptedDialogService dialogs;
        dialogs.expectMessage(message);
        StartupObserver observer;
        RunningApp run;
        // start returns false when start-up ended the program. The main window never appeared and
        // no preferences file was written.
        QVERIFY(!run.start());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(!observer.shown.contains("SpellListWdw"));
        QCOMPARE(dialogs.messages(), QStringList{message});
        QVERIFY(!QFileInfo::exists(home.prefsFile()));
        // Without a master list the data folder was still made.
        if (setup == "no master list")
            QVERIFY(QFileInfo(home.dataFolder()).isDir());
    }

    void preferences_keysInAnyCase_andWrittenAtQuit()
    {
        TestHome home;
        home.copyMasterList(kSpells + "mini.txt");
        // Malformed lines raise no dialog. Keys match whatever their case, so ABJCOLOR and
        // evocolor both take effect, and a space after the colon is accepted.
        TestHome::writeFile(home.prefsFile(), "#Orvane v3 prefs file\n"
                                              "a line without a colon\n"
                                              "ABJCOLOR:1 2 3\n"
                                              "evocolor: 4 5 6\n"
                                              ":starts with a colon\n");
        ScriptedDialogService dialogs;
        QByteArray firstFile;
        // The second run reads the file the first run wrote and must write the same bytes again.
        for (int run = 0; run < 2; ++run) {
            RunningApp program;
            QVERIFY(program.start());
            QCOMPARE(SpellListModule::ColourForSchool("abjuration"), QColor(1, 2, 3));
            QCOMPARE(SpellListModule::ColourForSchool("evocation"), QColor(4, 5, 6));
            const QStringList lines = program->pw->GetPrefArray();
            program->Quit();
            // Exactly the three header lines, then the window's lines.
            const QByteArray written = ReadAll(home.prefsFile());
            QCOMPARE(written, ExpectedPrefsFile(lines));
            // The key is written back as abjColor, whatever case it was read in.
            QVERIFY(written.contains("\nabjColor:1 2 3\n"));
            if (run == 0)
                firstFile = written;
            else
                QCOMPARE(written, firstFile);
        }
        QCOMPARE(dialogs.calls().size(), 0);
    }

    // The automatic loads rebuild the main list but leave its class pop-up
    // as the master list filled it; an entry that is no native file (a
    // built-in resource) is neither loaded nor written back.
    void startup_withAutoLoadLine_rebuildsListButNotClassPopup()
    {
        TestHome home;
        home.copyMasterList(kSpells + "mini.txt");
        const QString warlock = home.path() + "/warlock spells.txt";
        QVERIFY(QFile::copy(kSpells + "import_warlock.txt", warlock));
        // A file among Qt's built-in resources serves as an autoload entry that is not a native
        // file.
        QDirIterator resources(":/qt-project.org", QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(resources.hasNext());
        const QString resource = resources.next();
        // One autoload line holds both entries, separated by a semicolon.
        TestHome::writeFile(home.prefsFile(), ("autoload:" + resource + ";" + warlock + "\n").toUtf8());
        ScriptedDialogService dialogs;
        RunningApp program;
        QVERIFY(program.start());
        SpellListWdw* main = program->mainWdw;

        // Six rows: the five of mini.txt plus the warlock spell loaded at start-up.
        QCOMPARE(main->Model()->rowCount(), 6);
        QCOMPARE(main->spellCountLabel()->text(), QString("6"));
        QVERIFY(SpellListModule::GetSpell("Eldritch Mote"));
        QStringList classes;
        SpellListModule::GetCharClasses(classes);
        QVERIFY(classes.contains("Wlk"));
        // The model knows the new class Wlk, but the pop-up keeps the rows the master list gave
        // it.
        QVERIFY(!PopupRows(main->ClassPopup()).contains("Wlk"));
        QCOMPARE(program->pw->autoLoadPaths(), QStringList{warlock});

        program->Quit();
        // At quit only the native file remains on the autoload line, which ends the file.
        QVERIFY(ReadAll(home.prefsFile()).endsWith(("\nautoload:" + warlock + "\n").toUtf8()));
        QCOMPARE(dialogs.calls().size(), 0);
    }

    void quit_unwritablePreferences_messageOnceAndStillQuits()
    {
        OnMiniList run;
        QVERIFY(run.started);
        TestHome& home = run.home;
        RunningApp& program = run.program;
        // A plain file where the preferences folder should be.
        TestHome::writeFile(home.path() + "/blocker", "");
        qputenv("XDG_CONFIG_HOME", (home.path() + "/blocker/config").toLocal8Bit());

        ScriptedDialogService dialogs;
        dialogs.expectMessage("Could not save preferences due to filing system error");
        program->Quit();
        // The second Quit must not repeat the message. Quitting still sets the flag and hides the
        // main and filter windows.
        program->Quit();
        QCOMPARE(dialogs.messages().size(), 1);
        QVERIFY(AppWindow::ApplicationQuitting());
        for (QWidget* w : {static_cast<QWidget*>(program->mainWdw), static_cast<QWidget*>(program->fw)})
            QVERIFY(!w->isVisible());
    }

    // The file is left alone at quit, and the user is told so once, at
    // start-up.
    void unreadablePreferencesFile_toldAtStartup_leftAloneAtQuit_data()
    {
        // Three ways the preferences path can exist yet not be readable as a file.
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("no permission to read") << "unreadable";
        QTest::newRow("a named pipe with no writer") << "pipe";
    }
    void unreadablePreferencesFile_toldAtStartup_leftAloneAtQuit()
    {
        QFETCH(QString, kind);
        TestHome home;
        home.copyMasterList(kSpells + "mini.txt");
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(home.prefsFile()));
        } else if (kind == "pipe") {
            // A FIFO with no writer: opening it to read would wait for a writer, and start-up is
            // expected to report it instead.
            QCOMPARE(::mkfifo(QFile::encodeName(home.prefsFile()).constData(), 0600), 0);
        } else {
            TestHome::writeFile(home.prefsFile(), "abjColor:1 2 3\n");
            // Write-only permission. If the file opens anyway, the process reads regardless of
            // permissions and the case is skipped.
            QVERIFY(QFile::setPermissions(home.prefsFile(), QFileDevice::WriteOwner));
            if (QFile(home.prefsFile()).open(QIODevice::ReadOnly))
                QSKIP("the file can be read anyway (running as root)");
        }
        const QString message = "The preferences file '" + home.prefsFile()
                                + "' could not be read. Changes to the preferences will not be saved to it.";
        ScriptedDialogService dialogs;
        dialogs.expectMessage(message);
        RunningApp program;
        QVERIFY(program.start());
        QCOMPARE(dialogs.messages(), QStringList{message});
        // The program runs on with the default colours.
        QCOMPARE(SpellListModule::ColourForSchool("abjuration"), SpellListModule::DefaultColourForSchool(0));
        // A colour change after the failed read must still not be written over the file at quit.
        program->pw->SetColour("abj", QColor(9, 9, 9));
        program->Quit();
        QCOMPARE(dialogs.messages(), QStringList{message});
        if (kind == "folder") {
            QVERIFY(QFileInfo(home.prefsFile()).isDir());
        } else if (kind == "pipe") {
            struct stat st{};
            QVERIFY(::lstat(QFile::encodeName(home.prefsFile()).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        } else {
            // Read permission is restored first so the untouched content can be checked.
            QVERIFY(QFile::setPermissions(home.prefsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QCOMPARE(ReadAll(home.prefsFile()), QByteArray("abjColor:1 2 3\n"));
        }
    }

    // Start-up ended before the preferences were applied: the preferences
    // window holds only defaults, and the stored file stays as it was.
    void quit_afterStartupEndedEarly_leavesStoredPreferencesAlone()
    {
        TestHome home; // no master list
        const QByteArray stored = "#Orvane v3 prefs file\nabjColor:1 2 3\nautoload:/nowhere/list.txt\n";
        TestHome::writeFile(home.prefsFile(), stored);
        ScriptedDialogService dialogs;
        dialogs.expectMessage("Master spell list file is missing. Orvane cannot run without it");
        // Runs the start-up steps by hand instead of start(), keeping the App after Event_Open
        // fails so that Event_CancelClose and Quit can still be called on it.
        SpellListModule::ResetForTesting();
        AppStartup::_InitFileTypes();
        std::unique_ptr<App> app = AppStartup::_NewAppInstance();
        AppStartup::_ApplicationAddMenuHandlers(*app);
        QVERIFY(!app->Event_Open());
        QVERIFY(app->pw);
        // Neither cancelling the close nor quitting may overwrite the stored file with the
        // defaults the preferences window holds.
        app->Event_CancelClose();
        QCOMPARE(ReadAll(home.prefsFile()), stored);
        app->Quit();
        QCOMPARE(ReadAll(home.prefsFile()), stored);
        QCOMPARE(dialogs.messages().size(), 1);
        // The same teardown as RunningApp's destructor, done by hand because no RunningApp owns
        // this App.
        app.reset();
        SpellListModule::ResetForTesting();
        AppWindow::SetApplicationQuitting(false);
    }

    void mainWindowCloseRequest_quitsTheProgram()
    {
        OnMiniList run;
        QVERIFY(run.started);
        TestHome& home = run.home;
        RunningApp& program = run.program;
        // The window itself stays; the program quits, saving its preferences.
        QVERIFY(!program->mainWdw->close());
        QTRY_VERIFY(AppWindow::ApplicationQuitting());
        QVERIFY(QFileInfo::exists(home.prefsFile()));
        QVERIFY(!program->mainWdw->isVisible());
    }

    void close_enabledOnlyForSecondaryWindows()
    {
        OnMiniList run;
        QVERIFY(run.started);
        TestHome& home = run.home;
        RunningApp& program = run.program;
        QAction* close = program->MenuBar()->Item("CloseMI");

        // The main list window is never closed by the command, and closing
        // it would quit the program (saving the preferences).
        Activate(program->mainWdw);
        // Menu enabling is recomputed by hand after each activation in this test.
        program->Event_EnableMenuItems();
        QVERIFY(!close->isEnabled());
        // The handler is bound and runs when invoked by name, but with the main window in front it
        // changes nothing.
        QVERIFY(program->InvokeMenuHandler("CloseMI"));
        QCoreApplication::processEvents();
        QVERIFY(program->mainWdw->isVisible());
        QVERIFY(!AppWindow::ApplicationQuitting());
        QVERIFY(!QFileInfo::exists(home.prefsFile()));

        Activate(program->fw);
        program->Event_EnableMenuItems();
        QVERIFY(close->isEnabled());
        // Close hides the filter window, which is not destroyed: its menu item shows the same
        // window again.
        close->trigger();
        QVERIFY(!program->fw->isVisible());
        program->MenuBar()->Item("FilterWdwMenu")->trigger();
        QVERIFY(program->fw->isVisible());

        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        // With every window hidden, none is active and Close is disabled.
        QTRY_VERIFY(!QApplication::activeWindow());
        program->Event_EnableMenuItems();
        QVERIFY(!close->isEnabled());
    }

    // Close follows the frontmost window by itself, as the windows come to
    // the front and go.
    void close_followsTheFrontmostWindow()
    {
        OnMiniList run;
        QVERIFY(run.started);
        RunningApp& program = run.program;
        QAction* close = program->MenuBar()->Item("CloseMI");
        Activate(program->fw);
        // Event_EnableMenuItems is not called here, so the waits show that the enabling follows
        // activation changes by itself.
        QTRY_VERIFY(close->isEnabled());
        Activate(program->mainWdw);
        QTRY_VERIFY(!close->isEnabled());
        program->MenuBar()->Item("PrefsMI")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(program->pw));
        QTRY_VERIFY(close->isEnabled());
        close->trigger();
        QVERIFY(!program->pw->isVisible());
        // Waits for activation to leave the hidden preferences window before checking Close.
        QTRY_VERIFY(QApplication::activeWindow() != program->pw);
        QTRY_VERIFY(!close->isEnabled());
        Activate(program->debug);
        QTRY_VERIFY(close->isEnabled());
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        QTRY_VERIFY(!close->isEnabled());
    }

    void windowCommands_showTheirWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("Filters") << "FilterWdwMenu" << "FilterWdw";
        QTest::newRow("Layout") << "LayoutMI" << "LayoutWdw";
        QTest::newRow("CC Layout") << "CCLayoutItem" << "CCLayoutWdw";
        QTest::newRow("Preferences") << "PrefsMI" << "PrefsWdw";
        QTest::newRow("Debug") << "DebugMI" << "DebugWdw";
        QTest::newRow("About") << "AboutMI" << "AboutWdw";
    }
    void windowCommands_showTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        OnMiniList run;
        QVERIFY(run.started);
        RunningApp& program = run.program;
        // Finds the top-level window whose class name matches the row, or null.
        auto find = [&]() -> QWidget* {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (windowClass == QLatin1String(w->metaObject()->className()))
                    return w;
            }
            return nullptr;
        };
        // Hiding an existing window first makes the trigger's show observable.
        if (QWidget* before = find())
            before->hide();
        // Through the menu item, as the user chooses it.
        QAction* menuItem = program->MenuBar()->Item(item);
        QVERIFY(menuItem);
        menuItem->trigger();
        QWidget* w = find();
        QVERIFY(w && w->isVisible());
        // Again while visible: the same window, still visible.
        menuItem->trigger();
        QCOMPARE(find(), w);
        QVERIFY(w->isVisible());
    }

    void menuHandlers_boundByNameOnly()
    {
        OnMiniList run;
        QVERIFY(run.started);
        RunningApp& program = run.program;
        // Lower-case "aboutmi" still reaches the About handler. Unknown, empty and standard edit
        // or quit names have no handler.
        QVERIFY(program->InvokeMenuHandler("aboutmi"));
        QVERIFY(FindWindow<AboutWdw>());
        for (const char* unbound : {"EditCut", "FileQuit", "NoSuchItem", ""})
            QVERIFY2(!program->InvokeMenuHandler(unbound), unbound);
    }

    void debugItem_hiddenButItsShortcutShowsTheWindow()
    {
        OnMiniList run;
        QVERIFY(run.started);
        RunningApp& program = run.program;
        Activate(program->mainWdw);
        QVERIFY(!program->debug->isVisible());
        // Ctrl+Alt+D reaches the hidden Debug item's shortcut while the main window is active.
        QTest::keyClick(program->mainWdw, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
        QTRY_VERIFY(program->debug->isVisible());
    }

    void import_loadsBuildsAndRefills_data()
    {
        QTest::addColumn<QString>("file");      // empty: the dialog is cancelled
        QTest::addColumn<int>("replaceAnswer"); // -1: no replace question
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("newClassRow");
        QTest::newRow("new class") << "import_warlock.txt" << -1 << "" << 6 << "Wlk";
        QTest::newRow("cancelled") << "" << -1 << "" << 5 << "";
        QTest::newRow("cannot be read") << "no_such_file.txt" << -1 << "Could not load 'no_such_file.txt'" << 5 << "";
        QTest::newRow("replace declined") << "other/all.txt" << 0 << "" << 5 << "";
        QTest::newRow("replace accepted") << "other/all.txt" << 1 << "" << 6 << "";
    }
    void import_loadsBuildsAndRefills()
    {
        QFETCH(QString, file);
        QFETCH(int, replaceAnswer);
        QFETCH(QString, message);
        QFETCH(int, rows);
        QFETCH(QString, newClassRow);
        OnMiniList run;
        QVERIFY(run.started);
        RunningApp& program = run.program;
        SpellListWdw* main = program->mainWdw;
        const QStringList popupBefore = PopupRows(main->ClassPopup());

        ScriptedDialogService dialogs;
        // An empty file column makes the open dialog return nothing, as a cancel does.
        dialogs.expectOpenFile(file.isEmpty() ? std::nullopt : std::optional<QFileInfo>(QFileInfo(kSpells + file)),
                               "plainText");
        // other/all.txt has the same name as the existing batch all.txt, so an overwrite question
        // comes. Declining keeps 5 rows; accepting gives 6.
        if (replaceAnswer >= 0)
            dialogs.expectOkCancel(replaceAnswer == 1,
                                   "'all.txt' Spell list batch already exists. Do you wish to overwrite it?");
        if (!message.isEmpty())
            dialogs.expectMessage(message);
        program->MenuBar()->Item("ImportMI")->trigger();
        QCOMPARE(dialogs.pending(), 0);
        QVERIFY(!dialogs.hadUnexpected());

        QCOMPARE(main->Model()->rowCount(), rows);
        // The count label shows the model's row count after every import outcome.
        QCOMPARE(main->spellCountLabel()->text(), QString::number(rows));
        // A new class is added at the end of the pop-up; otherwise its rows are unchanged.
        if (newClassRow.isEmpty())
            QCOMPARE(PopupRows(main->ClassPopup()), popupBefore);
        else
            QCOMPARE(PopupRows(main->ClassPopup()), popupBefore + QStringList{newClassRow});
    }

    void pageSetup_storesTheConfirmedSetup()
    {
        OnMiniList run;
        QVERIFY(run.started);
        RunningApp& program = run.program;
        CCLayoutWdw* ccw = FindWindow<CCLayoutWdw>();
        QVERIFY(ccw);
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);
        const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36));

        ScriptedDialogService dialogs;
        // Four page-setup dialogs in turn: cancelled, A4 landscape, Letter portrait, cancelled. A
        // cancel keeps whatever was stored.
        dialogs.expectPageSetup(std::nullopt);
        dialogs.expectPageSetup(a4);
        dialogs.expectPageSetup(letter);
        dialogs.expectPageSetup(std::nullopt);
        QAction* item = program->MenuBar()->Item("PageSetupItem");
        item->trigger();
        // A cancel before any setup leaves pgInfo empty.
        QCOMPARE(ccw->pgInfo, QString());
        item->trigger();
        QCOMPARE(PageSetupString::toPageLayout(ccw->pgInfo), std::optional<QPageLayout>(a4));
        item->trigger();
        QCOMPARE(PageSetupString::toPageLayout(ccw->pgInfo), std::optional<QPageLayout>(letter));
        item->trigger();
        // The last cancel leaves the Letter setup in place.
        QCOMPARE(PageSetupString::toPageLayout(ccw->pgInfo), std::optional<QPageLayout>(letter));
    }

    void about_closedWindowIsMadeAnew()
    {
        OnMiniList run;
        QVERIFY(run.started);
        RunningApp& program = run.program;
        QVERIFY(program->InvokeMenuHandler("AboutMI"));
        QPointer<AboutWdw> first = FindWindow<AboutWdw>();
        QVERIFY(first && first->isVisible());
        first->close();
        // The closed About window is deleted later, so the test waits for the pointer to turn
        // null.
        QTRY_VERIFY(!first);
        QVERIFY(program->InvokeMenuHandler("AboutMI"));
        // Invoking the handler again builds and shows a new About window.
        QVERIFY(FindWindow<AboutWdw>() && FindWindow<AboutWdw>()->isVisible());
    }
};

ORVANE_TEST_MAIN(TestApp)
#include "tst_app.moc"
