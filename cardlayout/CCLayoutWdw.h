#pragma once

#include "cardlayout/CardDesign.h"
#include "cardlayout/CardFieldData.h"
#include "platform/AppWindow.h"
#include "platform/CaseDict.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CardCanvas;
class CCField;
class CCSpellSelect;
class ClassSpell;
class FilterWdw;
class QCheckBox;
class QComboBox;
class QFileInfo;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

namespace CCPrinting {
struct Grid;
}

// The spell card designer. The user shows, places, sizes and styles twenty
// card fields on a 244 x 151 point card (the design canvas), types the four
// free texts, saves and loads the design, previews it on a sample spell and
// prints one card per chosen spell. It exists once for the whole run, is
// built hidden, and closing it only hides it until the application quits.
//
// The card design lives in the twenty card fields (CCField, each holding a
// CardFieldData), found by key: the sixteen spell fields "name", "CT", "ST",
// "school", "range", "SR", "subschool", "effect", "XP", "descriptor",
// "target", "short desc", "level", "area", "components", "duration", and the
// free-text fields "0" to "3", whose texts are genericText(0) to
// genericText(3).
//
// Controls, found by objectName: "CCCanvas" (the card), "AttrField0" (the
// hidden template) and "AttrField1".."AttrField20" (the card fields, on the
// canvas), the field check boxes "NameCheck" ... "ShortDescCheck",
// "FontSizePop", "Label1", "Label2", "FontPop", "BoldCheck",
// "UnderlineCheck", "ItalicCheck", "PositionLabel", "SizeLabel", "SaveBtn",
// "LoadBtn", "PreviewBtn", "CCPreview", "PrintBtn", "SSelectBtn",
// "GenericCheck0".."GenericCheck3" and "GenericField" (the free-text editor).
class CCLayoutWdw : public AppWindow
{
    Q_OBJECT

public:
    static constexpr int kWidth = 620;
    static constexpr int kHeight = 400;
    static constexpr int kFreeTextCount = 4;

    // The controls, in the order they are made (CCLayoutWdw.cpp).
    enum Control : int;

    // Builds the window hidden, centred on the main screen, and opens it
    // (Event_Open). filters is the filter window that the spell chooser asks;
    // it may be nullptr in tests that need no chooser.
    explicit CCLayoutWdw(FilterWdw* filters = nullptr, QWidget* parent = nullptr);
    ~CCLayoutWdw() override;

    // ---- The card design ---------------------------------------------------

    // The twenty field keys in the order the fields are made (index 1 to 20).
    static const QStringList& FieldKeys();

    // The card fields by key (any case); exactly the twenty keys above.
    const CaseDict<CCField*>& CCFields() const { return m_ccFields; }
    // The card field of a key (any case); nullptr for no such key.
    CCField* CCFieldFor(const QString& key) const;

    // The free text of slot 0 to 3 (the field of key "0" to "3"); empty
    // outside that range.
    QString genericText(int slot) const;
    // Sets the free text of a slot; outside 0 to 3 nothing happens. Line
    // breaks become blanks; the text is kept whole, whatever its length. The
    // field shows the new text when it is next selected.
    void SetGenericText(int slot, const QString& text);

    // The printer setup string of the last confirmed Page Setup (see
    // platform/PageSetupString.h); empty until then. Card printing applies it.
    QString pgInfo;

    // The filter window given at construction (nullptr in some tests).
    FilterWdw* filterWindow() const { return m_filters; }

    // ---- Selection and editing ---------------------------------------------

    // The field being edited; nullptr until the user first selects one.
    CCField* selectedCC() const { return m_selectedCC; }
    // Makes field the selected one and shows it in the style controls; the
    // field paints its own highlight (CCField::Event_MouseDown).
    void SelectedCC(CCField* field);

    // Moves the selected field by (dx, dy) points, keeping its top-left
    // corner on the card (CardGeometry::ShiftedCorner).
    void ShiftCC(int dx, int dy);
    // Resizes the selected field by (dw, dh) points within 20 x 10 and the
    // card's size (CardGeometry::ResizedSize).
    void ResizeCC(int dw, int dh);

    // The row of FontPop that holds the font name (any case); -1 for none.
    int FindIndexForFont(const QString& fontName) const;

    // ---- Control accessors -------------------------------------------------

