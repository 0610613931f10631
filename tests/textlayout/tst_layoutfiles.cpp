/*
 * Tests three parts of the text-layout code: the layout format file, the help text and the RTF
 * writer. The format file splits at a ":DIVIDER:" tag into a template and a divider, is written as
 * UTF-8 and is read back from disk. The help text has a fixed size, line count and set of styled
 * ranges. RTF output is checked both as raw bytes and through ReadRtf, which parses it back into a
 * font table and the font number of each character. Render flattens Parts into one "tmpl|divider"
 * string, so each data row can state both fields at once.
 */
#include "platform/FailingDevice.h"
#include "textlayout/LayoutFormatFile.h"
#include "textlayout/LayoutHelpText.h"
#include "textlayout/RtfWriter.h"

#include "LayoutTestSupport.h"
#include "OrvaneTestMain.h"

#include <QBuffer>
#include <QMap>
#include <QTextCursor>

using Parts = LayoutFormatFile::Parts;

namespace {

// Joins the two fields with "|", so Parts{":NAME:", ":CR:"} renders as ":NAME:|:CR:" and an empty
// Parts renders as "|".
QString Render(const Parts& parts)
{
    return parts.tmpl + "|" + parts.divider;
}

QTextCharFormat Format(const QString& font, double size, bool bold = false, bool italic = false,
                       bool underline = false)
{
    // Builds a format with one font family and a point size; the RTF tests insert text with it to
    // control which font each character carries.
    QTextCharFormat f;
    f.setFontFamilies({font});
    f.setFontPointSize(size);
    // Weight is set only for bold, so a non-bold format leaves the weight unset instead of setting
    // it to normal; italic and underline are always set explicitly.
    if (bold)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    return f;
}

// What an RTF reader takes from RTF: the font table, and each character of
// the text with the number of its font. It reads groups, control words with
// their numbers, "\'hh", "\uN" with its one fallback character, and
// escaped characters; text before the end of the font table is an error.
struct ReadBack
{
    // Font number to name, stored when the entry's semicolon is reached; a repeated number
    // overwrites the earlier name.
    QMap<int, QString> fonts;
    QString text;
    // Parallel to text: one font number for each character appended there.
    QList<int> fontOf;
    // Stays empty unless a character of text arrived before the font table's group closed.
    QString error;
};

// Reads the bytes once, left to right, tracking brace depth; nothing is undone when a group closes
// except the end of the font table.
ReadBack ReadRtf(const QByteArray& rtf)
{
    ReadBack out;
    int depth = 0;
    // The depth recorded is the one reached after the "{" that opens "\fonttbl", so only that
    // group's own "}" ends the table.
    int tableDepth = -1; // the font table's group while it is read
    bool tableDone = false;
    // Number of the table entry being read, taken from its "\fN"; the next name is stored under
    // it.
    int entry = -1;
    QString name;
    // The last "\fN" seen outside the table; groups do not save or restore it, so it holds until
    // the next "\fN".
    int font = 0;
    int skip = 0; // fallback characters still to pass over
    // Every decoded character passes through here: first a pending fallback is skipped, then it
    // goes into a table name, otherwise into the text.
    const auto put = [&](QChar c) {
        if (skip > 0) {
            --skip;
        } else if (tableDepth >= 0) {
            // A semicolon ends an entry, so a font name can only reach the table without one; see
            // the "semicolon replaced" row below.
            if (c == u';') {
                out.fonts[entry] = name;
                name.clear();
            } else {
                name += c;
            }
        } else {
            // The error is recorded, but the character is still appended, so the text comparisons
            // go on.
            if (!tableDone)
                out.error = QStringLiteral("text before the font table");
            out.text += c;
            out.fontOf.append(font);
        }
    };
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (qsizetype i = 0; i < rtf.size();) {
        const char c = rtf.at(i++);
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // Trace "{\rtf1{\fonttbl{\f0\fnil Times;}}": "\fonttbl" sets tableDepth to 2, the
            // entry's "}" comes at depth 3 and is passed over, and the next "}" at depth 2 ends
            // the table.
            if (depth == tableDepth) {
                tableDepth = -1;
                tableDone = true;
            }
            --depth;
        } else if (c == '\\' && i < rtf.size()) {
            const char d = rtf.at(i);
            // An escaped backslash or brace is a literal character, so it never changes the depth.
            if (d == '\\' || d == '{' || d == '}') {
                put(QChar(d));
                ++i;
            } else if (d == '\'') {
                // Takes the two hex digits after the quote as one byte value; i moves past the
                // quote and both digits.
                put(QChar(rtf.mid(i + 1, 2).toInt(nullptr, 16)));
                i += 3;
            } else {
                // A control word is its letters, an optional "-", optional digits and one optional
                // delimiting blank. For "\fnil Times" the word is "fnil", the blank is consumed,
                // and the name starts at "T".
                qsizetype j = i;
                while (j < rtf.size() && isLetter(rtf.at(j)))
                    ++j;
                const QByteArray word = rtf.mid(i, j - i);
                qsizetype k = j;
                if (k < rtf.size() && rtf.at(k) == '-')
                    ++k;
                while (k < rtf.size() && isDigit(rtf.at(k)))
                    ++k;
                // Missing digits give 0, so a bare "\f" selects font 0. Words that are not handled
                // below, such as "rtf1", "fnil" or "b0", are consumed and ignored.
                const int number = rtf.mid(j, k - j).toInt();
                // The delimiting blank belongs to the control word and is never text.
                if (k < rtf.size() && rtf.at(k) == ' ')
                    ++k;
                i = k;
                if (word == "fonttbl") {
                    tableDepth = depth;
                } else if (word == "f") {
                    (tableDepth >= 0 ? entry : font) = number;
                } else if (word == "par") {
                    // A paragraph break reads back as "\r", the separator the layout text uses.
                    put(u'\r');
                } else if (word == "tab") {
                    put(u'\t');
                } else if (word == "u") {
                    put(QChar(char16_t(qint16(number))));
                    skip = 1;
                }
            }
        } else if (c != '\n' && c != '\r') {
            // The uchar cast maps bytes of 0x80 and above to U+0080 through U+00FF instead of
            // negative values.
            put(QChar(uchar(c)));
        }
    }
    return out;
}

} // namespace

