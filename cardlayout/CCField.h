#pragma once

#include "cardlayout/CardFieldData.h"

#include <QColor>
#include <QLineEdit>

class CCLayoutWdw;

// A card field: a single-line text field on the card designer's design
// canvas that stands for one item a card can show. It holds its stored data
// (CardFieldData) and shows it: its place, size, visibility, font and text
// colour follow the data at once.
//
// The user cannot type into it or give it the focus, but a press on it
// reaches Event_MouseDown, which selects it in its designer.
class CCField : public QLineEdit
{
    Q_OBJECT

public:
    static const QColor kNormalBackground;   // #E6E6E6
    static const QColor kSelectedBackground; // #FFCC66

    // A new field on the design canvas (parent), with the template's design:
    // 80 x 12, "System" 9, black text on #E6E6E6, no border, hidden.
    explicit CCField(int index, QWidget* parent);

    // Its index in the designer's array of card fields: 0 for the template
    // "Base Field", 1 to 20 for the card fields in the order they were made.
    int Index() const { return m_index; }

    // The designer that owns the field; none for the template.
    CCLayoutWdw* CCWindow = nullptr;

    const CardFieldData& Data() const { return m_data; }
    // Takes data (brought within CardGeometry's bounds) and shows it.
    void SetData(const CardFieldData& data);

    // The text the field shows on the designer, from its start. A spell field
    // shows its placeholder ("<name>"); a free-text field the free text it was
    // given when last selected or typed into.
    void SetShownText(const QString& text);

    // The cue text, the grey hint shown while the text is empty: "Base Field"
    // for a spell field, "1" to "4" for a free-text field.
    void SetCueText(const QString& cue) { setPlaceholderText(cue); }
    QString CueText() const { return placeholderText(); }

    // The slot of a free-text field in the designer's free texts: the number
    // its cue text begins with, minus one (0 to 3); -1 for a spell field.
    int FreeTextSlot() const;

    QColor Background() const { return m_background; }
    void SetBackground(const QColor& colour);

    // The press handler: selects the field in its designer and highlights
    // it. Answers false, as a press on a text field goes on to the platform.
    virtual bool Event_MouseDown(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ApplyData();
    void ApplyColours();

    int m_index;
    CardFieldData m_data;
    QColor m_background = kNormalBackground;
};
