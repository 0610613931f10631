#include "app/DebugWdw.h"

#include "app/WindowHelpers.h"
#include "platform/AnchorLayout.h"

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

    const QSize design(600, 400);
    auto* layout = new AnchorLayout(this, design);
    layout->addWidget(m_debugText, QRect(20, 14, 560, 372),
                      AnchorLayout::Left | AnchorLayout::Top | AnchorLayout::Right | AnchorLayout::Bottom);
    resize(design);
}

DebugWdw::~DebugWdw() = default;

bool DebugWdw::Event_CancelClose(bool appQuitting)
{
    return HideUnlessQuitting(appQuitting);
}
