#include "textlayout/LayoutDocument.h"
#include "textlayout/StyleTokens.h"

#include "LayoutTestSupport.h"
#include "OrvaneTestMain.h"

#include <QAbstractTextDocumentLayout>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <vector>

using layouttest::Describe;

namespace {

using Origin = LaidOutText::Origin;

// Laid-out text written out: a spell's value stands between "«" and "»",
// and "¶" ends a spell's block; the rest is the template's text.
LaidOutText Laid(const QString& written)
{
    LaidOutText laidOut;
    QString stretch;
    Origin origin = Origin::Template;
    const auto end = [&] {
        laidOut.Append(stretch, origin);
        stretch.clear();
    };
    for (const QChar c : written) {
        if (c == u'\u00AB' || c == u'\u00BB') {
            end();
            origin = c == u'\u00AB' ? Origin::Value : Origin::Template;
        } else if (c == u'\u00B6') {
            end();
            laidOut.EndBlock();
        } else {
            stretch += c;
        }
    }
    end();
    return laidOut;
}

// laidOut handed over in chunks that end at the given places (the last one
// at the end of the text), stretches and blocks cut where a chunk ends.
class Chunks
{
public:
    Chunks(const LaidOutText& laidOut, QList<qsizetype> ends)
    {
        std::sort(ends.begin(), ends.end());
        m_chunks.emplace_back();
        qsizetype at = 0;
        qsizetype next = 0;
        laidOut.ForEachStretch([&](const LaidOutText::Stretch& stretch) {
            QStringView text = stretch.text;
            while (!text.isEmpty()) {
                while (next < ends.size() && ends.at(next) <= at) {
                    m_chunks.emplace_back();
                    ++next;
                }
                const qsizetype room = next < ends.size() ? ends.at(next) - at : text.size();
                const qsizetype take = std::min(room, text.size());
                m_chunks.back().Append(text.first(take), stretch.origin);
                at += take;
                text = text.sliced(take);
            }
            if (stretch.endsBlock)
                m_chunks.back().EndBlock();
        });
    }
    // Chunks of size characters.
    Chunks(const LaidOutText& laidOut, qsizetype size)
        : Chunks(laidOut, every(laidOut.Text().size(), size))
    {
    }

    StyleTokens::Source source() const
    {
        return [this](const StyleTokens::Feed& feed) {
            for (const LaidOutText& chunk : m_chunks)
                feed(chunk);
        };
    }

private:
    static QList<qsizetype> every(qsizetype length, qsizetype size)
    {
        QList<qsizetype> ends;
        for (qsizetype at = size; at < length; at += size)
            ends.append(at);
        return ends;
    }

