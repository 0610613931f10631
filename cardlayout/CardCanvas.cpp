#include "cardlayout/CardCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

CardCanvas::CardCanvas(QWidget* parent)
    : QWidget(parent)
{
}

void CardCanvas::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter g(this);
    if (m_paint) {
        g.save();
        m_paint(g);
        g.restore();
    }
    if (m_focusRing && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &g, this);
    }
}

void CardCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    m_pressTaken = m_mouseDown && m_mouseDown(p.x(), p.y());
}

void CardCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressTaken || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = event->position().toPoint();
    if (m_mouseDrag)
        m_mouseDrag(p.x(), p.y());
}

void CardCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressTaken)
        return;
    m_pressTaken = false;
    const QPoint p = event->position().toPoint();
    if (m_mouseUp)
        m_mouseUp(p.x(), p.y());
}

void CardCanvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_focusRing)
        update();
}

void CardCanvas::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (m_focusRing)
        update();
}
