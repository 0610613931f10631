#pragma once

#include <QStringView>

// Reads numbers out of text the same way on every machine, whatever the
// user's locale.
namespace NumberReader {

// The decimal whole number at the very start of text: an optional sign, then
// digits. A comma between two digits is a digit-group separator and is
// skipped ("1,000" is 1000). Reading stops at the first other character
// ("3(see text)" is 3, "2.5" is 2). The result saturates at the limits of a
// 32-bit int instead of overflowing; text that does not begin with a number
// gives 0.
int leadingInt(QStringView text);

} // namespace NumberReader
