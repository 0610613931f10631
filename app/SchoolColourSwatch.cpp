/*
 * A colour swatch with no behaviour of its own: it forwards painting and mouse presses to handlers
 * its owner installs, passing itself so that one handler can serve all nine swatches by index.
 */
#include "app/SchoolColourSwatch.h"

#include <QMouseEvent>
#include <QPainter>

SchoolColourSwatch::SchoolColourSwatch(int index, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
{
    // NoFocus keeps the swatch out of the keyboard focus chain.
    setFocusPolicy(Qt::NoFocus);
}

void SchoolColourSwatch::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (!m_paint)
        return;
    QPainter painter(this);
    m_paint(*this, painter);
}

void SchoolColourSwatch::mousePressEvent(QMouseEvent* event)
{
    // Any button opens the picker.
    if (!m_mouseDown) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Widget-local coordinates.
    const QPoint pos = event->position().toPoint();
    m_mouseDown(*this, pos.x(), pos.y());
    event->accept();
}
