#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

// The program's menu bar: File, Edit and Windows. Every menu and item carries
// its name as objectName; the application binds its handlers to the items by
// those names. The shortcuts work in every window of the program.
class MenuBar1 : public QMenuBar
{
    Q_OBJECT

public:
    explicit MenuBar1(QWidget* parent = nullptr);
    ~MenuBar1() override;

    // The menu item of that name (ignoring case), or nullptr.
    QAction* Item(const QString& name) const;
    // The menu of that name ("FileMenu", "EditMenu", "WindowMenu"), or nullptr.
    QMenu* Menu(const QString& name) const;

signals:
    // Asks for the items' enabled states to be brought up to date; sent
    // before a menu opens.
    void enableMenuItems();

protected:
    // Each builds one menu and appends it to the bar.
    virtual void Untitled0(); // File
    virtual void Untitled1(); // Edit
    virtual void Untitled2(); // Windows

private:
    QMenu* BuildMenu(const char* menuName, const char* caption);
    static void EditFocusedWidget(const QString& itemName);
};
