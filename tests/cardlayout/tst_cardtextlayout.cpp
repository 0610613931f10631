// A card field's text laid out only as far down as the card shows it, and
// only as far along a run of characters that take no room as it shows them:
// the lines kept are those of the whole text laid out at once, and drawn the
// same, while a text of any length costs no more than what the card shows.

#include "cardlayout/CardTextLayout.h"

#include "OrvaneTestMain.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

namespace {

// Holds the four values that place a laid-out line, so a kept line can be checked against the same
// line of the whole layout; the defaulted == compares all four, the floating top and width
// included.
struct Line
{
    qsizetype start;
    qsizetype length;
    qreal top;
    qreal width;
    bool operator==(const Line&) const = default;
};

// QTest picks up this overload for Line, so a failing QCOMPARE of two lines prints their start,
// length, top and width instead of a bare mismatch.
char* toString(const Line& l)
{
    return QTest::toString(
        QStringLiteral("start %1 length %2 top %3 width %4").arg(l.start).arg(l.length).arg(l.top).arg(l.width));
}

// Start and length count characters of the string the layout holds, not of any other string; the
// width is the natural width the glyphs take, not the line width that was set.
Line lineOf(const QTextLine& l)
{
    return {l.textStart(), l.textLength(), l.y(), l.naturalTextWidth()};
}

// One named family and a fractional point size, so that both layouts in a test shape the same
// glyphs and the rows can ask for 1 or 2 points.
QFont cardFont(qreal points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    return font;
}

// The whole text laid out at once, as the card did it before, every line.
QList<Line> wholeLayout(QTextLayout& layout, qreal width)
{
    QTextOption option;
    // Breaking at word boundaries, and anywhere when a word alone is wider than the line, lets an
    // unbroken run such as 6000 'x' still fall into lines of the given width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    QList<Line> lines;
    // createLine gives an invalid line once all the text is placed; each line is put at the summed
    // height of the lines above it, so lines of height 12 get tops 0, 12 and 24.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
        lines.append(lineOf(line));
    }
    // Lines can only be read or drawn once endLayout closes the beginLayout above.
    layout.endLayout();
    return lines;
}

// Appends whole pieces until there are at least length characters, then cuts to exactly length, so
// the last piece may be cut short; the 40-character "Ward of the silver flame, cast at dusk. "
// fits 6000 exactly in 150 pieces.
QString repeated(const QString& piece, qsizetype length)
{
    QString out;
    while (out.size() < length)
        out += piece;
    return out.left(length);
}