    std::vector<LaidOutText> m_chunks;
};

constexpr qsizetype kPieceSizes[] = {1, 2, 3, 7};

// Each character of laid-out text with where it comes from, and the
// blocks: the rules below read them one character at a time.
struct Character
{
    QChar c;
    Origin origin;
};
using Block = QList<Character>;

QList<Block> Blocks(const LaidOutText& laidOut)
{
    QList<Block> blocks(1);
    laidOut.ForEachStretch([&](const LaidOutText::Stretch& stretch) {
        for (const QChar c : stretch.text)
            blocks.last().append(Character{c, stretch.origin});
        if (stretch.endsBlock)
            blocks.append(Block());
    });
    return blocks;
}

bool IsColon(const Character& c)
{
    return c.origin == Origin::Template && c.c == u':';
}

// The character as the finished text shows it: a protected colon of the
// template a ":", everything else as it is.
QChar Shown(const Character& c)
{
    return c.origin == Origin::Template && c.c == u'\u00BF' ? QChar(u':') : c.c;
}

// Whether the template's own text of block begins with word at index i.
bool TemplateWordAt(const Block& block, qsizetype i, const QString& word)
{
    if (i + word.size() > block.size())
        return false;
    for (qsizetype k = 0; k < word.size(); ++k) {
        if (block.at(i + k).origin != Origin::Template
            || QString(block.at(i + k).c).compare(word.mid(k, 1), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// The plain pass's rule read directly, over the whole text at once: at a
// colon of the template that begins a switch token of the template's text
// the token goes; at one that begins ":sz=" or ":font=" the text up to and
// including the next colon or protected colon of the template goes, and
// when none follows, the rest stays; every other character stays, a
// protected colon of the template as ":".
QString PlainByTheRule(const LaidOutText& laidOut)
{
    Block text;
    for (const Block& block : Blocks(laidOut))
        text += block;
    const QStringList switches = {":B:", ":/B:", ":I:", ":/I:", ":U:", ":/U:"};
    const QStringList runs = {":sz=", ":font="};
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        bool removed = false;
        for (const QString& token : switches) {
            if (!removed && TemplateWordAt(text, i, token)) {
                i += token.size();
                removed = true;
            }
        }
        for (const QString& prefix : runs) {
            if (removed || !TemplateWordAt(text, i, prefix))
                continue;
            qsizetype close = i + prefix.size();
            while (close < text.size()
                   && !(text.at(close).origin == Origin::Template
                        && (text.at(close).c == u':' || text.at(close).c == u'\u00BF')))
                ++close;
            if (close == text.size()) {
                for (; i < text.size(); ++i)
                    out += Shown(text.at(i));
                return out;
            }
            i = close + 1;
            removed = true;
        }
        if (removed)
            continue;
        out += Shown(text.at(i));
        ++i;
    }
    return out;
}

// The styled pass's rule read directly, written as Describe writes a
// styled text: within each block, a colon of the template pairs with the
// next colon of the template; the text between them, values included, is a
// token. A switch token sets or clears its style, ":sz=" sets the size,
// ":font=" the font, and any other token does nothing. A colon that no
// later one of its block follows, and the rest of its block, have no style
// of their own. The style carries from block to block.
QString StyledByTheRule(const LaidOutText& laidOut)
{
    bool bold = false, italic = false, underline = false;
    int size = 12;
    QString font = QStringLiteral("Helvetica");
    layouttest::RunDescriber describer;
    for (const Block& block : Blocks(laidOut)) {
        qsizetype i = 0;
        while (i < block.size()) {
            if (!IsColon(block.at(i))) {
                describer.add(Shown(block.at(i)),
                              layouttest::DescribeStyle(bold, italic, underline, size, font));
                ++i;
                continue;
            }
            qsizetype close = i + 1;
            while (close < block.size() && !IsColon(block.at(close)))
                ++close;
            if (close == block.size()) {
                for (; i < block.size(); ++i)
                    describer.add(Shown(block.at(i)), QStringLiteral("{rest}"));
                break;
            }
            QString token;
            for (qsizetype k = i; k <= close; ++k)
                token += block.at(k).c;
            const auto is = [&token](const char* word) {
                return token.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
            };
            if (is(":B:") || is(":/B:"))
                bold = is(":B:");
            else if (is(":I:") || is(":/I:"))
                italic = is(":I:");
            else if (is(":U:") || is(":/U:"))
                underline = is(":U:");
            else if (token.startsWith(QLatin1StringView(":sz="), Qt::CaseInsensitive))
                size = StyleTokens::TokenSize(token.mid(4, token.size() - 5));
            else if (token.startsWith(QLatin1StringView(":font="), Qt::CaseInsensitive))
                font = token.mid(6, token.size() - 7);
            i = close + 1;
        }
    }
    return describer.result();
}

// The styled pass over laid-out text handed over whole and in chunks; a
// mismatch between them is reported as it stands.
QString StyledPass(const LaidOutText& laidOut, const StyleTokens::Source& source)
{
    const QString whole = Describe(StyleTokens::ParseStyledStuff2(laidOut));
    StyleTokens::Styled styled;
    StyleTokens::ParseStyledStuff2(source, styled.text, styled.spellMarks,
                                   [&styled](const StyleTokens::StyleRun& run) { styled.runs.append(run); });
    const QString inChunks = Describe(styled);
    return whole == inChunks ? whole : QStringLiteral("whole %1, in chunks %2").arg(whole, inChunks);
}

QString PlainPass(const StyleTokens::Source& source)
{
    QString kept;
    StyleTokens::RemoveStyledStuff(source, [&kept](QStringView piece, Origin origin) {
        kept += origin == Origin::Template ? StyleTokens::RestoreColons(piece.toString()) : piece.toString();
    });
    return kept;
}

// Random laid-out text over the characters the passes turn on, values and
// block ends among them.
LaidOutText RandomLaidOut(QRandomGenerator& random)
{
    static const QStringList bits = {":", ":", ":", "\u00BF", "B", "b", "/", "I", "u", "U", "s", "S", "z", "Z",
                                     "=", "f", "F", "o", "n", "t", "x", " ", "\r", "\u017F", ":B:", ":/i:",
                                     ":sz=", ":font=", ":SZ=12", "::", "9", "14"};
    LaidOutText laidOut;
    const int count = random.bounded(30);
    for (int i = 0; i < count; ++i) {
        const int what = random.bounded(10);
        if (what == 0)
            laidOut.EndBlock();
        else
            laidOut.Append(bits.at(random.bounded(int(bits.size()))), what <= 3 ? Origin::Value : Origin::Template);
    }
    return laidOut;
}

// Random places for chunks to end.
QList<qsizetype> RandomCuts(QRandomGenerator& random, qsizetype length)
{
    QList<qsizetype> cuts;
    for (qsizetype at = 1 + random.bounded(8); at < length; at += 1 + random.bounded(8))
        cuts.append(at);
    return cuts;
}

} // namespace

class TestStyleTokens : public QObject
{
    Q_OBJECT

private slots:
    void styledPass_setsTheStyleOfWhatFollows_data()
    {
        QTest::addColumn<QString>("laidOut");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no colon: every character plain 12-point Helvetica")
            << "plain\rtext." << "plain\rtext.{12,'Helvetica'}";
        QTest::newRow("bold on and off") << "x:B:bold:/B: y" << "x{12,'Helvetica'}bold{B,12,'Helvetica'} y{12,'Helvetica'}";
        QTest::newRow("bold never closed") << ":B:all\rof it" << "all\rof it{B,12,'Helvetica'}";
        QTest::newRow("a closing colon opens nothing") << ":B::I:both" << "both{B,I,12,'Helvetica'}";
        QTest::newRow("switches set, never toggle") << ":b::B:x:/b::/B:y" << "x{B,12,'Helvetica'}y{12,'Helvetica'}";
        QTest::newRow("underline and italic") << ":U:u:/U::i:i:/I:" << "u{U,12,'Helvetica'}i{I,12,'Helvetica'}";
        QTest::newRow("empty token removed") << "a::b" << "ab{12,'Helvetica'}";
        QTest::newRow("other tokens removed") << "a:x:b" << "ab{12,'Helvetica'}";
        QTest::newRow("sizes in and out of range")
            << ":sz=9:a:sz=48:b:sz=8:c:sz=49:d:sz=-3:e:sz=big:f:SZ=14pt:g:sz=10.5:h"
            << "a{9,'Helvetica'}b{48,'Helvetica'}cdef{12,'Helvetica'}g{14,'Helvetica'}h{10,'Helvetica'}";
        QTest::newRow("size takes its digits only") << ":sz=1,4:x" << "x{12,'Helvetica'}";
        QTest::newRow("huge size saturates") << ":sz=99999999999999:x:sz=20:y" << "x{12,'Helvetica'}y{20,'Helvetica'}";
        QTest::newRow("fonts as written") << ":font=Courier New:x:FONT=Courier:y:font=:z"
                                          << "x{12,'Courier New'}y{12,'Courier'}z{12,''}";
        QTest::newRow("protected colon is no colon") << "Range\u00BF" << "Range:{12,'Helvetica'}";
        QTest::newRow("an unclosed colon keeps the rest unstyled") << "see:sz=12 here" << "see{12,'Helvetica'}:sz=12 here{rest}";
        QTest::newRow("protected colon cannot close a run") << ":sz=12 Range\u00BF" << ":sz=12 Range:{rest}";
        QTest::newRow("a stray colon takes the text to the next")
            << "a:B:b:c" << "a{12,'Helvetica'}b{B,12,'Helvetica'}:c{rest}";
        QTest::newRow("tokens across lines") << "one:B\rtwo:three" << "onethree{12,'Helvetica'}";
    }
    void styledPass_setsTheStyleOfWhatFollows()
    {
        QFETCH(QString, laidOut);
        QFETCH(QString, expected);
        QCOMPARE(Describe(StyleTokens::ParseStyledStuff2(laidOut)), expected);
        // The same text handed over in pieces, tokens cut in two included.
        const LaidOutText whole = LaidOutText::FromTemplate(laidOut);
        for (const qsizetype size : kPieceSizes) {
            const Chunks chunks(whole, size);
            QCOMPARE(StyledPass(whole, chunks.source()), expected);
        }
    }

    void styledPass_keepsProtectedColonsForTheTrace()
    {
        const StyleTokens::Styled styled = StyleTokens::ParseStyledStuff2(QStringLiteral(":B:a\u00BF:x:b"));
        QCOMPARE(styled.text, QStringLiteral("a\u00BFb"));
        QCOMPARE(StyleTokens::FinishedText(styled), QStringLiteral("a:b"));
    }

    // A spell's own text comes out as written and its colons pair with
    // nothing; the template's colons pair only within one spell's block, and
    // a colon left over there stays, with the rest of its block, as text
    // without a style of its own.
    void styledPass_pairsTheTemplatesColonsWithinEachBlock_data()
    {
        QTest::addColumn<QString>("laidOut");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a colon in a value")
            << "\u00ABAlpha\u00BB | \u00ABone creature: see text\u00BB | \u00AB30 ft.\u00BB\r\u00B6"
               "\u00ABBeta\u00BB | \u00AByou\u00BB | \u00ABtouch\u00BB\r\u00B6"
            << "Alpha | one creature: see text | 30 ft.\rBeta | you | touch\r{12,'Helvetica'}";
        QTest::newRow("a label's colon stays in its block")
            << "Level: \u00ABWiz 1\u00BB \u00ABAlpha\u00BB\r\u00B6Level: \u00ABWiz 2\u00BB \u00ABBeta\u00BB\r\u00B6"
            << "Level{12,'Helvetica'}: Wiz 1 Alpha\r{rest}Level{12,'Helvetica'}: Wiz 2 Beta\r{rest}";
        QTest::newRow("a value's tokens set nothing")
            << ":B:\u00AB:/B: :sz=40: :x:\u00BBy" << ":/B: :sz=40: :x:y{B,12,'Helvetica'}";
        QTest::newRow("the template's tokens around values")
            << ":B:\u00ABAlpha\u00BB:/B: :sz=14:\u00ABWiz 1\u00BB:/x:\r\u00B6"
            << "Alpha{B,12,'Helvetica'} {12,'Helvetica'}Wiz 1\r{14,'Helvetica'}";
        QTest::newRow("a value within a token goes with it")
            << ":sz=\u00AB20\u00BB:a:font=\u00ABCourier: New\u00BB:b" << "a{20,'Helvetica'}b{20,'Courier: New'}";
        QTest::newRow("the style carries to the next block")
            << ":B::sz=20:\u00ABA\u00BB\r\u00B6\u00ABB\u00BB\r\u00B6" << "A\rB\r{B,20,'Helvetica'}";
        QTest::newRow("a token never reaches the next block")
            << "a:B\r\u00B6b:\r\u00B6c" << "a{12,'Helvetica'}:B\r{rest}b{12,'Helvetica'}:\r{rest}c{12,'Helvetica'}";
        QTest::newRow("the divider's colons pair in its block")
            << "\u00ABA\u00BB\r:I:--\u00B6\u00ABB\u00BB\r:/I:--\u00B6" << "A\r{12,'Helvetica'}--B\r{I,12,'Helvetica'}--{12,'Helvetica'}";
        QTest::newRow("a spell's \u00BF stays, a protected colon comes back")
            << "\u00AB\u00BFQu\u00E9?\u00BB\u00BF :B:\u00AB\u00BF\u00BBx"
            << "\u00BFQu\u00E9?: {12,'Helvetica'}\u00BFx{B,12,'Helvetica'}";
        QTest::newRow("a spell's \u00BF in the rest of a block")
            << "a:\u00AB\u00BF\u00BB\u00BF\u00B6" << "a{12,'Helvetica'}:\u00BF:{rest}";
    }
    void styledPass_pairsTheTemplatesColonsWithinEachBlock()
    {
        QFETCH(QString, laidOut);
        QFETCH(QString, expected);
        const LaidOutText laid = Laid(laidOut);
        QCOMPARE(StyledByTheRule(laid), expected);
        for (const qsizetype size : kPieceSizes) {
            const Chunks chunks(laid, size);
            QCOMPARE(StyledPass(laid, chunks.source()), expected);
        }
    }

    // Random laid-out text, handed over whole and cut into chunks at
    // random: the pass gives what the rule read directly gives.
    void styledPass_agreesWithTheRuleReadDirectly()
    {
        QRandomGenerator random(4242);
        for (int round = 0; round < 20000; ++round) {
            const LaidOutText laidOut = RandomLaidOut(random);
            const Chunks chunks(laidOut, RandomCuts(random, laidOut.Text().size()));
            const QString expected = StyledByTheRule(laidOut);
            const QString got = StyledPass(laidOut, chunks.source());
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\" gave \"%2\", not \"%3\"").arg(laidOut.Text(), got, expected)));
        }
    }

