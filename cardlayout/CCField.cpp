#include "cardlayout/CCField.h"

#include "cardlayout/CCLayoutWdw.h"
#include "cardlayout/CardFont.h"
#include "cardlayout/CardGeometry.h"

#include <QMouseEvent>
#include <QPalette>

const QColor CCField::kNormalBackground = QColor(0xE6, 0xE6, 0xE6);
const QColor CCField::kSelectedBackground = QColor(0xFF, 0xCC, 0x66);

CCField::CCField(int index, QWidget* parent)
    : QLineEdit(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("AttrField%1").arg(index));
    // Read-only and never focused, so nothing can be typed into it, yet
    // enabled, since a disabled widget receives no press at all.
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFrame(false);
    setAutoFillBackground(true);
    setDragEnabled(false);
    setCursor(Qt::ArrowCursor); // nothing here to type into

    // The template's design.
    m_data.left = 177;
    m_data.top = 137;
    m_data.width = 80;
    m_data.height = 12;
    m_data.font = QStringLiteral("System");
    m_data.textSize = 9;
    m_data.visible = false;
    SetShownText(QStringLiteral("Base Field"));
    SetCueText(QStringLiteral("Base Field"));
    ApplyData();
}

void CCField::SetData(const CardFieldData& data)
{
    m_data = CardGeometry::Bounded(data);
    ApplyData();
}

void CCField::ApplyData()
{
    // The data's position is in window coordinates; the field stands on the
    // design canvas, which stands at the card's corner in the window.
    const QPoint origin = parentWidget() ? parentWidget()->pos() : QPoint();
    setGeometry(m_data.left - origin.x(), m_data.top - origin.y(), m_data.width, m_data.height);
    setFont(CardFont::ForField(m_data, logicalDpiY()));
    ApplyColours();
    setVisible(m_data.visible);
}

void CCField::ApplyColours()
{
    QPalette p = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, m_background);
        p.setColor(group, QPalette::Window, m_background);
        p.setColor(group, QPalette::Text, m_data.textColor);
    }
    setPalette(p);
}

void CCField::SetShownText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

int CCField::FreeTextSlot() const
{
    const QString cue = CueText();
    if (cue.isEmpty())
        return -1;
    const int number = cue.at(0).digitValue();
    return number >= 1 && number <= 4 ? number - 1 : -1;
}

void CCField::SetBackground(const QColor& colour)
{
    if (m_background == colour)
        return;
    m_background = colour;
    ApplyColours();
}

bool CCField::Event_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (CCWindow)
        CCWindow->SelectedCC(this);
    SetBackground(kSelectedBackground);
    return false;
}

void CCField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    Event_MouseDown(p.x(), p.y());
    // The press goes no further: the field takes no text selection, and the
    // design canvas beneath starts no drag. The canvas takes the keyboard
    // focus, so the arrow keys move the field just chosen.
    if (QWidget* canvas = parentWidget(); canvas && canvas->focusPolicy() != Qt::NoFocus)
        canvas->setFocus(Qt::MouseFocusReason);
}

void CCField::mouseMoveEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
}

void CCField::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
}

void CCField::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second press in quick succession selects the field again, as the first did.
    mousePressEvent(event);
}
