#include "cardlayout/CardCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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
        // A one-pixel ring along the edge, in the highlight colour, shown as
        // the style shows focus: once the keyboard has moved it in this
        // window. The style's own focus frame is not used, since a style may
        // fill it (Fusion tints the whole card blue).
        QStyleOption option;
        option.initFrom(this);
        if (option.state.testFlag(QStyle::State_KeyboardFocusChange)) {
            g.setPen(QPen(palette().color(QPalette::Highlight), 0));
            g.setBrush(Qt::NoBrush);
            g.drawRect(rect().adjusted(0, 0, -1, -1));
        }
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
