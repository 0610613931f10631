/*
 * Gathers small window tasks: bringing a window forward, centring it on the available screen area,
 * and black text, set by copying a widget's palette, changing only the named roles and setting the
 * copy back.
 */
#include "app/WindowHelpers.h"

#include "platform/ScreenGeometry.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace WindowHelpers {

void ShowWindow(QWidget* window)
{
    if (!window)
        return;
    // Shown first, then raised above the other windows and asked for the keyboard focus; a null
    // window is skipped.
    window->show();
    window->raise();
    window->activateWindow();
}

void CentreOnScreen(QWidget* window)
{
    // The window's own area is centred: its frame is the window system's.
    QRect area(QPoint(0, 0), window->size());
    area.moveCenter(ScreenGeometry::availableArea().center());
    window->setGeometry(area);
}

void UseBlackOnWhite(QWidget* widget)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    widget->setPalette(p);
}

void UseBlackText(QWidget* widget)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(p);
}

QLabel* NewLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    UseBlackText(label);
    return label;
}

} // namespace WindowHelpers
