#pragma once

#include "platform/CaseDict.h"

#include <QString>
#include <QStringList>

class QIODevice;

// The preferences file "Orvane3.txt" in the user's preferences folder: three
// "#" header lines, then one key:value line per preference. The lines
// themselves come from and go to the preferences window; this is only the
// container.
namespace PrefsFile {

// The three header lines that start every file written.
const QStringList& HeaderLines();

// Where the file lives.
QString Location();

// The preferences dictionary of the file's lines: for each line with a colon
// after its first character, the text before the first colon is the key and
// everything after it the value, neither trimmed; a later line replaces the
// value of an earlier one with the same key in any case. Other lines are
// skipped (the header lines are not treated apart).
CaseDict<QString> ParseLines(const QStringList& lines);

enum class ReadResult {
    Absent,     // no file: the dictionary is empty
    Read,       // the file was read
    Unreadable  // a file is there but could not be read: the dictionary is empty
};
ReadResult Read(const QString& path, CaseDict<QString>& prefs);

// The header lines and then prefLines, each followed by a line break.
bool Write(QIODevice& device, const QStringList& prefLines);

// Writes the file at path in one piece: the old file stays whole unless the
// new one was written completely. Creates the folder when it is missing.
bool Save(const QString& path, const QStringList& prefLines);

} // namespace PrefsFile
