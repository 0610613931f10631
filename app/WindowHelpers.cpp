#include "app/WindowHelpers.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace WindowHelpers {

void ShowWindow(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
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