    CardCanvas* CCCanvas() const;
    // Member index of the card field array: 0 the template, 1 to 20 the card
    // fields; nullptr for any other index.
    CCField* AttrField(int index) const;
    QCheckBox* NameCheck() const;
    QCheckBox* SchoolCheck() const;
    QCheckBox* SubSchCheck() const;
    QCheckBox* DescCheck() const;
    QCheckBox* LevelCheck() const;
    QCheckBox* CompCheck() const;
    QCheckBox* CTCheck() const;
    QCheckBox* RgeCheck() const;
    QCheckBox* EffCheck() const;
    QCheckBox* TargetCheck() const;
    QCheckBox* AreaCheck() const;
    QCheckBox* DurationCheck() const;
    QCheckBox* STCheck() const;
    QCheckBox* SRCheck() const;
    QCheckBox* XPCheck() const;
    QCheckBox* ShortDescCheck() const;
    QComboBox* FontSizePop() const;
    QLabel* Label1() const;
    QLabel* Label2() const;
    QComboBox* FontPop() const;
    QCheckBox* BoldCheck() const;
    QCheckBox* UnderlineCheck() const;
    QCheckBox* ItalicCheck() const;
    QLabel* PositionLabel() const;
    QLabel* SizeLabel() const;
    QPushButton* SaveBtn() const;
    QPushButton* LoadBtn() const;
    QPushButton* PreviewBtn() const;
    CardCanvas* CCPreview() const;
    QPushButton* PrintBtn() const;
    QPushButton* SSelectBtn() const;
    // Member 0 to 3 of the free-text check boxes; nullptr for any other index.
    QCheckBox* GenericCheck(int index) const;
    QLineEdit* GenericField() const;

    // ---- Control event handlers --------------------------------------------

    void CCCanvas_Paint(QPainter& g);
    void CCCanvas_MouseUp(int x, int y);
    bool CCCanvas_MouseDown(int x, int y);
    void CCCanvas_MouseDrag(int x, int y);
    void NameCheck_Action();
    void SchoolCheck_Action();
    void SubSchCheck_Action();
    void DescCheck_Action();
    void LevelCheck_Action();
    void CompCheck_Action();
    void CTCheck_Action();
    void RgeCheck_Action();
    void EffCheck_Action();
    void TargetCheck_Action();
    void AreaCheck_Action();
    void DurationCheck_Action();
    void STCheck_Action();
    void SRCheck_Action();
    void XPCheck_Action();
    void FontSizePop_Change();
    void FontPop_Change();
    void BoldCheck_Action();
    void UnderlineCheck_Action();
    void ItalicCheck_Action();
    // The card layout file, preview, printing and the spell chooser
    // (CCLayoutWdwCards.cpp).
    void SaveBtn_Action();
    void LoadBtn_Action();
    void PreviewBtn_Action();
    void CCPreview_Paint(QPainter& g);
    void PrintBtn_Action();
    void SSelectBtn_Action();
    void GenericCheck_Action(int index);
    void GenericField_TextChange();

    // ---- The card layout file, preview and printing (CCLayoutWdwCards.cpp) --

    // The card fields' data by key, as the file saves it and a card draws it.
    CardDesign CurrentDesign() const;
    // Writes the card layout file of the current design; when that fails,
    // an old file stays whole and the user is told.
    void SaveCCLayout(const QFileInfo& file);
    // Applies the lines of a card layout file to the card fields; the check
    // boxes then show which fields are shown, and the position and size
    // labels the selected field's place and size.
    void LoadCCLayout(const QFileInfo& file);
    // Draws the card of spell into slot of grid with the current design.
    void PrintSpell(QPainter& g, const CCPrinting::Grid& grid, int slot,
                    const std::shared_ptr<ClassSpell>& spell) const;
    // Prints one card per spell ticked in the chooser, on pages set up as
    // pgInfo says.
    void PrintCC();

    // ---- Window events -----------------------------------------------------

    // An arrow key moves the selected field by 4 points (1 with Alt/Option);
    // with Shift it resizes the field instead. Answers whether the key was
    // used: false with no field selected and for every other key.
    bool Event_KeyDown(int key, Qt::KeyboardModifiers modifiers);

    // Hides the window unless the application is quitting.
    bool Event_CancelClose(bool appQuitting) override;

protected:
    // Fills the font pop-up and makes the twenty card fields.
    void Event_Open();

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QWidget* control(Control id) const;
    QCheckBox* check(Control id) const;
    void FieldCheck_Action(Control id);
    void ShowField(const QString& key, bool shown);
    void SetPosForNewCC(CCField* field);
    void SetFieldInfo(CCField* field);
    // The field's place on the card and its size, in PositionLabel and
    // SizeLabel.
    void ShowPlaceAndSize(const CCField* field);
    // Ticks each field check box and free-text check box whose field is
    // shown, and unticks the others.
    void ShowVisibilityInChecks();
    void ShowFreeTextInEditor(const QString& text);
    void ApplyToSelected(const std::function<void(CardFieldData&)>& change);
    // The card layout file, preview (CCLayoutWdwCards.cpp).
    void ParseCCLine(const QString& line);
    void ApplyDesign(const CardDesign& design);
    void Preview();

    FilterWdw* m_filters = nullptr;
    QList<QWidget*> m_controls;
    QList<CCField*> m_attrFields;
    QList<QCheckBox*> m_genericChecks;
    CaseDict<CCField*> m_ccFields;
    CCField* m_selectedCC = nullptr;
    // The spell chooser, made when the window opens.
    std::unique_ptr<CCSpellSelect> slw;

    // The drag on the design canvas: its last pointer position, in canvas
    // coordinates, and whether one is under way.
    int startX = 0;
    int startY = 0;
    bool fieldDrag = false;
};
