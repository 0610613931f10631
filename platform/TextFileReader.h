#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads the plain-text files the program is given (spell lists, preferences,
// layouts). Lines may end in LF, CRLF or a lone CR (the line break of the
// platform these files come from). A UTF-8 byte-order mark is dropped; bytes
// that are not valid UTF-8 are read as Mac Roman.
namespace TextFileReader {

// Fills lines with the file's lines (their terminators removed). A line break
// at the very end of the file does not start another line, and an empty file
// has no lines. Returns false, with a reason in errorText when it is given,
// when the file cannot be opened or read; lines is then left empty.
bool readLines(const QString& path, QStringList& lines, QString* errorText = nullptr);

// The decoding and splitting steps of readLines, on bytes already in memory.
QString decode(const QByteArray& bytes);
QStringList splitLines(const QString& text);

// splitLines(decode(bytes)), decoding line by line so that the whole decoded
// text is never held beside its lines. readLines reads files this way.
QStringList decodeLines(const QByteArray& bytes);

} // namespace TextFileReader