    // One scan from left to right: switch tokens go, a size or font run
    // goes up to its closing colon or protected colon, and every other
    // colon stays, one in a template or in a spell's own text included.
    void plainPass_removesStyleTokensOnly_data()
    {
        QTest::addColumn<QString>("laidOut");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("other tokens stay") << "a:x:y:COLON:c" << "a:x:y:COLON:c";
        QTest::newRow("unclosed run stays") << "see:sz=12 here" << "see:sz=12 here";
        QTest::newRow("size and font runs") << "a:sz=12:b:font=Times:c" << "abc";
        QTest::newRow("protected colon closes a run") << ":sz=12 Range\u00BF" << "";
        QTest::newRow("colons of a template and a spell's text")
            << "Name: Alpha :B:Target: one creature: see text:/B: :sz=14:y"
            << "Name: Alpha Target: one creature: see text y";
        QTest::newRow("a label's colon before a switch") << "Level: :I:Wiz 1:/I:\rMaterial Component: ash"
                                                         << "Level: Wiz 1\rMaterial Component: ash";
        QTest::newRow("switches in any case") << ":b::/B::i::/i::u::/U:text" << "text";
        QTest::newRow("bold") << "x:B:bold:/B: y" << "xbold y";
        QTest::newRow("empty token stays") << "a::b" << "a::b";
        QTest::newRow("a colon before a switch stays") << "a::B:b" << "a:b";
        QTest::newRow("protected colon comes back") << "Range\u00BF" << "Range:";
        QTest::newRow("protected colons begin no switch") << "\u00BFB\u00BF :B\u00BF" << ":B: :B:";
        QTest::newRow("a closing colon opens nothing") << "a:sz=12:B:" << "aB:";
        QTest::newRow("a run's colon serves it alone") << "a:sz=1:sz=2:b" << "asz=2:b";
        QTest::newRow("run prefixes in any case") << ":SZ=9:a:Font=A B:b:fOnT=:c" << "abc";
        QTest::newRow("long s in a run prefix") << ":\u017Fz=14:x" << "x";
        QTest::newRow("run closed by the next line's colon") << ":sz=12\rLevel: 3" << " 3";
        QTest::newRow("unclosed font run after a closed one") << ":sz=9:a:font=Times" << "a:font=Times";
        QTest::newRow("words that begin like tokens") << ":Bold: :/Bx: :size=3: :fonts:" << ":Bold: :/Bx: :size=3: :fonts:";
        QTest::newRow("colon at the very end") << "a:B:b:" << "ab:";
        QTest::newRow("token cut at the end") << "a:/B" << "a:/B";
    }
    void plainPass_removesStyleTokensOnly()
    {
        QFETCH(QString, laidOut);
        QFETCH(QString, expected);
        QCOMPARE(StyleTokens::RemoveStyledStuff(laidOut), expected);
        const LaidOutText whole = LaidOutText::FromTemplate(laidOut);
        for (const qsizetype size : kPieceSizes) {
            const Chunks chunks(whole, size);
            QCOMPARE(PlainPass(chunks.source()), expected);
        }
    }

