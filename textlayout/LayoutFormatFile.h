#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The layout format file: the template, the divider tag ":DIVIDER:" and the
// divider, back to back, in UTF-8 with nothing added.
namespace LayoutFormatFile {

inline constexpr QLatin1StringView kDividerTag(":DIVIDER:");

struct Parts
{
    QString tmpl;
    QString divider;
};

// The file's text.
QString Join(const Parts& parts);

// Splits a file's text at its first divider tag (any case): the text before
// it is the template, everything after it the divider. Text without the tag
// is all template, with an empty divider.
Parts Split(const QString& text);

// Writes the file's bytes; false unless every byte reached the device.
// When the text begins with U+FEFF, a byte-order mark goes before it, so
// that Read gives it back.
bool Write(QIODevice& device, const Parts& parts);

// Reads the file at path as the platform's reader reads a file (one
// byte-order mark is dropped, a second one is text; UTF-16 text is read by
// its mark, text that is not UTF-8 as Mac Roman) and splits it. False, with
// parts untouched, when it cannot be read, a pipe, a device or a file too
// large to read included.
bool Read(const QString& path, Parts& parts, QString* errorText = nullptr);

} // namespace LayoutFormatFile
