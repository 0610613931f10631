#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

// Reads the plain-text files the program is given (spell lists, preferences,
// layouts). Lines may end in LF, CRLF or a lone CR (the line break of the
// platform these files come from). A file that begins with a UTF-16
// byte-order mark (FF FE or FE FF) is read as UTF-16 of that byte order;
// any other is read as UTF-8, its byte-order mark dropped, and bytes that are
// not valid UTF-8 are read as Mac Roman.
//
// Only regular files are read (links followed): a named pipe, a socket, a
// device or a folder is refused at once, as a file that cannot be read, and
// so is a file larger than kMaxFileSize.
namespace TextFileReader {

// The largest file read: 1 GiB, eight times a list of 100,000 spells, yet
// small enough that reading one, which takes a few times its size in memory,
// leaves the machine room.
inline constexpr qint64 kMaxFileSize = qint64(1) << 30;

// Opens the file at path for reading into file (which must not be open),
// provided that it is a regular file of at most kMaxFileSize bytes. Opening
// never waits: a named pipe without a writer is refused like any other file
// that is not a regular one. False, with a reason in errorText when it is
// given, when the file is refused or cannot be opened.
bool openRegularFile(QFile& file, const QString& path, QString* errorText = nullptr);

// The reason the readers give when memory runs out while a file is read or
// decoded.
QString notEnoughMemory();

// The whole content of the file at path, opened by openRegularFile and read
// by readAll. False, with a reason in errorText, when it cannot be read.
bool readFile(const QString& path, QByteArray& bytes, QString* errorText = nullptr);

// Fills lines with the file's lines (their terminators removed). A line break
// at the very end of the file does not start another line, and an empty file
// has no lines. Returns false, with a reason in errorText when it is given,
// when the file cannot be opened or read (memory running out included);
// lines is then left empty.
bool readLines(const QString& path, QStringList& lines, QString* errorText = nullptr);

// The UTF-8 byte-order mark.
inline constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// The decoding and splitting steps of readLines, on bytes already in memory.
// In UTF-16 text, a surrogate without its pair and an odd byte at the end
// each read as U+FFFD.
QString decode(const QByteArray& bytes);
QStringList splitLines(const QString& text);

// The same decoding for a file whose text may itself begin with U+FEFF: only
// the file's own byte-order mark is dropped, and a second one is the first
// character of the text.
QString decodeKeepingMark(const QByteArray& bytes);

// splitLines(decode(bytes)), decoding line by line so that the whole decoded
// text is never held beside its lines. readLines reads files this way.
QStringList decodeLines(const QByteArray& bytes);

// The whole content of an open file, in one buffer with room to append one
// more byte without moving it; false, with a reason in errorText when it is
// given, when it cannot be read, when it holds more than kMaxFileSize bytes
// or when there is not memory enough for it. A long file's buffer asks the
// system for large memory pages, which it fills many times faster than small
// ones.
bool readAll(QFile& in, QByteArray& bytes, QString* errorText = nullptr);

// Where a line lies in a buffer: the bytes from begin up to, not including,
// end.
struct LineSpan
{
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The lines that decodeLines reads from text, kept in one buffer instead of
// one String each: text becomes their UTF-8 text (the bytes themselves, not a
// copy, when they are valid UTF-8; UTF-16 and Mac Roman text is converted
// once) and lines tells where each line lies in
// it. lineText turns a line, or any part of one cut at a character, into the
// String that decodeLines gives.
void splitUtf8Lines(QByteArray& text, std::vector<LineSpan>& lines);

// UTF-8 text from a buffer of splitUtf8Lines as a String. Unlike
// QString::fromUtf8 it keeps a byte-order mark at its start as the character
// it is: only the file's own mark is dropped, and splitUtf8Lines did that.
QString lineTextKeepingMark(QByteArrayView utf8);
inline QString lineText(QByteArrayView utf8)
{
    if (utf8.size() >= 3 && utf8[0] == '\xEF' && utf8[1] == '\xBB' && utf8[2] == '\xBF')
        return lineTextKeepingMark(utf8);
    return QString::fromUtf8(utf8);
}

} // namespace TextFileReader