class TestLayoutFiles : public QObject
{
    Q_OBJECT

private slots:
    // ---- Layout format file ------------------------------------------------

    void formatFile_splitsAtTheFirstDividerTag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The tag alone gives an empty template and an empty divider.
        QTest::newRow("tag alone") << ":DIVIDER:" << "|";
        QTest::newRow("empty file") << "" << "|";
        // With no tag, the whole text is the template and the divider is empty.
        QTest::newRow("no tag: all template") << ":NAME:\r:LVL:" << ":NAME:\r:LVL:|";
        QTest::newRow("both parts") << ":NAME:\r:DIVIDER::CR:--" << ":NAME:\r|:CR:--";
        // The tag is matched in any letter case.
        QTest::newRow("lower-case tag") << "a:divider:b" << "a|b";
        // Only the first tag splits; later ones, in any case, stay in the divider as written.
        QTest::newRow("later tags stay in the divider") << "a:DIVIDER:b:Divider:c" << "a|b:Divider:c";
    }
    void formatFile_splitsAtTheFirstDividerTag()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Render(LayoutFormatFile::Split(text)), expected);
    }

    // Write emits the template, the tag and the divider, with nothing added around them.
    void formatFile_writesExactlyItsThreeFields()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(LayoutFormatFile::Write(buffer, Parts{QString(), QString()}));
        // Even empty parts write the tag, so reading the file back still finds the boundary.
        QCOMPARE(buffer.data(), QByteArray(":DIVIDER:"));

        QBuffer full;
        full.open(QIODevice::WriteOnly);
        // Non-ASCII characters go out as UTF-8. A template ending in ":::" runs straight into the
        // tag, which gives "::::DIVIDER:".
        QVERIFY(LayoutFormatFile::Write(full, Parts{QStringLiteral(":B::NAME:\u00A0\r\t:::"), QStringLiteral(":CR:\u20AC")}));
        QCOMPARE(full.data(), QByteArray(":B::NAME:\xC2\xA0\r\t::::DIVIDER::CR:\xE2\x82\xAC"));

        FailingDevice failing(5);
        // Write must return false when the device fails under it.
        QVERIFY(!LayoutFormatFile::Write(failing, Parts{QStringLiteral("template"), QString()}));
    }

    void formatFile_readsUtf8OrMacRoman_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTF-8") << QByteArray("\xC2\xBF:DIVIDER:\xC3\xB1") << "\u00BF|\u00F1";
        // One leading byte-order mark is dropped on reading.
        QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBFx:DIVIDER:y") << "x|y";
        // Only one mark is dropped; a second one stays as U+FEFF at the start of the template.
        QTest::newRow("a second mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx:DIVIDER:y") << QStringLiteral("\uFEFFx|y");
        // Bytes that are not valid UTF-8 are read as Mac Roman, per this row.
        QTest::newRow("Mac Roman") << QByteArray("\x96:DIVIDER:\xC0") << "\u00F1|\u00BF";
        // CR characters are kept as they are, with no line-end translation.
        QTest::newRow("CR kept") << QByteArray("a\rb:DIVIDER:\r") << "a\rb|\r";
    }
    void formatFile_readsUtf8OrMacRoman()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("f.splLyt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The bytes are written raw, so Read sees exactly the row's bytes.
        f.write(bytes);
        f.close();
        Parts parts;
        QVERIFY(LayoutFormatFile::Read(path, parts));
        QCOMPARE(Render(parts), expected);
    }

    // Saving and loading gives the template back unchanged, a U+FEFF at its
    // start (pasted text brings one along) included.
    void formatFile_savedAndLoaded_givesBothFieldsBack_data()
    {
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<QString>("divider");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ordinary") << ":NAME:\r" << ":CR:" << QByteArray(":NAME:\r:DIVIDER::CR:");
        // A template starting with U+FEFF is written with one extra mark ahead of it, so the mark
        // that Read drops is the added one.
        QTest::newRow("template beginning with U+FEFF")
            << QStringLiteral("\uFEFF:NAME:") << QString() << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF:NAME::DIVIDER:");
        // Two leading U+FEFF become three marks on disk.
        QTest::newRow("template of two U+FEFF") << QStringLiteral("\uFEFF\uFEFF") << QStringLiteral("x")
                                                << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF:DIVIDER:x");
        // A mark inside the template or in the divider is written once, with no extra mark.
        QTest::newRow("U+FEFF within") << QStringLiteral("a\uFEFF") << QStringLiteral("\uFEFF") << QByteArray("a\xEF\xBB\xBF:DIVIDER:\xEF\xBB\xBF");
        // An empty template gets no added mark; the divider's mark after the tag is kept on
        // reading.
        QTest::newRow("empty template, divider with U+FEFF")
            << QString() << QStringLiteral("\uFEFF") << QByteArray(":DIVIDER:\xEF\xBB\xBF");
    }
    void formatFile_savedAndLoaded_givesBothFieldsBack()
    {
        QFETCH(QString, tmpl);
        QFETCH(QString, divider);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("f.splLyt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(LayoutFormatFile::Write(f, Parts{tmpl, divider}));
        f.close();
        // The bytes on disk are checked before reading them back, so both directions are pinned
        // down.
        QCOMPARE(layouttest::ReadAll(path), bytes);
        Parts parts;
        QVERIFY(LayoutFormatFile::Read(path, parts));
        QCOMPARE(parts.tmpl, tmpl);
        QCOMPARE(parts.divider, divider);
    }

    void formatFile_unreadableFile_leavesPartsAlone()
    {
        QTemporaryDir dir;
        Parts parts{QStringLiteral("kept"), QStringLiteral("too")};
        QString error;
        // A missing file makes Read fail and fill the optional error text.
        QVERIFY(!LayoutFormatFile::Read(dir.filePath("missing.splLyt"), parts, &error));
        QVERIFY(!error.isEmpty());
        // A directory path fails too; the check after it shows that neither failure touched parts.
        QVERIFY(!LayoutFormatFile::Read(dir.path(), parts));
        QCOMPARE(Render(parts), QString("kept|too"));
    }

    // ---- Help text ---------------------------------------------------------

    void helpText_has39LinesOf790Characters()
    {
        const QString text = LayoutHelpText::Text();
        // Size in UTF-16 units.
        QCOMPARE(text.size(), 790);
        // Lines are separated by CR alone.
        const QStringList lines = text.split(u'\r');
        QCOMPARE(lines.size(), 39);
        // 39 lines with no trailing CR means exactly 38 CRs and a non-empty last line.
        QVERIFY(!text.endsWith(u'\r'));
        QCOMPARE(lines.at(0), QString("Orvane Layout Format"));
        QCOMPARE(lines.at(2), QString(":::\tColon character"));
        // Doubled and trailing blanks in the expected lines are compared exactly.
        QCOMPARE(lines.at(9), QString("\t:DSCL_x:\tDescriptors with separator  x"));
        QCOMPARE(lines.at(10), QString(":LVL:\t\tLevels"));
        QCOMPARE(lines.at(11), QString("\t:LVL_x:\tLevels with separator x "));
        QCOMPARE(lines.at(24), QString("If Styled is selected"));
        QCOMPARE(lines.at(32), QString(":font=<font>:\tfont name"));
        QCOMPARE(lines.at(38), QString(":CR:\t\tLine feed/Carriage return"));
    }

    void helpText_stylesTitleAndHeadingsOnly()
    {
        const QString text = LayoutHelpText::Text();
        const QList<LayoutHelpText::StyledRange> ranges = LayoutHelpText::StyledRanges();
        // Exactly three ranges are styled: the title and two headings.
        QCOMPARE(ranges.size(), 3);
        // The first range spans the first 20 characters, the whole title line checked in the
        // previous test.
        QCOMPARE(ranges.at(0), (LayoutHelpText::StyledRange{0, 20, true, false}));
        QCOMPARE(text.mid(ranges.at(1).start, ranges.at(1).length), QString("Divider Format"));
        QVERIFY(ranges.at(1).bold && !ranges.at(1).underline);
        QCOMPARE(text.mid(ranges.at(2).start, ranges.at(2).length), QString("If Styled is selected"));
        QVERIFY(!ranges.at(2).bold && ranges.at(2).underline);
    }

    // ---- RTF writer --------------------------------------------------------

    // The font table comes whole and first, however long its names are:
    // every length of name up to ten thousand characters.
    void rtf_fontTableOfAnyLength_comesFirst()
    {
        // Tries every name length from 1 to 10000. A font table that came after any text would
        // show up in read.error.
        for (int length = 1; length <= 10000; ++length) {
            const QString name(length, u'F');
            QTextDocument document;
            QTextCursor c(&document);
            c.insertText(QStringLiteral("a"), Format(name, 12));
            c.insertText(QStringLiteral("b\u00F6"), Format("Times", 12));
            const ReadBack read = ReadRtf(RtfWriter::FromDocument(document));
            // Packs the error, text, character count, each character's font name and the table
            // size into one string, so one comparison and one message cover them all.
            const QString found = read.error + "|" + read.text + "|" + QString::number(read.fontOf.size()) + "|"
                                + read.fonts.value(read.fontOf.value(0)) + "|" + read.fonts.value(read.fontOf.value(1))
                                + "|" + read.fonts.value(read.fontOf.value(2)) + "|"
                                + QString::number(read.fonts.size());
            // Two table entries for three characters means the Times runs share one entry.
            const QString expected = "|ab\u00F6|3|" + name + "|Times|Times|2";
            // Stops at the first failing length and shows at most 200 characters of the result.
            if (found != expected)
                QFAIL(qPrintable(QStringLiteral("a font name of %1 characters: %2").arg(length).arg(found.left(200))));
        }
    }

    void rtf_escapesText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        // A backslash and braces each get a backslash in front.
        QTest::newRow("RTF's own characters") << "a\\b{c}" << QByteArray("a\\\\b\\{c\\}");
        // A tab becomes "\tab" plus its delimiting blank.
        QTest::newRow("tab") << "a\tb" << QByteArray("a\\tab b");
        // A line separator becomes "\par" followed by a newline.
        QTest::newRow("line break") << "a\u2028b" << QByteArray("a\\par\nb");
        QTest::newRow("Latin") << "\u00F1\u00BF" << QByteArray("\\u241\\'3f\\u191\\'3f");
        QTest::newRow("euro") << "\u20AC" << QByteArray("\\u8364\\'3f");
        QTest::newRow("no-break space") << "a\u00A0b" << QByteArray("a\\u160\\'3fb");
        // A character outside the BMP is written as its two UTF-16 units, each as a signed 16-bit
        // decimal.
        QTest::newRow("emoji as two signed units") << QString::fromUtf8("\xF0\x9F\x98\x80")
                                                   << QByteArray("\\u-10179\\'3f\\u-8704\\'3f");
    }
    void rtf_escapesText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QTextDocument document;
        // The angle brackets mark where the text begins and ends, so contains() pins down both
        // edges of the escaped text.
        QTextCursor(&document).insertText("<" + text + ">", Format("Times", 12));
        const QByteArray rtf = RtfWriter::FromDocument(document);
        QVERIFY2(rtf.contains("<" + written + ">"), rtf.constData());
        // Every byte of the output must be 7-bit ASCII.
        for (const char c : rtf)
            QVERIFY(uchar(c) < 0x80);
    }

    void rtf_fontTableNames_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("blank inside") << "Courier New" << QByteArray("{\\f0\\fnil Courier New;}");
        // A semicolon would end the entry early, so it is written as a blank.
        QTest::newRow("semicolon replaced") << "A;B" << QByteArray("{\\f0\\fnil A B;}");
        QTest::newRow("braces escaped") << "A{B}" << QByteArray("{\\f0\\fnil A\\{B\\};}");
        QTest::newRow("accented") << "F\u00F6nt" << QByteArray("{\\f0\\fnil F\\u246\\'3fnt;}");
        // An empty family name falls back to the document's default font.
        QTest::newRow("empty takes the default font") << "" << QByteArray("{\\f0\\fnil Fallback Sans;}");
    }
    void rtf_fontTableNames()
    {
        QFETCH(QString, font);
        QFETCH(QByteArray, entry);
        QTextDocument document;
        // Setting a known default font gives the fallback a name the rows can expect.
        document.setDefaultFont(QFont(QStringLiteral("Fallback Sans"), 9));
        QTextCursor(&document).insertText(QStringLiteral("x"), Format(font, 12));
        const QByteArray rtf = RtfWriter::FromDocument(document);
        QVERIFY2(rtf.contains("{\\fonttbl" + entry + "}"), rtf.constData());
    }

    void rtf_unstyledText_takesTheDefaultFont()
    {
        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("Fallback Sans"), 9));
        // Plain text carries no character format, so the default font applies; the CR splits it
        // into two paragraphs.
        document.setPlainText(QStringLiteral("one\rtwo"));
        const QByteArray rtf = RtfWriter::FromDocument(document);
        QVERIFY2(rtf.contains("{\\fonttbl{\\f0\\fnil Fallback Sans;}}"), rtf.constData());
        // "\fs" counts half-points, so the 9-point default is written "\fs18". Bold, italic and
        // underline are reset explicitly before the text.
        QVERIFY2(rtf.contains("\\f0\\fs18\\b0\\i0\\ulnone one\\par\ntwo"), rtf.constData());

        // An empty document still gives a complete RTF header and closing.
        const QByteArray empty = RtfWriter::FromDocument(QTextDocument());
        QVERIFY(empty.startsWith("{\\rtf1"));
        QVERIFY(empty.endsWith("\\pard\\plain\n\n}\n"));
    }
};

ORVANE_TEST_MAIN(TestLayoutFiles)
#include "tst_layoutfiles.moc"
