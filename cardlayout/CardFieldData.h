#pragma once

#include <QColor>
#include <QString>

// What the card design stores of one card field: where it stands on the
// designer, how big it is, whether the card shows it, how its text is styled,
// and, for the four free-text fields, the text that the card prints. The card
// layout file writes and reads exactly this, and card rendering draws from it.
//
// Positions are in the designer window's coordinates, as the card layout file
// keeps them: the card's top-left corner stands at (CardGeometry::kCanvasLeft,
// CardGeometry::kCanvasTop) = (20, 14), so a field's place on the card is
// (left - 20, top - 14). Sizes are in points.
//
// A CCField holds one of these and keeps it within CardGeometry's bounds
// (see CardGeometry::Bounded) whenever it is set.
struct CardFieldData
{
    int left = 0;
    int top = 0;
    int width = 50;
    int height = 16;

    // Whether the card shows the field (its check box is ticked, or a loaded
    // layout says so); a hidden field is neither drawn nor printed.
    bool visible = false;

    // The font name, as chosen or as loaded: it need not be installed.
    QString font = QStringLiteral("Helvetica");
    // The text size in points; a loaded layout may give a fraction (10.5).
    double textSize = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Only a loaded layout sets it; card text is printed in black whatever it is.
    QColor textColor = QColor(0, 0, 0);

    // Free-text fields only (keys "0" to "3"): the text the card prints,
    // never holding a line break. Empty for the spell fields.
    QString freeText;

    bool operator==(const CardFieldData&) const = default;
};
