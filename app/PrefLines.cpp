/*
 * Turns the school colours and the automatic-load paths into key:value preference lines, and reads
 * such values back. PrefArray builds the lines from ColourKey, ColourText, AutoLoadKey and the
 * FitsAutoLoadLine filter. On reading, ColorFromLine parses a colour value, and AutoLoadPieces and
 * AutoLoadFiles keep only the paths that IsAutoLoadFile accepts. The static_assert ties this
 * namespace's school count to the spell model's, so loops by school index cover the same schools
 * on both sides.
 */
#include "app/PrefLines.h"

#include "platform/NumberReader.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/StringStuff.h"

#include <algorithm>

static_assert(PrefLines::kSchoolCount == SpellListModule::kSchoolCount);

namespace PrefLines {

QString ColourKey(int schoolIndex)
{
    const QString shortForm = SpellListModule::ShortFormForSchool(SpellListModule::SchoolForIndex(schoolIndex));
    // An index the model maps to no school gives an empty short form; the key is then empty rather
    // than a bare "Color".
    if (shortForm.isEmpty())
        return QString();
    return shortForm + QStringLiteral("Color");
}

QString AutoLoadKey()
{
    return QStringLiteral("autoload");
}

QString ColourText(const QColor& colour)
{
    return QStringLiteral("%1 %2 %3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QColor ColorFromLine(const QString& value)
{
    // Single-blank splitting keeps empty pieces: "1  2 3" gives "1", "", "2", "3", so green reads
    // as 0 and blue as 2.
    const QStringList pieces = StringStuff::StripLeading(value, QStringLiteral(" \t")).split(QLatin1Char(' '));
    if (pieces.size() < 3)
        return QColor(255, 255, 255);
    int rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(NumberReader::leadingInt(pieces[i]), 0, 255);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

bool IsAutoLoadFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A native path only: Qt's resource paths (":/...") look absolute too.
    // isFile() is false for folders, devices, pipes and sockets.
    return info.isNativePath() && info.isAbsolute() && info.isFile();
}

bool FitsAutoLoadLine(const QString& path)
{
    return !path.contains(QLatin1Char(';')) && !path.contains(QLatin1Char('\n'))
        && !path.contains(QLatin1Char('\r'));
}

QStringList AutoLoadPieces(const QString& value)
{
    QStringList paths;
    for (const QString& piece : value.split(QLatin1Char(';'))) {
        if (IsAutoLoadFile(piece))
            paths.append(piece);
    }
    return paths;
}

QList<QFileInfo> AutoLoadFiles(const QStringList& paths)
{
    QList<QFileInfo> files;
    // Each path is checked against the file system at call time, so a file removed since it was
    // listed is left out.
    for (const QString& path : paths) {
        if (IsAutoLoadFile(path))
            files.append(QFileInfo(path));
    }
    return files;
}

QStringList PrefArray(const SchoolColourArray& colours, const QStringList& autoLoadPaths)
{
    QStringList lines;
    lines.reserve(kSchoolCount + 1);
    for (int i = 0; i < kSchoolCount; ++i)
        lines.append(ColourKey(i) + QLatin1Char(':') + ColourText(colours[size_t(i)]));

    QStringList storable;
    // A ";" or a line break would split or end the one line, so such paths are dropped rather than
    // escaped.
    for (const QString& path : autoLoadPaths) {
        if (FitsAutoLoadLine(path))
            storable.append(path);
    }
    // With no storable path, no autoload line is written, and a later LoadPrefs finds no entry and
    // skips the auto-load step.
    if (!storable.isEmpty())
        lines.append(AutoLoadKey() + QLatin1Char(':') + storable.join(QLatin1Char(';')));
    return lines;
}

} // namespace PrefLines
