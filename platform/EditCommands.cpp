#include "platform/EditCommands.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace EditCommands {

namespace {

// The line edit and the two text areas share the editing operations by name
// but not through a common base; these two they name apart.
bool HasSelection(const QLineEdit& line)
{
    return line.hasSelectedText();
}
template <typename Area>
bool HasSelection(const Area& area)
{
    return area.textCursor().hasSelection();
}

void DeleteSelection(QLineEdit& line)
{
    line.del(); // with a selection, del() removes exactly the selection
}
template <typename Area>
void DeleteSelection(Area& area)
{
    area.textCursor().removeSelectedText();
}

template <typename Control>
void RunOn(Control& control, Command command)
{
    const bool editable = !control.isReadOnly();
    switch (command) {
    case Command::Undo:
        if (editable)
            control.undo();
        break;
    case Command::Cut:
        if (editable && HasSelection(control))
            control.cut();
        break;
    case Command::Copy: control.copy(); break;
    case Command::Paste:
        if (editable)
            control.paste();
        break;
    case Command::Delete:
        if (editable && HasSelection(control))
            DeleteSelection(control);
        break;
    case Command::SelectAll: control.selectAll(); break;
    }
}

} // namespace

bool Run(QWidget* target, Command command)
{
    if (!target)
        return false;
    if (auto* area = qobject_cast<QTextEdit*>(target)) {
        RunOn(*area, command);
        return true;
    }
    if (auto* area = qobject_cast<QPlainTextEdit*>(target)) {
        RunOn(*area, command);
        return true;
    }
    auto* line = qobject_cast<QLineEdit*>(target);
    // A spin box or an editable pop-up keeps the focus itself and edits
    // through a line edit of its own.
    if (!line)
        line = target->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!line)
        return false;
    RunOn(*line, command);
    return true;
}

} // namespace EditCommands
