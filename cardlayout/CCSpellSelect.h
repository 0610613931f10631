#pragma once

#include "platform/AppWindow.h"

#include <QStringList>

class CCSpellTicks;
class FilterWdw;
class QComboBox;
class QPushButton;
class QTableView;

// The card spell chooser "CC Spell Select": a floating window that lists
// every spell name with a tick box, all ticked at first. "Filter" ticks
// anew exactly the spells of the class chosen in the pop-up that pass the
// filter window; single rows can be ticked by hand. The card designer owns
// the one chooser and prints one card per ticked name.
//
// The list and the pop-up are filled once, when the window is made: spells
// and classes loaded later add no rows.
class CCSpellSelect : public AppWindow
{
    Q_OBJECT

public:
    static constexpr int kWidth = 411;
    static constexpr int kHeight = 549;
    static constexpr int kMinimumHeight = 400;

    // fw: the filter window that "Filter" asks; without one every spell
    // passes and no class is set anywhere. Made hidden.
    explicit CCSpellSelect(FilterWdw* fw, QWidget* parent = nullptr);
    ~CCSpellSelect() override;

    // The controls.
    QTableView* SpellList() const { return m_spellList; }
    QPushButton* ApplyFilterBtn() const { return m_applyFilterBtn; }
    QComboBox* ClassPop() const { return m_classPop; }
    // The rows of SpellList.
    CCSpellTicks* Ticks() const { return m_ticks; }

    // "Filter": ticks every row anew for the chosen class and the filter
    // window, which gets its own class back afterwards.
    void ApplyFilterBtn_Action();

    // Hides the window unless the application is quitting.
    bool Event_CancelClose(bool appQuitting) override;

    // The names of the ticked rows in row order, in a new list.
    QStringList FilteredSpells() const;

protected:
    // Fills the list with every spell name and the pop-up with the classes.
    void Event_Open();

private:
    void CreateControls();

    FilterWdw* m_fw;
    CCSpellTicks* m_ticks;
    QTableView* m_spellList = nullptr;
    QPushButton* m_applyFilterBtn = nullptr;
    QComboBox* m_classPop = nullptr;
};
