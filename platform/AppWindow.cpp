/*
 * Routes every window close through Event_CancelClose, passing one process-wide flag that the quit
 * sequence sets; a secondary window can answer with HideUnlessQuitting.
 */
#include "platform/AppWindow.h"

#include <QCloseEvent>

namespace {
bool g_quitting = false;
}

AppWindow::AppWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

bool AppWindow::Event_CancelClose(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    return false;
}

bool AppWindow::ApplicationQuitting()
{
    return g_quitting;
}

void AppWindow::SetApplicationQuitting(bool quitting)
{
    g_quitting = quitting;
}

void AppWindow::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose(g_quitting))
        event->ignore();
    else
        event->accept();
}

bool AppWindow::HideUnlessQuitting(bool appQuitting)
{
    // Returning false lets the close go ahead while quitting.
    if (appQuitting)
        return false;
    hide();
    return true;
}
