#pragma once

#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QFont;
class QPaintDevice;
class QPainter;

// A card field's text laid out as a card shows it: wrapped at the field's
// width (between words where it can, anywhere in a word wider than the
// field), each further line below the one before, and only the lines that
// start above a given depth, the card's bottom edge: below it the card shows
// nothing, whereas a layout file may hold a free text of any length.
//
// What this costs follows what the card shows, not the length of the text,
// in lines and in characters.
//
// Lines: laying out a word that has no place to break costs the rest of that
// word at every line, so the whole of a long unbroken text would cost the
// square of its length. Instead the text is laid out from its start up to a
// cut, at first kFirstPiece characters and twice as many each time that is
// not enough, until that piece gives two lines more than are kept (or is the
// whole text); those two lines are laid out but never drawn. The kept lines
// are then exactly those of the whole text: where a line ends depends only on
// the text up to the end of the word after it, and the cut changes at most
// the last two lines of the piece (the one it falls in, and the one before
// when the word it cuts would have been pushed onto it).
//
// Characters: a line can hold any number of characters that take no room,
// combining marks and format characters such as the zero-width space, so a
// piece of such a text may never reach a second line. Yet the card shows
// only the start of a run of them (ShownRun: a few hundred characters, about
// a thousand at the smallest sizes): marks that stack on their letter stand
// at least a tenth of a line apart, so that many reach past the card's
// height; marks that do not stack fall on one spot, which no longer changes
// once a few hundred are drawn over one another; and a repeated format
// character does what its first one did. So the text laid out is the text
// with each such run cut to that many marks and that many of each format
// character, keeping every bidirectional embedding, override and isolate
// (they count levels, so each one counts). What the cut leaves takes no room
// either, so every line holds the same characters that take room, and
// breaks where the whole text's line breaks.
class CardTextLayout
{
public:
    // Lays out text in font, measured for device, wrapped at width. The first
    // line's top is at 0 and each line follows the one before; a line is kept
    // while its top lies less than depth below the first line's baseline
    // (depth may be negative). The first line is the first line of the text
    // even when it is not kept.
    CardTextLayout(const QString& text, const QFont& font, QPaintDevice* device, qreal width, qreal depth);
    ~CardTextLayout();
    CardTextLayout(const CardTextLayout&) = delete;
    CardTextLayout& operator=(const CardTextLayout&) = delete;

    // The lines kept.
    int LineCount() const { return m_kept; }
    // Kept line i (0 to LineCount() - 1); its text is LaidOutText()'s from
    // textStart() for textLength() characters.
    QTextLine LineAt(int i) const;
    // The ascent of the text's first line: its baseline lies that far below 0.
    qreal FirstAscent() const { return m_firstAscent; }
    // The text laid out to find the kept lines: the start of the text, with
    // its long runs of characters that take no room cut short (see above).
    QString LaidOutText() const;

    // Draws the kept lines with the first line's baseline at firstBaseline,
    // in the painter's pen.
    void Draw(QPainter& g, QPointF firstBaseline) const;

private:
    // Texts up to this long (once their runs are cut) are laid out whole.
    static constexpr qsizetype kFirstPiece = 1024;
    // How many marks of a run of characters that take no room, and how many
    // of each format character, the card can show in font on device: enough
    // to rise a card's height a tenth of a line at a time, and at least
    // kShownRunAtLeast.
    static int ShownRun(const QFont& font, QPaintDevice* device);
    static constexpr int kShownRunAtLeast = 256;

    std::unique_ptr<QTextLayout> m_layout;
    int m_kept = 0;
    qreal m_firstAscent = 0;
};
