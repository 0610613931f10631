#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

// Comparisons that ignore letter case with the results of QString::compare
// and Qt::CaseInsensitive, for the filters' many comparisons of short names.
namespace CaseBlind {

// c in lower case when it is an ASCII capital; otherwise c.
constexpr char16_t LowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Whether a and b are the same text without regard to case. Case folding
// never changes a text's length, so texts of different lengths differ
// without a look at their letters, and ASCII letters are compared as ASCII.
bool Same(QStringView a, QStringView b);
// The same for the text that UTF-8 bytes decode to (TextFileReader::lineText),
// such as a spell record's ClassSpell::StatText; decoded only when it is not
// all ASCII.
bool Same(QByteArrayView utf8, QStringView b);

// The index of the first entry of list that is the same as text without
// regard to case; -1 for none, and for an empty text (as
// StringStuff::FindIndexOfString).
int IndexIn(const QStringList& list, QStringView text);
int IndexIn(const QStringList& list, QByteArrayView utf8);

} // namespace CaseBlind
