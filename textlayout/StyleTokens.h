#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// The style tokens of laid-out text: ":B:", ":/B:", ":I:", ":/I:", ":U:",
// ":/U:", ":sz=N:" and ":font=name:" (token words in any case). A token runs
// from one colon to the next; the colon that closes a token never opens
// another, and the protected colon is no colon. A colon that no later colon
// follows ends the scan: it and the text after it are kept as they are.
// That is the styled pass; the plain pass takes the tokens its own way (see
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

    bool operator==(const StyleRun&) const = default;
};

// Laid-out text handed over piece by piece, as a run makes it: source(feed)
// calls feed with each piece in order. The passes find in it exactly what
// they find in the pieces joined, a token that spans pieces included.
using Feed = std::function<void(QStringView piece)>;
using Source = std::function<void(const Feed& feed)>;

// What the styled pass makes of laid-out text.
struct Styled
{
    // The text without its tokens; protected colons are still in it.
    QString text;
    // The styles of text's first styledLength characters, as runs of equal
    // style in text order, covering them without gaps. The characters after
    // them (from a colon that no later colon follows to the end) have none.
    QList<StyleRun> runs;
    qsizetype styledLength = 0;
};

// The styled pass over laid-out text: every token is removed; the style
// tokens set the style of the characters after them, starting from plain
// 12-point "Helvetica". Any other token has no effect.
Styled ParseStyledStuff2(const QString& laidOut);

// The same pass for a text too long to keep a list of all its runs, or
// one given piece by piece: appends the text without its tokens to text
// (empty at the start), hands each run to runDone, in text order, as soon as
// the next one starts (or the text ends), and answers the styled length.
qsizetype ParseStyledStuff2(const Source& laidOut, QString& text, const std::function<void(const StyleRun&)>& runDone);

// The plain pass, one scan from left to right that ordinary colons cannot
// derail: at a colon that begins a switch token (":B:", ":/B:", ":I:",
// ":/I:", ":U:", ":/U:", any case) the token is removed; at a colon that
// begins ":sz=" or ":font=" (any case) the text up to and including the
// next colon or protected colon is removed, and when none follows, that
// text stays as it is. Every other character stays, colons included, and
// every protected colon becomes ":". Nothing removed is scanned again, and
// no colon serves two tokens.
QString RemoveStyledStuff(const QString& laidOut);

// The same pass for a text too long to hold twice, or one given piece by
// piece: hands the text it keeps to keep, a piece at a time, in order, with
// the protected colons still in.
void RemoveStyledStuff(const Source& laidOut, const Feed& keep);

// laidOut as a source of one piece; laidOut must outlive the source.
Source Whole(const QString& laidOut);

// text with every protected colon turned into ":".
QString RestoreColons(QString text);

// The size a ":sz=" token sets, given the text between "=" and the closing
// colon: the number its leading digits make (none make 0; a fraction is
// dropped; too many digits saturate) when it lies in 9..48, else 12.
int TokenSize(QStringView afterEquals);

} // namespace StyleTokens

Q_DECLARE_TYPEINFO(StyleTokens::StyleRun, Q_RELOCATABLE_TYPE);
