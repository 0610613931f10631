/*
 * Writes the master list, resets the spell list module and starts the program; a failed or empty
 * write, or a failed start, stops the run through fail.
 */
#include "StartProgram.h"

#include "BenchSupport.h"

#include "app/App.h"
#include "app/AppStartup.h"
#include "spellmodel/SpellListModule.h"

namespace bench {

std::unique_ptr<App> startProgram(const QString& dataFolder, int n, SyntheticMix mix)
{
    if (WriteSyntheticSpellList(dataFolder + "/all.txt", n, mix) <= 0)
        fail("cannot write the synthetic list");
    SpellListModule::ResetForTesting();
    int exitCode = 0;
    std::unique_ptr<App> program = AppStartup::Start(&exitCode);
    if (!program)
        fail("the program did not start");
    return program;
}

} // namespace bench
