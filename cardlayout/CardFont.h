#pragma once

#include <QFont>

struct CardFieldData;
class QPaintDevice;

// The one place that turns a card field's text style into a font, for the
// design canvas, the preview and printing alike, so all three look the same.
//
// A field's text size is in points, and a card is drawn in points: on screen
// one point is one logical pixel (the card is 244 x 151 logical pixels), in
// print one unit of the painter is 1/72 inch. The font returned has an em of
// textSize units of such a painter on the given device: its point size is
// scaled by 72 / the device's logical DPI, since Qt sizes a font in points
// for the device's DPI.
namespace CardFont {

// The sizes a field is drawn at. The card layout file's reader stores a
// size outside this range as its nearest end (0 or a negative size loads as
// 1, a huge one as 500), and the font size pop-up offers 6 to 24, so a field
// holds a size within the range. DrawnSize keeps any size that a field was
// given otherwise within it as well: the nearest end, or the smallest for a
// size that is not finite.
constexpr double kMinDrawnSize = 1.0;
constexpr double kMaxDrawnSize = 500.0;

// The size the field's text is drawn at, in points.
double DrawnSize(double textSize);

// The field's font (family, size, bold, italic, underline) for a device of
// the given logical vertical DPI.
QFont ForField(const CardFieldData& field, int logicalDpiY);
QFont ForField(const CardFieldData& field, const QPaintDevice& device);

} // namespace CardFont
