#pragma once

#include "platform/AppWindow.h"
#include "platform/TraceSink.h"

#include <QString>

class QTextEdit;

// The hidden debug window: one text area into which the list rebuilds copy a
// trace of their work. Nothing the program shows or saves is made from it.
class DebugWdw : public AppWindow, public TraceSink
{
    Q_OBJECT

public:
    explicit DebugWdw(QWidget* parent = nullptr);
    ~DebugWdw() override;

    // The text area. Writers set its whole text or append to it; it always
    // holds every trace written so far.
    QTextEdit* debugText();

    // Empties the text, and appends to it. While the window is hidden the
    // text is only kept, and goes into the text area when the window shows
    // or debugText() is asked for: a long trace costs a rebuild nothing
    // while nobody looks at it.
    void ClearTrace() override;
    void AppendTrace(const QString& text) override;

    // Hides the window unless the application is quitting.
    bool Event_CancelClose(bool appQuitting) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PutPendingText();

    QTextEdit* m_debugText;
    bool m_clearPending = false;
    QString m_pending;
};
