/*
 * Runs the program's start-up chain in a fixed order: the file-size guard, the file types, the
 * application object with its menu bar, the menu handler bindings, then the application's own
 * Event_Open. Start hands back the application object only when Event_Open succeeds. Run enters
 * the event loop only in that case, and the unique_ptr keeps the object alive through exec and
 * destroys it when Run returns.
 */
#include "app/AppStartup.h"

#include "app/App.h"
#include "platform/SafeFileWriter.h"
#include "platform/StdFileTypes.h"

#include <QApplication>

namespace AppStartup {

void _InitFileTypes()
{
    StdFileTypes::_Initialize();
}

std::unique_ptr<App> _NewAppInstance()
{
    auto app = std::make_unique<App>();
    app->MenuBar();
    return app;
}

void _ApplicationAddMenuHandlers(App& app)
{
    // A static table built once, pairing each menu item name with the member function it runs.
    // AddMenuHandler stores every pair but connects only names for which the menu bar has an item.
    static const struct
    {
        const char* item;
        bool (App::*handler)();
    } kHandlers[] = {
        {"FilterWdwMenu", &App::_FilterWdwMenu_Action},
        {"DebugMI", &App::_DebugMI_Action},
        {"PrefsMI", &App::_PrefsMI_Action},
        {"ImportMI", &App::_ImportMI_Action},
        {"CloseMI", &App::_CloseMI_Action},
        {"LayoutMI", &App::_LayoutMI_Action},
        {"AboutMI", &App::_AboutMI_Action},
        {"PageSetupItem", &App::_PageSetupItem_Action},
        {"CCLayoutItem", &App::_CCLayoutItem_Action},
    };
    for (const auto& h : kHandlers)
        app.AddMenuHandler(QString::fromLatin1(h.item), h.handler);
}

void _KeepRunningPastTheFileSizeLimit()
{
    SafeFileWriter::ignoreFileSizeSignal();
}

std::unique_ptr<App> Start(int* exitCode)
{
    _KeepRunningPastTheFileSizeLimit();
    _InitFileTypes();
    std::unique_ptr<App> app = _NewAppInstance();
    _ApplicationAddMenuHandlers(*app);
    // The exit code is read before the application object is destroyed by the return of nullptr.
    if (!app->Event_Open()) {
        if (exitCode)
            *exitCode = app->ExitCode();
        return nullptr;
    }
    // exitCode may be null, and then no status is written.
    if (exitCode)
        *exitCode = 0;
    return app;
}

int Run()
{
    int exitCode = 0;
    std::unique_ptr<App> app = Start(&exitCode);
    if (!app)
        return exitCode;
    return QApplication::exec();
}

} // namespace AppStartup
