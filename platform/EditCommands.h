#pragma once

class QWidget;

// The Edit menu's commands as the platform's text controls answer them. They
// act on the text control that has the focus, single or multi-line (a line
// edit, a text area, or the text field inside a spin box or an editable
// pop-up), and respect its read-only state: a read-only control can be
// copied from and selected, never changed. Delete removes the selection
// only; with nothing selected it does nothing.
namespace EditCommands {

enum class Command { Undo, Cut, Copy, Paste, Delete, SelectAll };

// Runs the command on target, or on the text field inside it; false when
// target is no text control.
bool Run(QWidget* target, Command command);

} // namespace EditCommands
