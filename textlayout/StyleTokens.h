#pragma once

#include "textlayout/LaidOutText.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// The style tokens of laid-out text: ":B:", ":/B:", ":I:", ":/I:", ":U:",
// ":/U:", ":sz=N:" and ":font=name:" (token words in any case). Tokens are
// made of the template's own text only: a colon or "¿" that a spell's value
// put in opens and closes nothing, and a spell's text comes out exactly as
// written. In the styled pass a token runs from one colon of the template
// to its next one in the same spell's block; the colon that closes a token
// never opens another, and the protected colon is no colon. A colon that
// no later colon of its block follows stays, with the rest of its block, as
// text without a style of its own, and the scan goes on with the next
// block. The plain pass takes the tokens its own way (see
// RemoveStyledStuff).
namespace StyleTokens {

// The style flags of a character.
enum Flag : quint8 { Bold = 1, Underline = 2, Italic = 4 };

// A run of characters of one style.
struct StyleRun
{
    qsizetype start = 0;
    qsizetype length = 0;
    quint8 flags = 0;
    int size = 12;
    QString font;
    // False for text from a colon that no later colon of its block follows
    // to the end of the block: it has no style of its own, and flags, size
    // and font mean nothing.
    bool styled = true;

    bool operator==(const StyleRun&) const = default;
};

// Laid-out text handed over chunk by chunk, as a run makes it:
// source(feed) calls feed with each chunk in order. The passes find in it
// exactly what they find in the chunks joined, a token that spans chunks
// included.
using Feed = std::function<void(const LaidOutText& chunk)>;
using Source = std::function<void(const Feed& feed)>;

// What the styled pass makes of laid-out text.
struct Styled
{
    // The text without its tokens; protected colons are still in it.
    QString text;
    // The styles of text, as runs of equal style in text order, covering it
    // without gaps.
    QList<StyleRun> runs;
    // Where a "¿" of a spell's own text stands in text, in order: it stays
    // as it is, while every other "¿" is a protected colon.
    QList<qsizetype> spellMarks;
};

// The styled pass over laid-out text: every token is removed; the style
// tokens set the style of the characters after them, starting from plain
// 12-point "Helvetica". Any other token has no effect. A plain string is
// taken as the template's own text, all of it one block.
Styled ParseStyledStuff2(const QString& laidOut);
Styled ParseStyledStuff2(const LaidOutText& laidOut);

// The same pass for a text too long to keep a list of all its runs, or
// one given chunk by chunk: appends the text without its tokens to text
// (empty at the start) and the places of its spell's "¿" to spellMarks, and
// hands each run to runDone, in text order, as soon as the next one starts
// (or the text ends).
void ParseStyledStuff2(const Source& laidOut, QString& text, QList<qsizetype>& spellMarks,
                       const std::function<void(const StyleRun&)>& runDone);

// The plain pass, one scan from left to right that ordinary colons cannot
// derail: at a colon that begins a switch token (":B:", ":/B:", ":I:",
// ":/I:", ":U:", ":/U:", any case) the token is removed; at a colon that
// begins ":sz=" or ":font=" (any case) the text up to and including the
// next colon or protected colon is removed, and when none follows, that
// text stays as it is. Every other character stays, colons included, and
// every protected colon becomes ":". Nothing removed is scanned again, and
// no colon serves two tokens. Only the template's text makes tokens and
// protected colons; a spell's text stays as it is unless a size or font run
// takes it.
QString RemoveStyledStuff(const QString& laidOut);
QString RemoveStyledStuff(const LaidOutText& laidOut);

// The same pass for a text too long to hold twice, or one given chunk by
// chunk: hands the text it keeps to keep, a piece at a time, in order, with
// where each piece comes from; the protected colons are still in the
// template's pieces.
using Keep = std::function<void(QStringView piece, LaidOutText::Origin origin)>;
void RemoveStyledStuff(const Source& laidOut, const Keep& keep);

// laidOut as a source of one chunk; laidOut must outlive the source.
Source Whole(const LaidOutText& laidOut);

// text with every protected colon turned into ":".
QString RestoreColons(QString text);
// The same for the protected colons of text from index from on.
void RestoreColons(QString& text, qsizetype from);

// The finished text of a styled pass: its text with every protected colon
// turned into ":", and each spell's "¿" kept.
QString FinishedText(const Styled& styled);

// The size a ":sz=" token sets, given the text between "=" and the closing
// colon: the number its leading digits make (none make 0; a fraction is
// dropped; too many digits saturate) when it lies in 9..48, else 12.
int TokenSize(QStringView afterEquals);

} // namespace StyleTokens

Q_DECLARE_TYPEINFO(StyleTokens::StyleRun, Q_RELOCATABLE_TYPE);
