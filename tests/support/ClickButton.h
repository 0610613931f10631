#pragma once

// Clicking a button as a user does: with the mouse, where the button takes
// the click. A check box or radio button takes it on its indicator, whatever
// the length of its caption; any other button in its middle.

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace orvane_test {

inline QPoint clickPoint(QAbstractButton* button)
{
    QStyle::SubElement indicator;
    if (qobject_cast<QCheckBox*>(button))
        indicator = QStyle::SE_CheckBoxIndicator;
    else if (qobject_cast<QRadioButton*>(button))
        indicator = QStyle::SE_RadioButtonIndicator;
    else
        return button->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(indicator, &option, button).center();
}

inline void clickButton(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, clickPoint(button));
}

// Clicks, in order, the buttons of window with these object names; false
// (after failing the test) when one is missing.
inline bool clickButtons(const QWidget* window, const QStringList& names)
{
    for (const QString& name : names) {
        auto* button = window->findChild<QAbstractButton*>(name);
        if (!button) {
            QTest::qFail(qPrintable("no button " + name), __FILE__, __LINE__);
            return false;
        }
        clickButton(button);
    }
    return true;
}

} // namespace orvane_test
