#pragma once

#include <QString>
#include <QStringList>

// Text helpers shared by the parsers, filters and windows. Positions are
// 1-based and count characters. A character set is passed as a String whose
// characters are its members; membership ignores case, so a set holding "a"
// also holds "A".
namespace StringStuff {

// The part of text before its first character that belongs to stops; all of
// text when none does.
QString FindUntil(const QString& text, const QString& stops);

// text without the run of set characters at its front.
QString StripLeading(const QString& text, const QString& set);

// text without the run of set characters at its end.
QString StripTrailingChars(const QString& text, const QString& set);

// The position of the first character of text that belongs to set; 0 when
// there is none or the set is empty.
int FindIndexOFChars(const QString& text, const QString& set);

// The index of the first element of list equal to text, ignoring case; -1
// when there is none or text is empty.
int FindIndexOfString(const QStringList& list, const QString& text);

} // namespace StringStuff
