#pragma once

// Starting the whole program over a synthetic master list, for the
// benchmarks that time its windows.

#include "SyntheticSpellList.h"

#include <QString>

#include <memory>

class App;

namespace bench {

// Writes the synthetic list of n spells as the master list "all.txt" in the
// data folder and starts the program over it, as main does.
std::unique_ptr<App> startProgram(const QString& dataFolder, int n, SyntheticMix mix = SyntheticMix::Varied);

} // namespace bench
