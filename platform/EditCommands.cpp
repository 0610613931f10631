#include "platform/EditCommands.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace EditCommands {

namespace {

void RunOnLine(QLineEdit& line, Command command)
{
    const bool editable = !line.isReadOnly();
    switch (command) {
    case Command::Undo:
        if (editable)
            line.undo();
        break;
    case Command::Cut:
        if (editable && line.hasSelectedText())
            line.cut();
        break;
    case Command::Copy: line.copy(); break;
    case Command::Paste:
        if (editable)
            line.paste();
        break;
    case Command::Delete:
        if (editable && line.hasSelectedText())
            line.del();
        break;
    case Command::SelectAll: line.selectAll(); break;
    }
}

// QTextEdit and QPlainTextEdit share these operations without sharing a base
// that has them.
template <typename Area>
void RunOnArea(Area& area, Command command)
{
    const bool editable = !area.isReadOnly();
    switch (command) {
    case Command::Undo:
        if (editable)
            area.undo();
        break;
    case Command::Cut:
        if (editable && area.textCursor().hasSelection())
            area.cut();
        break;
    case Command::Copy: area.copy(); break;
    case Command::Paste:
        if (editable)
            area.paste();
        break;
    case Command::Delete:
        if (editable)
            area.textCursor().removeSelectedText();
        break;
    case Command::SelectAll: area.selectAll(); break;
    }
}

} // namespace

bool Run(QWidget* target, Command command)
{
    if (!target)
        return false;
    if (auto* area = qobject_cast<QTextEdit*>(target)) {
        RunOnArea(*area, command);
        return true;
    }
    if (auto* area = qobject_cast<QPlainTextEdit*>(target)) {
        RunOnArea(*area, command);
        return true;
    }
    auto* line = qobject_cast<QLineEdit*>(target);
    // A spin box or an editable pop-up keeps the focus itself and edits
    // through a line edit of its own.
    if (!line)
        line = target->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!line)
        return false;
    RunOnLine(*line, command);
    return true;
}

} // namespace EditCommands
