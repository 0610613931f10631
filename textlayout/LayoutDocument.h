#pragma once

#include "textlayout/StyleTokens.h"

#include <QString>

#include <functional>

class QTextDocument;

// The text areas' documents as the text layout reads and writes them: text
// with CR line breaks, characters exactly as the document holds them (a
// no-break space stays one), and the program's own writes kept out of the
// undo history. The passes write the text in paragraphs of about
// a thousand characters, with line breaks (U+2028) within them: a document
// keeps a record for each paragraph, and a long layout of short lines
// would otherwise cost it far more than its text. Either break reads back
// as a CR.
namespace LayoutDocument {

// The document's characters, each paragraph or line break a CR.
QString RawText(const QTextDocument& document);

// Appends text to raw as inserting it at the end of a document would leave
// it for RawText to read: every CR, LF, CRLF pair, paragraph or line
// separator (and the frame marks the document keeps for itself) a CR, every
// other character as it is.
void AppendAsRaw(QString& raw, QStringView text);
// The same for a chunk of laid-out text, stretch by stretch: each stretch
// keeps its origin, and a CR that ends one stretch and an LF that begins
// the next make one break, as they would in the chunk's text.
void AppendAsRaw(LaidOutText& raw, const LaidOutText& chunk);

// The plain pass over laidOut, written into the document: the same text as
// document.setPlainText(StyleTokens::RemoveStyledStuff(laidOut)) gives,
// written outside the undo history and without holding the whole result.
void SetPlainPass(QTextDocument& document, const StyleTokens::Source& laidOut);
void SetPlainPass(QTextDocument& document, const QString& laidOut);

// The styled pass over laidOut, written into the document: replaces the
// whole text by laidOut without its tokens, its protected colons turned into
// ":", styled as the pass says: each styled run in its font and size, bold,
// italic and underline switched on where its flags say (never switched
// off), and the text of the other runs in the font "Times" with no size or
// style of its own. Answers the text without its tokens, its protected
// colons kept.
QString SetStyledText(QTextDocument& document, const QString& laidOut);
// The same, with the text without tokens put into withoutTokens (emptied
// first, its room kept).
void SetStyledText(QTextDocument& document, const StyleTokens::Source& laidOut, QString& withoutTokens);

// Runs write(), which writes the document through the functions above,
// with the undo history and the layout switched off, then lays the document
// out anew: a view lays out what it shows at once and the rest in steps
// while the program is idle, rather than after every write.
void WriteInBatch(QTextDocument& document, const std::function<void()>& write);

} // namespace LayoutDocument