    // A spell's own text makes no token and no protected colon; a size or
    // font run of the template takes the values within it.
    void plainPass_takesTokensFromTheTemplateOnly_data()
    {
        QTest::addColumn<QString>("laidOut");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a value's switch stays") << ":B:\u00AB:/B:\u00BB:/B:" << ":/B:";
        QTest::newRow("value letters make no token") << ":\u00ABB\u00BB: :s\u00ABz\u00BB=1:" << ":B: :sz=1:";
        QTest::newRow("a value's colon closes no run") << ":sz=\u00AB12:\u00BBx:y" << "y";
        QTest::newRow("a value's \u00BF closes no run, stays as it is")
            << ":sz=1\u00AB\u00BF\u00BBx\u00BF\u00AB\u00BF\u00BB" << "\u00BF";
        QTest::newRow("an unclosed run keeps its values") << ":font=\u00ABa\u00BFb\u00BB" << ":font=a\u00BFb";
        QTest::newRow("a label and its value") << "Level: \u00ABWiz 1\u00BB\r\u00B6Level: \u00ABWiz 2\u00BB\r\u00B6"
                                               << "Level: Wiz 1\rLevel: Wiz 2\r";
    }
    void plainPass_takesTokensFromTheTemplateOnly()
    {
        QFETCH(QString, laidOut);
        QFETCH(QString, expected);
        const LaidOutText laid = Laid(laidOut);
        QCOMPARE(PlainByTheRule(laid), expected);
        QCOMPARE(StyleTokens::RemoveStyledStuff(laid), expected);
        for (const qsizetype size : kPieceSizes) {
            const Chunks chunks(laid, size);
            QCOMPARE(PlainPass(chunks.source()), expected);
        }
    }

