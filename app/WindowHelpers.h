#pragma once

class QWidget;

// Small things that several of the application's windows do alike.
namespace WindowHelpers {

// Shows a window: a hidden one becomes visible, a visible one comes to the
// front.
void ShowWindow(QWidget* window);

// Black text on a white background, whatever the desktop theme.
void UseBlackOnWhite(QWidget* widget);

// Black text on the window's own background (labels).
void UseBlackText(QWidget* widget);

} // namespace WindowHelpers
