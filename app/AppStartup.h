#pragma once

#include <memory>

class App;

// The start-up chain of the program, run once before its event loop. Each
// step can be called on its own, so that tests start the program the way
// main does.
namespace AppStartup {

// Builds the file types of the open and save dialogs.
void _InitFileTypes();

// Creates the application object with its menu bar.
std::unique_ptr<App> _NewAppInstance();

// Binds the nine menu items that carry the program's commands to the
// application object's handlers, by item name.
void _ApplicationAddMenuHandlers(App& app);

// The whole chain, then the application's start-up; nullptr when start-up
// ended the program (exitCode then holds its exit status).
std::unique_ptr<App> Start(int* exitCode);

// Starts the program and runs its event loop; returns its exit status.
int Run();

} // namespace AppStartup
