#pragma once

#include <QStringList>

#include <optional>

// The names of the installed font families, in the platform's order, as the
// card designer's font pop-up lists them. Tests put a list of their own in
// its place, since what is installed differs from machine to machine.
namespace InstalledFonts {

QStringList Families();

// Makes Families() answer families; nullopt goes back to the real list.
void SetFamiliesForTesting(std::optional<QStringList> families);

} // namespace InstalledFonts
