#pragma once

#include "app/PrefLines.h"
#include "platform/AppWindow.h"
#include "platform/CaseDict.h"

#include <QColor>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;
class QPainter;
class QPushButton;
class QTabWidget;
class SchoolColourSwatch;

// The preferences window: the colour of each of the nine schools and the
// list of spell list files that are loaded at every start. One instance
// lives for the whole run; closing it only hides it. Every change is applied
// when it is made: a swatch's colour at once (in the window and in the spell
// model's colour table, and the main list repaints its rows), the
// automatic-load list at the next start.
//
// Controls, found by objectName:
//   "PrefsTab"                      the tab panel, tabs "Colours" and "Spells"
//   "schoolColour0".."schoolColour8" the swatches (SchoolColourSwatch, whose
//                                   index property is the school index)
//   "Label1".."Label9"              the school names beside the swatches
//   "AutoLoadList", "Label10", "PickBtn", "RemoveBtn"  on the "Spells" tab
// The controls are laid out in window coordinates; those of a tab show only
// while that tab is selected.
class PrefsWdw : public AppWindow
{
    Q_OBJECT

public:
    // Builds the window hidden, then SetColours(colours).
    explicit PrefsWdw(const CaseDict<QColor>* colours = nullptr, QWidget* parent = nullptr);

    // The grey ramp (31 * i for school i), then the colours that colours
    // holds under "abjuration" ... "universal", stopping at the first school
    // it lacks. Changes the window's colours only.
    void SetColours(const CaseDict<QColor>* colours);
    // Sets a school's colour (short or long form, any case) here and in the
    // spell model; ignores a name that is no school.
    void SetColour(const QString& school, const QColor& colour);
    // The window's colour of a school; white for a name that is no school.
    QColor ColourForSchool(const QString& school) const;

    // Applies the preferences read from the file: every colour line present,
    // then, when there is an "autoload" entry, its files that exist are
    // listed, SpellListModule::AutoLoads() runs and autoLoadsApplied() is
    // emitted.
    void LoadPrefs(const CaseDict<QString>& prefs);
    // The listed files that exist now (regular files only), in list order.
    QList<QFileInfo> GetAutoLoadItems() const;
    // The preference lines to write at quit.
    QStringList GetPrefArray() const;

    // Hides the window and cancels the close unless the application quits.
    bool Event_CancelClose(bool appQuitting) override;

    // The colours shown by the swatches, in school index order.
    const PrefLines::SchoolColourArray& schoolColours() const { return m_schoolColours; }
    // The automatic-load paths, one per row of AutoLoadList, in row order.
    const QStringList& autoLoadPaths() const { return m_autoLoadPaths; }

    // Control accessors.
    QTabWidget* PrefsTab() const { return m_prefsTab; }
    SchoolColourSwatch* schoolColour(int index) const;
    QListWidget* AutoLoadList() const { return m_autoLoadList; }
    QPushButton* PickBtn() const { return m_pickBtn; }
    QPushButton* RemoveBtn() const { return m_removeBtn; }

    // Control event handlers.
    void schoolColour_Paint(SchoolColourSwatch& swatch, QPainter& g);
    // Lets the user pick the swatch's colour; returns false (the click is
    // not tracked further).
    bool schoolColour_MouseDown(SchoolColourSwatch& swatch, int x, int y);
    void AutoLoadList_Change();
    void PickBtn_Action();
    void RemoveBtn_Action();

signals:
    // Emitted by LoadPrefs after it ran SpellListModule::AutoLoads(): the
    // application rebuilds the main list then.
    void autoLoadsApplied();
    // Emitted whenever a school's colour changes in both stores (a swatch
    // click, SetColour): the main list repaints its rows then.
    void schoolColourChanged(int schoolIndex);

private:
    void _CreateControls0();
    void ShowPageControls(int page);
    void StoreColour(int schoolIndex, const QColor& colour);
    void ParseColLine(const CaseDict<QString>& prefs, const QString& key, const QString& school);
    void ParseAutoLoad(const QString& value);
    void AppendAutoLoadPath(const QString& path);
    int SelectedRow() const;

    PrefLines::SchoolColourArray m_schoolColours;
    QStringList m_autoLoadPaths;

    QTabWidget* m_prefsTab = nullptr;
    QList<SchoolColourSwatch*> m_swatches;
    QListWidget* m_autoLoadList = nullptr;
    QPushButton* m_pickBtn = nullptr;
    QPushButton* m_removeBtn = nullptr;
    QList<QWidget*> m_pageControls[2];
};
