#pragma once

class QLabel;
class QString;
class QWidget;

// Small things that several of the application's windows do alike.
namespace WindowHelpers {

// Shows a window: a hidden one becomes visible, a visible one comes to the
// front.
void ShowWindow(QWidget* window);

// Places a window in the middle of the main screen's available area.
void CentreOnScreen(QWidget* window);

// Black text on a white background, whatever the desktop theme.
void UseBlackOnWhite(QWidget* widget);

// Black text on the window's own background (labels).
void UseBlackText(QWidget* widget);

// A label of the program's windows: plain text (never rich text), in black.
QLabel* NewLabel(const QString& text, QWidget* parent);

} // namespace WindowHelpers
