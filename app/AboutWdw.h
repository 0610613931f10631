#pragma once

#include "platform/AppWindow.h"

#include <QString>

class QLabel;
class QPushButton;

// The About window: the program's name and version, and a button that opens
// the maker's home page. At most one exists; it is made on first use and
// destroyed when the user closes it.
//
// Controls, found by objectName: "ImageWell1" (an empty picture area),
// "Label1" (name and version), "HomeBtn" ("Home Site").
class AboutWdw : public AppWindow
{
    Q_OBJECT

public:
    // The About window that is open, or a new one, shown at once.
    static AboutWdw* Get();

    // The address that "Home Site" opens.
    static QString HomeSiteAddress();

    QLabel* ImageWell1() const { return m_imageWell1; }
    QLabel* Label1() const { return m_label1; }
    QPushButton* HomeBtn() const { return m_homeBtn; }

    void HomeBtn_Action();

private:
    explicit AboutWdw(QWidget* parent = nullptr);
    void _CreateControls0();

    QLabel* m_imageWell1 = nullptr;
    QLabel* m_label1 = nullptr;
    QPushButton* m_homeBtn = nullptr;
};
