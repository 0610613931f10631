/*
 * Answers the installed font families from the font database, unless a test has set a list, which
 * then answers instead.
 */
#include "cardlayout/InstalledFonts.h"

#include <QFontDatabase>

namespace InstalledFonts {

namespace {
std::optional<QStringList> g_testFamilies;
}

QStringList Families()
{
    if (g_testFamilies)
        return *g_testFamilies;
    return QFontDatabase::families();
}

void SetFamiliesForTesting(std::optional<QStringList> families)
{
    g_testFamilies = std::move(families);
}

} // namespace InstalledFonts
