#pragma once

#include "platform/AppWindow.h"

class QTextEdit;

// The hidden debug window: one text area into which the list rebuilds copy a
// trace of their work. Nothing the program shows or saves is made from it.
class DebugWdw : public AppWindow
{
    Q_OBJECT

public:
    explicit DebugWdw(QWidget* parent = nullptr);
    ~DebugWdw() override;

    // The text area. Writers set its whole text or append to it.
    QTextEdit* debugText() const { return m_debugText; }

    // Hides the window unless the application is quitting.
    bool Event_CancelClose(bool appQuitting) override;

private:
    QTextEdit* m_debugText;
};
