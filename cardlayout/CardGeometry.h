#pragma once

#include "cardlayout/CardFieldData.h"

#include <QPoint>
#include <QSize>

// The card's measures and the limits that moving and resizing a card field
// keep to.
namespace CardGeometry {

// A card is 244 x 151 points. The design canvas shows it at full size with
// its top-left corner at (20, 14) of the designer window.
constexpr int kCardWidth = 244;
constexpr int kCardHeight = 151;
constexpr int kCanvasLeft = 20;
constexpr int kCanvasTop = 14;

// Moving keeps a field's top-left corner on the card and at least this far
// inside its right and bottom edges, so that a piece of the field stays
// there to be clicked.
constexpr int kMinInsideRight = 20;
constexpr int kMinInsideBottom = 10;
// Resizing keeps a field at least this big, and no wider or taller than the card.
constexpr int kMinFieldWidth = 20;
constexpr int kMinFieldHeight = 10;

// Bounds that every field keeps whatever a layout file says, so that no move,
// resize or drawing can overflow: left and top (window coordinates) within
// -kCoordLimit to kCoordLimit, width and height within 0 to kCoordLimit.
// Ten thousand points is far beyond any card or page.
constexpr int kCoordLimit = 10000;

// The field's top-left corner, in canvas coordinates, after a step of
// (dx, dy) from corner on a canvas of the given size: x within 0 to
// width - 20, y within 0 to height - 10.
QPoint ShiftedCorner(QPoint corner, int dx, int dy, QSize canvas);

// The field's size after a step of (dw, dh): width within 20 to the canvas
// width, height within 10 to the canvas height.
QSize ResizedSize(QSize size, int dw, int dh, QSize canvas);

// The data with its position and size brought within the bounds above.
CardFieldData Bounded(CardFieldData data);

} // namespace CardGeometry