QImage whiteImage(QSize size)
{
    // No alpha channel and an all-white start, so two images differ only where a black pen
    // painted.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The characters of a line that take room: its text without marks and
// format characters.
QString takingRoom(QStringView text)
{
    QString out;
    // Walks code points rather than UTF-16 units, so a character beyond 16 bits is tested as one
    // character; tested unit by unit, its two surrogate halves would never be seen as a format
    // character and would be kept.
    for (char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        // Spacing marks are kept, since they take room; non-spacing and enclosing marks and format
        // characters such as the zero-width space are dropped.
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing
            && category != QChar::Other_Format)
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

// A card, 244 x 151, and where a field's first baseline lies on it: near
// its bottom, so that a line's marks have the card's height to rise in.
const QSize kCard(244, 151);
// With the card 151 high, this baseline leaves 11 below it, which becomes the depth in
// keptLines_showWhatTheWholeTextShows.
const QPointF kBaseline(10, 140);

} // namespace

Q_DECLARE_METATYPE(Line)

class TestCardTextLayout : public QObject
{
    Q_OBJECT

private slots:
    // Rows give a text, a point size, a field width and a depth: a line is shown while its top
    // lies less than depth below the first baseline.
    void keptLines_areTheFirstLinesOfTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("depth");
        // These texts run to thousands of characters, far more than the lines within the depth can
        // hold, so the card's layout has to stop partway into each.
        const QString words = repeated("Ward of the silver flame, cast at dusk. ", 6000);
        const QString run = QString(6000, u'x');
        const QString hebrew = repeated(QString::fromUtf8("שמירה של להבה כסופה "), 5000);
        const QString accents = repeated(QString::fromUtf8("e\u0301e\u0301 "), 5000);
        // Each flame is a surrogate pair, so 5000 UTF-16 units make 2500 characters; 5000 is even,
        // so the cut never splits a pair.
        const QString emoji = repeated(QString::fromUtf8("\U0001F525"), 5000);
        // Runs of 3000 letters with short words between them, so lines break inside a run and
        // again at the words after it.
        const QString mixed = "Lore " + QString(3000, u'm') + " of the " + QString(3000, u'w') + " end";
        QTest::newRow("a few words") << QString("Magic Missile") << 9.0 << 50.0 << 120.0;
        QTest::newRow("words, longer than the first piece") << words << 9.0 << 50.0 << 120.0;
        QTest::newRow("words, wide and small") << words << 2.0 << 244.0 << 150.0;
        QTest::newRow("one unbroken run") << run << 9.0 << 50.0 << 120.0;
        QTest::newRow("one unbroken run, wide and small") << run << 1.0 << 244.0 << 150.0;
        QTest::newRow("runs between words") << mixed << 9.0 << 60.0 << 140.0;
        QTest::newRow("right to left") << hebrew << 9.0 << 50.0 << 120.0;
        QTest::newRow("combining accents") << accents << 9.0 << 30.0 << 120.0;
        QTest::newRow("characters beyond 16 bits") << emoji << 9.0 << 50.0 << 120.0;
        QTest::newRow("narrower than a letter") << words << 9.0 << 2.0 << 120.0;
        // A depth of -20 keeps the first line only if its ascent is more than 20, so at 9 points
        // the expected count is zero.
        QTest::newRow("first line below the card") << words << 9.0 << 50.0 << -20.0;
    }
    void keptLines_areTheFirstLinesOfTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(qreal, points);
        QFETCH(qreal, width);
        QFETCH(qreal, depth);
        QImage device = whiteImage(QSize(10, 10));
        const QFont font = cardFont(points);

        QTextLayout whole(text, font, &device);
        const QList<Line> expected = wholeLayout(whole, width);
        // A line's top minus the first ascent is that line's top measured from the first baseline,
        // which is what depth is set against.
        const qreal ascent = whole.lineAt(0).ascent();
        int shown = 0;
        // Tops only grow down the layout, so counting stops at the first line too deep and every
        // later line is deeper still.
        while (shown < expected.size() && expected[shown].top - ascent < depth)
            ++shown;

        // The same device as the whole layout, so both measure the font alike.
        const CardTextLayout layout(text, font, &device, width, depth);
        QCOMPARE(layout.LineCount(), shown);
        QCOMPARE(layout.FirstAscent(), ascent);
        // Only the shown lines are compared; any further line the card's layout holds is not
        // checked here.
        for (int i = 0; i < shown; ++i)
            QCOMPARE(lineOf(layout.LineAt(i)), expected[i]);
    }

    void draw_paintsWhatTheWholeLayoutPaints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("width");
        QTest::newRow("one word") << QString("Fireball") << 50.0;
        QTest::newRow("wrapped words") << QString("A burst of flame that fills the area") << 60.0;
        // A word wider than its field, so the break must fall inside the word.
        QTest::newRow("a word wider than the field") << QString("Transmutation") << 30.0;
        QTest::newRow("right to left") << QString::fromUtf8("שמירה של להבה") << 40.0;
    }
    void draw_paintsWhatTheWholeLayoutPaints()
    {
        QFETCH(QString, text);
        QFETCH(qreal, width);
        const QFont font = cardFont(9);
        const QPointF baseline(20, 40);

        QImage expected = whiteImage(QSize(200, 120));
        {
            QTextLayout whole(text, font, &expected);
            wholeLayout(whole, width);
            QPainter g(&expected);
            g.setPen(Qt::black);
            // QTextLayout::draw takes the layout's top-left corner, so the first ascent is taken
            // off to bring the first baseline to the point that Draw below is handed directly.
            whole.draw(&g, QPointF(baseline.x(), baseline.y() - whole.lineAt(0).ascent()));
        }
        QImage drawn = whiteImage(QSize(200, 120));
        {
            QPainter g(&drawn);
            g.setPen(Qt::black);
            // A depth of 1000 is far below the 120-high image, so every line is kept and the
            // result must equal the whole layout's drawing.
            const CardTextLayout layout(text, font, &drawn, width, 1000);
            layout.Draw(g, baseline);
        }
        // Without this check, two blank images would pass the comparison below.
        QVERIFY(expected != whiteImage(QSize(200, 120)));
        QCOMPARE(drawn, expected);
    }

    // Text with long runs of characters that take no room (combining marks,
    // zero-width spaces): the card shows what Qt shows of the whole text,
    // line by line and pixel by pixel.
    void keptLines_showWhatTheWholeTextShows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<qreal>("width");
        const QString accents(3000, QChar(0x0301));
        // U+200B is a format character, so takingRoom drops it just as it drops the combining
        // marks.
        const QString zeroWidth(4000, QChar(0x200B));
        const QString words = repeated("Ward of the silver flame, cast at dusk. ", 400);
        QTest::newRow("words") << words << 9.0 << 50.0;
        QTest::newRow("words, smallest size") << words << 1.0 << 244.0;
        QTest::newRow("one long word") << QString(6000, u'x') << 9.0 << 50.0;
        QTest::newRow("a letter and its accents") << "a" + accents << 9.0 << 50.0;
        QTest::newRow("a letter and its accents, smallest size") << "a" + accents << 1.0 << 244.0;
        QTest::newRow("a letter and its accents, large") << "a" + accents << 24.0 << 120.0;
        QTest::newRow("macrons, the closest stacked, smallest size") << "a" + QString(3000, QChar(0x0304)) << 1.0
                                                                     << 244.0;
        QTest::newRow("lines below, drawn over one another") << "a" + QString(3000, QChar(0x0331)) << 9.0 << 50.0;
        QTest::newRow("accents, then words") << "a" + accents + " of the silver flame" << 9.0 << 50.0;
        QTest::newRow("words, accents, words") << "Ward of the e" + accents + " flame at dusk" << 9.0 << 60.0;
        // The two-character piece repeated to 3000 units makes 1500 acute-and-dot-below pairs on
        // one letter.
        QTest::newRow("two marks in turn") << "o" + repeated(QString::fromUtf8("\u0301\u0323"), 3000) << 9.0
                                          << 50.0;
        QTest::newRow("zero-width spaces") << "a" + zeroWidth << 9.0 << 50.0;
        QTest::newRow("zero-width spaces, then words") << "a" + zeroWidth + " of the silver flame" << 9.0 << 50.0;
        QTest::newRow("zero-width spaces and accents in turn")
            << "a" + repeated(QString::fromUtf8("\u200B\u0301"), 4000) + " b" << 9.0 << 50.0;
        // Each U+E0061 takes two UTF-16 units, so 4000 units are 2000 format characters before the
        // words.
        QTest::newRow("format characters beyond 16 bits")
            << "a" + repeated(QString::fromUtf8("\U000E0061"), 4000) + " of the silver flame" << 9.0 << 50.0;
        QTest::newRow("right to left, many marks")
            << QString::fromUtf8("שמירה ש") + QString(3000, QChar(0x05B8)) + QString::fromUtf8(" להבה") << 9.0
            << 50.0;
    }
    void keptLines_showWhatTheWholeTextShows()
    {
        QFETCH(QString, text);
        QFETCH(qreal, points);
        QFETCH(qreal, width);
        const QFont font = cardFont(points);
        // 151 - 140 = 11: a line is kept while its top, placed on the card at 140 - ascent + top,
        // lies above the card's bottom edge, that is while top - ascent < 11.
        const qreal depth = kCard.height() - kBaseline.y();

        QImage expected = whiteImage(kCard);
        QTextLayout whole(text, font, &expected);
        const QList<Line> lines = wholeLayout(whole, width);
        const qreal ascent = whole.lineAt(0).ascent();
        int shown = 0;
        while (shown < lines.size() && lines[shown].top - ascent < depth)
            ++shown;
        {
            QPainter g(&expected);
            g.setPen(Qt::black);
            for (int i = 0; i < shown; ++i)
                whole.lineAt(i).draw(&g, QPointF(kBaseline.x(), kBaseline.y() - ascent));
        }

        QImage drawn = whiteImage(kCard);
        const CardTextLayout layout(text, font, &drawn, width, depth);
        QCOMPARE(layout.LineCount(), shown);
        QCOMPARE(layout.FirstAscent(), ascent);
        // The card's laid-out text need not equal the given text, so each kept line is sliced from
        // its own string.
        const QString laidOut = layout.LaidOutText();
        for (int i = 0; i < shown; ++i) {
            const QTextLine line = layout.LineAt(i);
            QCOMPARE(line.y(), lines[i].top);
            QCOMPARE(line.naturalTextWidth(), lines[i].width);
            // Lines are matched on the characters that take room, so the two texts may differ in
            // marks and format characters but in nothing that shows.
            QCOMPARE(takingRoom(QStringView(laidOut).sliced(line.textStart(), line.textLength())),
                     takingRoom(QStringView(text).sliced(lines[i].start, lines[i].length)));
        }
        {
            QPainter g(&drawn);
            g.setPen(Qt::black);
            layout.Draw(g, kBaseline);
        }
        QVERIFY(expected != whiteImage(kCard));
        // Beyond line metrics, the two images must match pixel for pixel.
        QCOMPARE(drawn, expected);
    }

    // A layout file may hold a free text of any length, also one that never
    // breaks into lines; the card shows a few lines of it, and only a small
    // part of the text is laid out, however long the text.
    void longText_laysOutOnlyWhatTheCardShows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fillsTheCard");
        // Letters and words fill the card with lines; a letter followed only by marks or
        // zero-width spaces stays on one line, however many follow.
        QTest::newRow("a million letters, unbroken") << QString(1000000, u'a') << true;
        QTest::newRow("a million characters of words") << repeated("arcane ward ", 1000000) << true;
        QTest::newRow("a letter and 200,000 accents") << "a" + QString(200000, QChar(0x0301)) << false;
        QTest::newRow("a letter and 200,000 zero-width spaces") << "a" + QString(200000, QChar(0x200B)) << false;
        QTest::newRow("zero-width spaces and accents in turn")
            << "a" + repeated(QString::fromUtf8("\u200B\u0301"), 200000) << false;
    }
    void longText_laysOutOnlyWhatTheCardShows()
    {
        QFETCH(QString, text);
        QFETCH(bool, fillsTheCard);
        QImage device = whiteImage(QSize(10, 10));
        // A field 50 wide, with lines kept down to 140 below the first baseline.
        const CardTextLayout layout(text, cardFont(9), &device, 50, 140);
        // At most 10000 characters laid out, against texts of 200,001 to 1,000,000; a failure
        // prints the size that was laid out.
        QVERIFY2(layout.LaidOutText().size() <= 10000, qPrintable(QString::number(layout.LaidOutText().size())));
        // Whatever is laid out begins as the text does; every row holds far more than two
        // characters, so first(2) is always in range.
        QVERIFY(layout.LaidOutText().startsWith(text.first(2)));
        if (!fillsTheCard) {
            QCOMPARE(layout.LineCount(), 1);
            return;
        }
        // Lines down to the card's bottom edge: the last one kept starts
        // above it and reaches it.
        QVERIFY(layout.LineCount() > 0);
        const QTextLine last = layout.LineAt(layout.LineCount() - 1);
        // The last line kept still starts above the depth, at less than 140 below the first
        // baseline.
        QVERIFY(last.y() - layout.FirstAscent() < 140);
        // That same line reaches the depth, so no line the card shows has been left out.
        QVERIFY(last.y() + last.height() - layout.FirstAscent() >= 140);
    }
};

ORVANE_TEST_MAIN(TestCardTextLayout)
#include "tst_cardtextlayout.moc"
