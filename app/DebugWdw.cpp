/*
 * Keeps a trace in a text area, buffering writes while the window is hidden. ClearTrace and
 * AppendTrace only record a pending clear and pending text. PutPendingText moves them into the
 * document when the window is visible, when it is shown, or when debugText() is asked for. Because
 * the clear is applied before the text, a clear followed by appends while hidden leaves only the
 * new text.
 */
#include "app/DebugWdw.h"

#include "app/WindowHelpers.h"
#include "platform/AnchorLayout.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

DebugWdw::DebugWdw(QWidget* parent)
    : AppWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                            | Qt::WindowMinimizeButtonHint)
    , m_debugText(new QTextEdit)
{
    setObjectName(QStringLiteral("DebugWdw"));
    setWindowTitle(QStringLiteral("Debug"));
    setMinimumSize(64, 64);

    m_debugText->setObjectName(QStringLiteral("debugText"));
    m_debugText->setAcceptRichText(false);
    m_debugText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_debugText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_debugText->setLineWrapMode(QTextEdit::WidgetWidth);
    WindowHelpers::UseBlackOnWhite(m_debugText);

    // The text area is inset 20 on the left and right and 14 at the top and bottom of the 600 by
    // 400 design size. It is anchored on all four sides, so it grows with the window.
    const QSize design(600, 400);
    auto* layout = new AnchorLayout(this, design);
    layout->addWidget(m_debugText, QRect(20, 14, 560, 372),
                      AnchorLayout::Left | AnchorLayout::Top | AnchorLayout::Right | AnchorLayout::Bottom);
    resize(design);
}

DebugWdw::~DebugWdw() = default;

QTextEdit* DebugWdw::debugText()
{
    // Flushing first means a caller that reads or replaces the text sees every trace so far, and
    // no pending clear can later wipe what the caller set.
    PutPendingText();
    return m_debugText;
}

void DebugWdw::ClearTrace()
{
    m_clearPending = true;
    // The next trace is about as long as the last: keep the room it took.
    m_pending.resize(0);
    if (isVisible())
        PutPendingText();
}

void DebugWdw::AppendTrace(const QString& text)
{
    m_pending += text;
    if (isVisible())
        PutPendingText();
}

void DebugWdw::PutPendingText()
{
    // With nothing pending, the undo setting is left untouched.
    if (!m_clearPending && m_pending.isEmpty())
        return;
    // A trace is not something to undo; keeping it out of the undo history
    // also keeps the history from growing with every rebuild.
    QTextDocument* document = m_debugText->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // The clear comes before the insert. For example, a ClearTrace and then AppendTrace("x") while
    // hidden leaves exactly "x".
    if (m_clearPending)
        document->clear();
    if (!m_pending.isEmpty()) {
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(m_pending);
    }
    // The earlier undo setting is restored, whatever it was.
    document->setUndoRedoEnabled(undo);
    m_clearPending = false;
    m_pending.clear();
}

void DebugWdw::showEvent(QShowEvent* event)
{
    // The text is flushed before the base class shows the window, so the window appears with the
    // full trace.
    PutPendingText();
    AppWindow::showEvent(event);
}

bool DebugWdw::Event_CancelClose(bool appQuitting)
{
    return HideUnlessQuitting(appQuitting);
}
