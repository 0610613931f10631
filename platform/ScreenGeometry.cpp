/*
 * Answers the available area from a test's override when one is set, otherwise from the primary
 * screen.
 */
#include "platform/ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace ScreenGeometry {

namespace {
std::optional<QRect> g_override;
}

QRect availableArea()
{
    if (g_override)
        return *g_override;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    // Used only when no primary screen exists.
    return QRect(0, 0, 1024, 768);
}

void setAvailableAreaForTesting(std::optional<QRect> area)
{
    g_override = area;
}

} // namespace ScreenGeometry
