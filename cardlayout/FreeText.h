#pragma once

#include <QString>

// The free texts of the four free-text card fields.
namespace FreeText {

// The free-text editor takes at most this many characters when typing; a
// longer text that a layout file gave is kept and shown whole.
constexpr int kMaxTypedLength = 32;

// The character the free-text editor never takes: the card layout file ends
// each value at it (FreeTextValidator).
constexpr QChar kRefused = u';';

// text with every line break (CR, LF, vertical tab, form feed, next line,
// line and paragraph separator) turned into a blank, a run of them into one:
// a free text is one line of the card layout file and must never hold one.
QString WithoutLineBreaks(const QString& text);

} // namespace FreeText
