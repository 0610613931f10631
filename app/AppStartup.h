#pragma once

#include <memory>

class App;

// The start-up chain of the program, run once before its event loop. Each
// step can be called on its own, so that tests start the program the way
// main does.
namespace AppStartup {

// Makes a write past the file-size limit (ulimit -f) fail, so that the save
// that makes it reports the failure and keeps the old file, instead of the
// program ending there by SIGXFSZ with the user's work. main calls it before
// anything else; Start calls it again for a caller that starts the program
// without main.
void _KeepRunningPastTheFileSizeLimit();

// Builds the file types of the open and save dialogs.
void _InitFileTypes();

// Creates the application object with its menu bar.
std::unique_ptr<App> _NewAppInstance();

// Binds the nine menu items that carry the program's commands to the
// application object's handlers, by item name.
void _ApplicationAddMenuHandlers(App& app);

// The whole chain (from _KeepRunningPastTheFileSizeLimit on), then the
// application's start-up; nullptr when start-up ended the program (exitCode
// then holds its exit status).
std::unique_ptr<App> Start(int* exitCode);

// Starts the program and runs its event loop; returns its exit status.
int Run();

} // namespace AppStartup
