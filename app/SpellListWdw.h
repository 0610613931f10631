#pragma once

#include "platform/AppWindow.h"

class InfoWindow;
class MenuBar1;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class QTableView;
class SpellListModel;

// The main window: one row per spell with one column per statistic, painted
// in the colour of the spell's school, and below it the class pop-up, the
// name filter, "Use Filters", the count of listed rows and two buttons.
class SpellListWdw : public AppWindow
{
    Q_OBJECT

public:
    // menuBar: the application's menu bar, which becomes this window's.
    explicit SpellListWdw(MenuBar1* menuBar, QWidget* parent = nullptr);
    ~SpellListWdw() override;

    // Rebuilds the whole list from the spell table, the class pop-up, the
    // name field and (with "Use Filters" ticked) the filter window.
    void Reload();
    // Refills the class pop-up from the class registry; chooses no row.
    void FillClassPopup();
    // Repaints the rows, which take their schools' colours as they stand
    // now; the listed rows stay as they are.
    void RepaintRows();

    // The controls.
    QTableView* SpellListTable() const { return m_table; }
    QComboBox* ClassPopup() const { return m_classPopup; }
    QPushButton* RefreshBtn() const { return m_refreshBtn; }
    QPushButton* PushButton1() const { return m_infoBtn; }
    QCheckBox* UseFilterCheck() const { return m_useFilterCheck; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QLabel* spellCountLabel() const { return m_countLabel; }
    MenuBar1* MenuBar() const { return m_menuBar; }
    InfoWindow* infoWdw() const { return m_infoWdw; }
    const SpellListModel* Model() const { return m_model; }

    // Control events. x and y are in the table's viewport coordinates.
    bool SpellListTable_ConstructContextualMenu(QMenu* base, int x, int y);
    bool SpellListTable_ContextualMenuAction(QAction* item);
    bool SpellListTable_CellBackgroundPaint(QPainter& g, const QRect& cell, int row, int column);
    void SpellListTable_Change();
    void ClassPopup_Change();
    void RefreshBtn_Action();
    void PushButton1_Action();

    // The window is never closed while the program runs: a close request
    // asks the application to quit instead.
    bool Event_CancelClose(bool appQuitting) override;

signals:
    void quitRequested();

protected:
    void Event_Open();
    // Refills the Descriptors column in the form showDescAsFlags selects.
    void ReloadDesc();

    // The Descriptors column shows the descriptor flag string, not the names.
    bool showDescAsFlags = false;

private:
    void BuildControls();
    void ShowContextMenu(const QPoint& viewportPos, const QPoint& globalPos);

    MenuBar1* m_menuBar;
    SpellListModel* m_model;
    InfoWindow* m_infoWdw = nullptr;
    QTableView* m_table = nullptr;
    QComboBox* m_classPopup = nullptr;
    QPushButton* m_refreshBtn = nullptr;
    QPushButton* m_infoBtn = nullptr;
    QCheckBox* m_useFilterCheck = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_countLabel = nullptr;
};
