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
// What this costs follows the lines kept, not the length of the text. Laying
// out a word that has no place to break costs the rest of that word at every
// line, so the whole of a long unbroken text would cost the square of its
// length. Instead the text is laid out from its start up to a cut, at first
// kFirstPiece characters and twice as many each time that is not enough, until
// that piece gives two lines more than are kept (or is the whole text); those
// two lines are laid out but never drawn. The kept lines are then exactly
// those of the whole text: where a line ends depends only on the text up to
// the end of the word after it, and the cut changes at most the last two
// lines of the piece (the one it falls in, and the one before when the word
// it cuts would have been pushed onto it).
class CardTextLayout
{
public:
    // Texts up to this long are always laid out whole.
    static constexpr qsizetype kFirstPiece = 1024;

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
    // Kept line i (0 to LineCount() - 1); its text is the text's from
    // textStart() for textLength() characters.
    QTextLine LineAt(int i) const;
    // The ascent of the text's first line: its baseline lies that far below 0.
    qreal FirstAscent() const { return m_firstAscent; }
    // How many characters of the text were laid out to find the kept lines.
    qsizetype LaidOutLength() const;

    // Draws the kept lines with the first line's baseline at firstBaseline,
    // in the painter's pen.
    void Draw(QPainter& g, QPointF firstBaseline) const;

private:
    std::unique_ptr<QTextLayout> m_layout;
    int m_kept = 0;
    qreal m_firstAscent = 0;
};