    // Random texts over the characters the rule turns on, values among
    // them, handed over whole and cut into pieces at random: the pass gives
    // what the rule read directly gives.
    void plainPass_agreesWithTheRuleReadDirectly()
    {
        QRandomGenerator random(31337);
        for (int round = 0; round < 20000; ++round) {
            const LaidOutText laidOut = RandomLaidOut(random);
            const QString expected = PlainByTheRule(laidOut);
            const QString whole = StyleTokens::RemoveStyledStuff(laidOut);
            if (whole != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\" gave \"%2\", not \"%3\"").arg(laidOut.Text(), whole, expected)));
            const Chunks chunks(laidOut, RandomCuts(random, laidOut.Text().size()));
            const QString kept = PlainPass(chunks.source());
            if (kept != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\" in pieces gave \"%2\", not \"%3\"").arg(laidOut.Text(), kept, expected)));
        }
    }

    void tokenSize_data()
    {
        QTest::addColumn<QString>("afterEquals");
        QTest::addColumn<int>("size");
        QTest::newRow("lowest") << "9" << 9;
        QTest::newRow("highest") << "48" << 48;
        QTest::newRow("below") << "8" << 12;
        QTest::newRow("above") << "49" << 12;
        QTest::newRow("negative") << "-3" << 12;
        QTest::newRow("no number") << "big" << 12;
        QTest::newRow("empty") << "" << 12;
        QTest::newRow("unit after") << "14pt" << 14;
        QTest::newRow("fraction dropped") << "10.9" << 10;
        QTest::newRow("leading zeros") << "0009" << 9;
        QTest::newRow("comma ends the number") << "1,4" << 12;
        QTest::newRow("saturates") << "4294967306" << 12;
    }
    void tokenSize()
    {
        QFETCH(QString, afterEquals);
        QFETCH(int, size);
        QCOMPARE(StyleTokens::TokenSize(afterEquals), size);
    }

    // ---- The documents of the text areas ---------------------------------

    void rawText_keepsEveryCharacter_andBreaksLinesWithCR()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("a\rb\nc\r\nd\u00A0e\t\r"));
        QCOMPARE(LayoutDocument::RawText(document), QStringLiteral("a\rb\rc\rd\u00A0e\t\r"));
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("x\u2028y"));
        QCOMPARE(LayoutDocument::RawText(document), QStringLiteral("a\rb\rc\rd\u00A0e\t\rx\ry"));
        QCOMPARE(LayoutDocument::RawText(QTextDocument()), QString());
    }

    // A layout run puts its pieces together without a document in between:
    // the text must come out as the document would have held it, piece by
    // piece (a CR ending one piece and an LF starting the next are two
    // breaks in a document, one in a single piece).
    void appendAsRaw_givesWhatTheDocumentWouldHold_data()
    {
        QTest::addColumn<QStringList>("pieces");
        const QChar high(0xd83d), low(0xde00);
        QTest::newRow("plain") << QStringList{"abc", "", "def"};
        QTest::newRow("every break") << QStringList{"a\rb\nc\r\nd\n\re\u2028f\u2029g"};
        QTest::newRow("CR at a piece's end, LF at the next one's start") << QStringList{"a\r", "\nb", "\r\n"};
        QTest::newRow("frame marks") << QStringList{QString("x") + QChar(0xfdd0) + "y" + QChar(0xfdd1)};
        QTest::newRow("kept as they are") << QStringList{QString("\u00a0\t:") + QChar(0) + high + low + low + high};
        QTest::newRow("breaks only") << QStringList{"\r\r\n\n", "\r", "\n"};
        // Pseudo-random pieces over the characters that matter, the same on
        // every run.
        quint32 seed = 12345;
        const QString alphabet = QString("ab\r\n\u2028\u2029\u00a0:") + QChar(0xfdd0) + QChar(0xfdd1) + high + low;
        for (int row = 0; row < 20; ++row) {
            QStringList pieces;
            for (int p = 0; p < 4; ++p) {
                QString piece;
                for (int i = 0; i < 12; ++i) {
                    seed = seed * 1103515245u + 12345u;
                    piece += alphabet.at(int((seed >> 16) % quint32(alphabet.size())));
                }
                pieces.append(piece);
            }
            QTest::newRow(qPrintable(QString("mixed %1").arg(row))) << pieces;
        }
    }
    void appendAsRaw_givesWhatTheDocumentWouldHold()
    {
        QFETCH(QStringList, pieces);
        QTextDocument document;
        QTextCursor end(&document);
        QString raw;
        for (const QString& piece : pieces) {
            end.movePosition(QTextCursor::End);
            end.insertText(piece, QTextCharFormat());
            LayoutDocument::AppendAsRaw(raw, piece);
        }
        QCOMPARE(raw, LayoutDocument::RawText(document));
    }

    // The plain pass goes into the document in pieces; the document must
    // come out as if the whole result had been set at once, also where a
    // piece boundary falls in a CR LF pair.
    void setPlainPass_givesTheDocumentOfTheWholePlainText_data()
    {
        QTest::addColumn<QString>("laidOut");
        const QString longRun(70 * 1024, u'x');
        QTest::newRow("empty") << QString();
        QTest::newRow("short") << QStringLiteral("a:B:b\u00BF\r:x:c:sz=12 d");
        QTest::newRow("many pieces") << (longRun + ":I:y\r").repeated(5) + "tail:open";
        QTest::newRow("CR LF across a piece boundary") << longRun + "\r:B:\ny\r\n:/B:\rz";
        QTest::newRow("CR at the very end") << longRun + "\r:B:";
    }

    void setPlainPass_givesTheDocumentOfTheWholePlainText()
    {
        QFETCH(QString, laidOut);
        QTextDocument whole;
        whole.setPlainText(QStringLiteral("old"));
        whole.setPlainText(StyleTokens::RemoveStyledStuff(laidOut));
        QTextDocument inPieces;
        inPieces.setPlainText(QStringLiteral("old"));
        LayoutDocument::SetPlainPass(inPieces, laidOut);

        QCOMPARE(LayoutDocument::RawText(inPieces), LayoutDocument::RawText(whole));
        QCOMPARE(layouttest::Describe(inPieces), layouttest::Describe(whole));
        for (QTextBlock a = inPieces.begin(); a.isValid(); a = a.next())
            QCOMPARE(a.blockFormat(), whole.begin().blockFormat());
        QVERIFY(!inPieces.isUndoAvailable());
    }

    void setStyledText_givesEachCharacterItsStyle()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("old text"));
        const QString laidOut = QStringLiteral("x:B:b\r:font=Courier::sz=20:c\u00BF:I::U:d:/B: e:f");
        QCOMPARE(LayoutDocument::SetStyledText(document, laidOut), StyleTokens::ParseStyledStuff2(laidOut).text);
        QCOMPARE(LayoutDocument::RawText(document), QStringLiteral("xb\rc:d e:f"));
        QCOMPARE(Describe(document), QStringLiteral("x{12,'Helvetica'}b\r{B,12,'Helvetica'}c:{B,20,'Courier'}"
                                                    "d{B,I,U,20,'Courier'} e{I,U,20,'Courier'}:f{'Times'}"));
        QVERIFY(!document.isUndoAvailable());

        // All of it unstyled: only the font "Times", nothing else of its own.
        LayoutDocument::SetStyledText(document, QStringLiteral(":open"));
        QCOMPARE(Describe(document), QStringLiteral(":open{'Times'}"));
        QCOMPARE(LayoutDocument::SetStyledText(document, QString()), QString());
        QCOMPARE(LayoutDocument::RawText(document), QString());
    }

    // A spell's "¿" reaches the output area as it is in both passes; the
    // template's protected colon comes back as ":".
    void passes_keepASpellsInvertedQuestionMark_data()
    {
        layouttest::AddPassRows();
    }
    void passes_keepASpellsInvertedQuestionMark()
    {
        QFETCH(bool, styled);
        const LaidOutText laidOut = Laid(
            QStringLiteral("Name\u00BF \u00AB\u00BFQu\u00E9?\u00BB:B:\r\u00B6Name\u00BF \u00AB\u00BFS\u00ED!\u00BB\r\u00B6"));
        const Chunks chunks(laidOut, 3);
        QTextDocument document;
        QString withoutTokens;
        if (styled)
            LayoutDocument::SetStyledText(document, chunks.source(), withoutTokens);
        else
            LayoutDocument::SetPlainPass(document, chunks.source());
        QCOMPARE(LayoutDocument::RawText(document),
                 QStringLiteral("Name: \u00BFQu\u00E9?\rName: \u00BFS\u00ED!\r"));
        if (styled) {
            QCOMPARE(withoutTokens, QStringLiteral("Name\u00BF \u00BFQu\u00E9?\rName\u00BF \u00BFS\u00ED!\r"));
            QCOMPARE(Describe(document),
                     QStringLiteral("Name: \u00BFQu\u00E9?\r{12,'Helvetica'}Name: \u00BFS\u00ED!\r{B,12,'Helvetica'}"));
        }
    }

    // A run's chunk goes into the document stretch by stretch: the breaks
    // come out as the chunk's whole text would give them, and each stretch
    // keeps its origin and its block.
    void appendAsRaw_ofLaidOutText_keepsStretchesAndBlocks()
    {
        const LaidOutText chunk = Laid(QStringLiteral("a\r\u00AB\nb\u00BB\u2029\u00B6\u00AB\r\u00BB\u00AB\u00BB\n\n\u00B6c\r\n"));
        LaidOutText raw;
        LayoutDocument::AppendAsRaw(raw, chunk);
        QString whole;
        LayoutDocument::AppendAsRaw(whole, chunk.Text());
        QCOMPARE(raw.Text(), whole);
        QCOMPARE(raw.Text(), QStringLiteral("a\rb\r\r\rc\r"));
        QStringList stretches;
        raw.ForEachStretch([&](const LaidOutText::Stretch& stretch) {
            stretches.append((stretch.origin == Origin::Value ? "value " : "template ") + stretch.text.toString()
                             + (stretch.endsBlock ? " |" : ""));
        });
        QCOMPARE(stretches, QStringList({"template a\r", "value b", "template \r |", "value \r", "template \r |",
                                         "template c\r"}));
    }

    // A long layout of short lines, and a long line among them: the text
    // reads back as it was, and laid out on a page wide enough for its
    // longest line, each line of it is a line of its own, a CR LF pair one
    // break.
    void passes_shortLines_eachShowOnALineOfItsOwn_data()
    {
        layouttest::AddPassRows();
    }

    void passes_shortLines_eachShowOnALineOfItsOwn()
    {
        QFETCH(bool, styled);
        const QString laidOut =
            QStringLiteral(":B:abcd:/B:efgh\r").repeated(400) + QString(1500, u'x') + QStringLiteral("\ry\r\nz");
        QTextDocument document;
        if (styled)
            LayoutDocument::SetStyledText(document, laidOut);
        else
            LayoutDocument::SetPlainPass(document, laidOut);

        QStringList expected = QStringLiteral("abcdefgh\r").repeated(400).split(u'\r');
        expected.removeLast();
        expected << QString(1500, u'x') << "y" << "z";
        QCOMPARE(LayoutDocument::RawText(document), expected.join(u'\r'));
        document.setTextWidth(1e7);
        document.documentLayout()->documentSize(); // lays the whole text out
        QStringList shown;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                shown.append(block.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
            }
        }
        QCOMPARE(shown, expected);
    }
};

ORVANE_TEST_MAIN(TestStyleTokens)
#include "tst_styletokens.moc"
