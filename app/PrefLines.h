#pragma once

#include <QColor>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The preference lines of the preferences window: the nine school colour
// lines ("abjColor:128 128 255") and the automatic-load line
// ("autoload:/path/a.txt;/path/b.txt"). The preferences file holds them
// after its header lines; the application object reads and writes the file,
// these functions make and read the lines.
namespace PrefLines {

inline constexpr int kSchoolCount = 9;
using SchoolColourArray = std::array<QColor, kSchoolCount>;

// The key of a school's colour line as it is written ("abjColor" for school
// index 0 ... "unvColor" for 8); "" for any other index. Keys are looked up
// without regard to case.
QString ColourKey(int schoolIndex);

// The key of the automatic-load line: "autoload".
QString AutoLoadKey();

// A colour as its preference text: red, green and blue in decimal, one blank
// between them ("128 128 255").
QString ColourText(const QColor& colour);

// Reads the value of a colour line. Leading blanks and tabs are dropped, the
// rest is cut at every single blank, and the first three pieces give red,
// green and blue: the number each piece begins with (0 when it begins with
// none), clamped to 0..255. Fewer than three pieces give white.
QColor ColorFromLine(const QString& value);

// Whether path can name a file of the automatic-load list: a native absolute
// path of an existing regular file (not a folder, device or pipe, and not one
// of the program's built-in resources).
bool IsAutoLoadFile(const QString& path);

// Whether path can be written back as part of the one automatic-load line:
// it holds no ";" (the separator) and no line break.
bool FitsAutoLoadLine(const QString& path);

// The pieces of an automatic-load value (cut at every ";") that name
// automatic-load files, in order, unchanged; duplicates are kept.
QStringList AutoLoadPieces(const QString& value);

// A file handle for each path that names an automatic-load file, in order.
QList<QFileInfo> AutoLoadFiles(const QStringList& paths);

// The preference lines for the given school colours (school index order) and
// automatic-load paths: the nine colour lines, then "autoload:" with the
// paths joined by ";" when at least one path fits on that line. Paths that do
// not fit are left out.
QStringList PrefArray(const SchoolColourArray& colours, const QStringList& autoLoadPaths);

} // namespace PrefLines
