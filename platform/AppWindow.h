#pragma once

#include <QWidget>

// A window of the program with the cancel-close event that the windows rely
// on: asked to close, the window asks Event_CancelClose whether to stay open,
// telling it whether the whole application is quitting.
class AppWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AppWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);

    // Return true to cancel the close. The default lets every close happen.
    virtual bool Event_CancelClose(bool appQuitting);

    // Whether the application is quitting; set by the quit sequence before
    // it closes the windows.
    static bool ApplicationQuitting();
    static void SetApplicationQuitting(bool quitting);

protected:
    void closeEvent(QCloseEvent* event) override;

    // The answer of a secondary window that lives for the whole run: hides
    // it and cancels the close unless the application is quitting.
    bool HideUnlessQuitting(bool appQuitting);
};
