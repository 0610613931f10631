/*
 * Locates, reads and writes the preferences file as plain text lines. Read fills a
 * case-insensitive dictionary through ParseLines and reports whether the file was missing,
 * unreadable or read. Save creates the folder, then passes SafeFileWriter a writer that puts
 * HeaderLines before the caller's lines.
 */
#include "app/PrefsFile.h"

#include "platform/SafeFileWriter.h"
#include "platform/StandardFolders.h"
#include "platform/TextFileReader.h"

#include <QDir>
#include <QFileInfo>

#include <new>

namespace PrefsFile {

const QStringList& HeaderLines()
{
    static const QStringList lines{
        QStringLiteral("#Orvane v3 prefs file"),
        QStringLiteral("#Format - <key>:<value>"),
        QStringLiteral("#May eventually be converted to XML"),
    };
    return lines;
}

QString Location()
{
    return QDir(StandardFolders::preferences()).filePath(QStringLiteral("Orvane3.txt"));
}

CaseDict<QString> ParseLines(const QStringList& lines)
{
    CaseDict<QString> prefs;
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(u':');
        // colon > 0 skips lines with no colon (index -1) and lines that begin with one (index 0),
        // whose key would be empty.
        if (colon > 0)
            prefs.insert(line.left(colon), line.mid(colon + 1));
    }
    return prefs;
}

ReadResult Read(const QString& path, CaseDict<QString>& prefs)
{
    // Cleared first, so every failing return leaves the dictionary empty.
    prefs.clear();
    if (!QFileInfo::exists(path))
        return ReadResult::Absent;
    // A pipe, a socket or a device at that name is there but cannot be read.
    QStringList lines;
    if (!TextFileReader::readLines(path, lines))
        return ReadResult::Unreadable;
    // Running out of memory while building the dictionary counts as unreadable instead of
    // propagating.
    try {
        prefs = ParseLines(lines);
    } catch (const std::bad_alloc&) {
        prefs.clear();
        return ReadResult::Unreadable;
    }
    return ReadResult::Read;
}

bool Write(QIODevice& device, const QStringList& prefLines)
{
    return SafeFileWriter::writeLines(device, HeaderLines() + prefLines);
}

bool Save(const QString& path, const QStringList& prefLines)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return false;
    return SafeFileWriter::save(path, [&](QIODevice& device) { return Write(device, prefLines); });
}

} // namespace PrefsFile
