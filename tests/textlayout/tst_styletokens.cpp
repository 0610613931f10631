#include "textlayout/LayoutDocument.h"
#include "textlayout/StyleTokens.h"

#include "LayoutTestSupport.h"
#include "OrvaneTestMain.h"

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>

using layouttest::Describe;

namespace {

// laidOut handed over in pieces of size characters (the last one shorter).
StyleTokens::Source InPieces(const QString& laidOut, qsizetype size)
{
    return [&laidOut, size](const StyleTokens::Feed& feed) {
        for (qsizetype i = 0; i < laidOut.size(); i += size)
            feed(QStringView(laidOut).mid(i, size));
    };
}

constexpr qsizetype kPieceSizes[] = {1, 2, 3, 7};

// The plain pass's rule read directly, over the whole text at once: at a
// colon that begins a switch token the token goes; at a colon that begins
// ":sz=" or ":font=" the text up to and including the next colon or
// protected colon goes, and when none follows, the rest stays; every other
// character stays, a protected colon as ":".
QString PlainByTheRule(const QString& text)
{
    const QStringList switches = {":B:", ":/B:", ":I:", ":/I:", ":U:", ":/U:"};
    const QStringList runs = {":sz=", ":font="};
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView rest = QStringView(text).sliced(i);
        bool removed = false;
        for (const QString& token : switches) {
            if (!removed && rest.startsWith(token, Qt::CaseInsensitive)) {
                i += token.size();
                removed = true;
            }
        }
        for (const QString& prefix : runs) {
            if (removed || !rest.startsWith(prefix, Qt::CaseInsensitive))
                continue;
            qsizetype close = i + prefix.size();
            while (close < text.size() && text.at(close) != u':' && text.at(close) != u'\u00BF')
                ++close;
            if (close == text.size())
                return out + rest.toString();
            i = close + 1;
            removed = true;
        }
        if (removed)
            continue;
        out += text.at(i) == u'\u00BF' ? QChar(u':') : text.at(i);
        ++i;
    }
    return out;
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
        QTest::newRow("unclosed colon ends the scan") << "see:sz=12 here" << "see{12,'Helvetica'}:sz=12 here{rest}";
        QTest::newRow("protected colon cannot close a run") << ":sz=12 Range\u00BF" << ":sz=12 Range:{rest}";
        QTest::newRow("spell text colon takes the text to the next")
            << "a:B:b:c" << "a{12,'Helvetica'}b{B,12,'Helvetica'}:c{rest}";
        QTest::newRow("tokens across lines") << "one:B\rtwo:three" << "onethree{12,'Helvetica'}";
    }
    void styledPass_setsTheStyleOfWhatFollows()
    {
        QFETCH(QString, laidOut);
        QFETCH(QString, expected);
        QCOMPARE(Describe(StyleTokens::ParseStyledStuff2(laidOut)), expected);
        // The same text handed over in pieces, tokens cut in two included.
        for (const qsizetype size : kPieceSizes) {
            StyleTokens::Styled styled;
            styled.styledLength = StyleTokens::ParseStyledStuff2(
                InPieces(laidOut, size), styled.text, [&styled](const StyleTokens::StyleRun& run) {
                    styled.runs.append(run);
                });
            QCOMPARE(Describe(styled), expected);
        }
    }

    void styledPass_keepsProtectedColonsForTheTrace()
    {
        const StyleTokens::Styled styled = StyleTokens::ParseStyledStuff2(QStringLiteral(":B:a\u00BF:x:b"));
        QCOMPARE(styled.text, QStringLiteral("a\u00BFb"));
        QCOMPARE(styled.styledLength, 3);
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
        for (const qsizetype size : kPieceSizes) {
            QString kept;
            StyleTokens::RemoveStyledStuff(InPieces(laidOut, size), [&kept](QStringView piece) { kept += piece; });
            QCOMPARE(StyleTokens::RestoreColons(kept), expected);
        }
    }

    // Random texts over the characters the rule turns on, handed over whole
    // and cut into pieces at random: the pass gives what the rule read
    // directly gives.
    void plainPass_agreesWithTheRuleReadDirectly()
    {
        const QStringList bits = {":", ":", ":", "\u00BF", "B", "b", "/", "I", "u", "U", "s", "S", "z", "Z",
                                  "=", "f", "F", "o", "n", "t", "x", " ", "\r", "\u017F", ":B:", ":/i:", ":sz=",
                                  ":font=", ":SZ=12", "::", "9"};
        QRandomGenerator random(31337);
        for (int round = 0; round < 20000; ++round) {
            QString laidOut;
            const int count = random.bounded(30);
            for (int i = 0; i < count; ++i)
                laidOut += bits.at(random.bounded(int(bits.size())));
            const QString expected = PlainByTheRule(laidOut);
            QString whole = StyleTokens::RemoveStyledStuff(laidOut);
            if (whole != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\" gave \"%2\", not \"%3\"").arg(laidOut, whole, expected)));
            QList<qsizetype> cuts;
            for (qsizetype at = 0; at < laidOut.size(); at += 1 + random.bounded(8))
                cuts.append(at);
            cuts.append(laidOut.size());
            QString kept;
            StyleTokens::RemoveStyledStuff(
                [&](const StyleTokens::Feed& feed) {
                    for (qsizetype i = 0; i + 1 < cuts.size(); ++i)
                        feed(QStringView(laidOut).sliced(cuts.at(i), cuts.at(i + 1) - cuts.at(i)));
                },
                [&kept](QStringView piece) { kept += piece; });
            kept = StyleTokens::RestoreColons(kept);
            if (kept != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\" in pieces gave \"%2\", not \"%3\"").arg(laidOut, kept, expected)));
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

    // A long layout of short lines is held in paragraphs of at least a
    // thousand characters, its lines broken within them; the text reads
    // back as it was, and a CR LF pair stays one paragraph break.
    void passes_shortLines_makeParagraphsOfAThousandCharactersOrMore_data()
    {
        layouttest::AddPassRows();
    }

    void passes_shortLines_makeParagraphsOfAThousandCharactersOrMore()
    {
        QFETCH(bool, styled);
        // 400 lines of 8 characters and a CR, a line of 1,500, then a CR LF.
        const QString laidOut =
            QStringLiteral(":B:abcd:/B:efgh\r").repeated(400) + QString(1500, u'x') + QStringLiteral("\ry\r\nz");
        QTextDocument document;
        if (styled)
            LayoutDocument::SetStyledText(document, laidOut);
        else
            LayoutDocument::SetPlainPass(document, laidOut);

        QCOMPARE(LayoutDocument::RawText(document),
                 QStringLiteral("abcdefgh\r").repeated(400) + QString(1500, u'x') + QStringLiteral("\ry\rz"));
        // 112 lines make the first paragraph that reaches 1,000 characters
        // (1,007 with the line breaks); the last 64 lines run on into the
        // long line.
        QList<int> lengths;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            lengths.append(block.length() - 1);
        QCOMPARE(lengths, QList<int>({1007, 1007, 1007, 64 * 9 + 1500, 1, 1}));
    }
};

ORVANE_TEST_MAIN(TestStyleTokens)
#include "tst_styletokens.moc"
