#pragma once

#include "cardlayout/CardDesign.h"

#include <QString>
#include <QStringList>

class ClassSpell;
class QPainter;

namespace CCPrinting {
struct Grid;
}

// Drawing spell cards: the text each card field shows for a spell, and one
// card drawn into a slot of a grid of cards, in points, on any painter (the
// preview canvas, a printer's page). The card fields come from a design;
// the field's text style sets the font, and card text is always black.
namespace CCCard {

// The field keys a card draws, in drawing order: every key but
// "short desc", which has nothing to show. A later field draws over an
// earlier one.
const QStringList& DrawOrder();

// The text the field of key shows on the card of spell: the spell's own
// data, or for the free-text fields "0" to "3" the free text the design
// holds for them. Empty for any other key.
QString TextFor(const QString& key, const ClassSpell& spell, const CardDesign& design);

// Draws text for field on the card whose top-left corner is (x0, y0): the
// first line's baseline at the field's bottom-left corner on that card,
// wrapped at the field's width (between words where it can), further lines
// below, down to the last line that starts above the card's bottom edge
// (CardTextLayout); nothing is clipped. The cost follows what the card
// shows, not the length of the text. A hidden field draws nothing and leaves the painter
// as it was.
void PrintFieldAt(QPainter& g, int x0, int y0, const QString& text, const CardFieldData& field);

// Draws the card of spell into slot of the grid: every field of the design
// in drawing order, then the card's black frame. Nothing at all when there
// is no spell or the slot has no place in the grid.
void PrintSpell(QPainter& g, const CCPrinting::Grid& grid, int slot, const ClassSpell* spell,
                const CardDesign& design);

} // namespace CCCard
