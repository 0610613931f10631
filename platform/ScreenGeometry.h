#pragma once

#include <QRect>

#include <optional>

// The available area of the main screen (the screen less the menu bar, dock
// or panels), where the windows place themselves when they open. Tests put a
// screen of their own choosing in its place.
namespace ScreenGeometry {

QRect availableArea();

// Makes availableArea() answer area; nullopt goes back to the real screen.
void setAvailableAreaForTesting(std::optional<QRect> area);

} // namespace ScreenGeometry
