#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a document as RTF: its text with, for every character, the font,
// size, bold, italic and underline it holds. Characters without a font or
// size of their own take the document's default font. Every paragraph or
// line break becomes "\par"; everything outside ASCII is written as
// "\uN" with "?" as the fallback, so the RTF itself is plain ASCII.
namespace RtfWriter {

QByteArray FromDocument(const QTextDocument& document);

} // namespace RtfWriter
