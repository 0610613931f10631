#pragma once

#include "cardlayout/CardDesign.h"

#include <QString>
#include <QStringList>

// The card layout file: the stored form of a card design. Twenty lines, one
// per card field in a fixed order of field keys, each ended by CR:
//
//   name:fontSize=9;font=Helvetica;bold;colour=0;top=14;left=20;width=50;height=16;visible;
//   0:fontSize=9;font=Helvetica;colour=255;top=44;left=20;width=50;height=16;generic=Lore;
//
// After the key and ":" come ";"-terminated parts: settings (name=value)
// and flags (bold, italic, underline, visible). The four free-text fields
// "0" to "3" add their text as "generic=". Positions are in the designer
// window's coordinates (the card's corner is left 20, top 14); the colour is
// red + 256 x green + 65536 x blue. Values are not quoted, so a ";" cannot be
// part of one: the writer ends a font name or a free text before its first
// ";" (or line break), where the reader ends it anyway, so that nothing of a
// value ever reads as a setting of its line. The free-text editor takes no
// ";" (FreeTextValidator).
//
namespace CCLayoutFile {

// The twenty field keys in the order of the file's lines.
const QStringList& FileOrder();

// The free-text slot (0 to 3) of a free-text field key "0" to "3"; -1 for
// every other key.
int FreeTextSlot(const QString& key);

// The line of a field (without the line break), up to its "visible" flag;
// the font name is written up to its first ";", CR or LF. Throws ParamEx for
// an empty key.
QString SaveStringForCCField(const QString& key, const CardFieldData& field);
// The same line followed by "generic=", the free text up to its first ";",
// CR or LF, and ";".
QString SaveStringForGeneric(const QString& key, const CardFieldData& field, const QString& text);

// Every line of the file for a design, in file order. A key that the design
// lacks is written with a field's starting data.
QStringList SaveLines(const CardDesign& design);

// Writes the lines to path in one piece, each followed by CR: the old file
// is replaced only when every byte was written. False on any failure, with
// the reason in errorText when it is given.
bool Write(const QString& path, const QStringList& lines, QString* errorText = nullptr);

// Applies one line to the field of its key in design. A line that is empty,
// holds no ":" or names no field of the design changes nothing. The line's
// flags set the field's four flags (a flag that is absent is off); its
// settings are applied in order, a later one winning. Numbers are read from
// the start of a value (a sign, digits, a fraction; 0 when there is none),
// saturate instead of overflowing, and are kept within bounds: positions
// and sizes within CardGeometry's limits (sizes never negative), the font
// size within CardFont's drawn range, the colour number within 32 bits.
void ParseCCLine(const QString& line, CardDesign& design);

// The number at the start of a value, as ParseCCLine reads it: an optional
// sign, digits and an optional fraction (".5" is a half); 0 when the value
// does not begin with one. Saturates at +-1e300 instead of overflowing.
double LeadingNumber(QStringView value);

} // namespace CCLayoutFile
