/*
 * Tests TextFileReader's reading of files into lines and NumberReader::leadingInt's reading of a
 * leading integer. Each fixture is written as raw bytes into a temporary folder that the test
 * object holds, then read back through readLines. The row data covers break styles, byte-order
 * marks, UTF-8, the fallback decoding and UTF-16. decode, decodeKeepingMark, decodeLines and
 * splitLines are also checked against one another, so that decoding line by line never drifts from
 * decoding the whole text and then splitting it. Each *_data slot feeds named rows to the slot of
 * the same name without the suffix.
 */
#include "platform/NumberReader.h"
#include "platform/TextFileReader.h"

#include "OrvaneTestMain.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <limits>

namespace {

// A UTF-16 file of the given byte order: its mark, then raw, then text.
QByteArray Utf16(bool bigEndian, const QString& text, const QByteArray& raw = QByteArray())
{
    // The raw bytes go between the mark and the encoded text, so a row can insert code units that
    // no valid QString would encode, such as an unpaired surrogate half.
    QStringEncoder encoder(bigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE);
    return QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE") + raw + QByteArray(encoder.encode(text));
}

} // namespace

// m_dir lives as long as the test object, so every fixture written during the run shares one
// folder, which QTemporaryDir removes when it is destroyed.
class TestTextInput : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString writeFile(const QByteArray& bytes)
    {
        // The counter is static and never reset, so each call in the process gets a fresh name
        // (f1.txt, f2.txt, …) and no row reads a file left by another.
        static int n = 0;
        const QString path = m_dir.filePath(QStringLiteral("f%1.txt").arg(++n));
        QFile f(path);
        // A short write is fatal rather than a test failure, because this helper returns a path
        // and cannot use QVERIFY; a missing fixture would otherwise pass as an unreadable-file
        // case.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

private slots:
    void readLines_splitsAndDecodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // An empty file gives no lines, a final break adds no empty line, and a file holding only
        // a break gives one empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("no final break") << QByteArray(":\nFireball") << QStringList{":", "Fireball"};
        QTest::newRow("mixed") << QByteArray("a\rb\r\nc\nd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("empty lines kept") << QByteArray("a\n\n\nb") << QStringList{"a", "", "", "b"};
        // A CR ends a line by itself unless an LF follows it, so CR CR and LF CR each make two
        // breaks, but CRLF makes one.
        QTest::newRow("CR CR is two breaks") << QByteArray("a\r\rb") << QStringList{"a", "", "b"};
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("only a break") << QByteArray("\n") << QStringList{""};
        QTest::newRow("blanks kept") << QByteArray(" a \n\t:") << QStringList{" a ", "\t:"};
        QTest::newRow("BOM dropped") << QByteArray("\xEF\xBB\xBFSchool: x\n") << QStringList{"School: x"};
        QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9\n") << QStringList{QStringLiteral("Caf\u00e9")};
        QTest::newRow("Mac Roman") << QByteArray("Caf\x8E\r\xD2q\xD3") << QStringList{QStringLiteral("Caf\u00e9"), QStringLiteral("\u201cq\u201d")};
        QTest::newRow("BOM then Mac Roman") << QByteArray("\xEF\xBB\xBF\x8E") << QStringList{QStringLiteral("\u00e9")};
        QTest::newRow("NUL byte kept") << QByteArray("a\0b", 3) << QStringList{QStringLiteral("a") + QChar(0) + QStringLiteral("b")};
        QTest::newRow("UTF-16LE, LF") << Utf16(false, QStringLiteral("Caf\u00e9\nb\n")) << QStringList{QStringLiteral("Caf\u00e9"), "b"};
        QTest::newRow("UTF-16BE, CRLF") << Utf16(true, QStringLiteral("Caf\u00e9\r\nb\r\n")) << QStringList{QStringLiteral("Caf\u00e9"), "b"};
        QTest::newRow("UTF-16LE, lone CR") << Utf16(false, "a\r\rb") << QStringList{"a", "", "b"};
        QTest::newRow("UTF-16BE, surrogate pair") << Utf16(true, QStringLiteral("\U0001F702\n:")) << QStringList{QStringLiteral("\U0001F702"), ":"};
        QTest::newRow("UTF-16 mark only") << QByteArray("\xFF\xFE") << QStringList();
        // After the mark, "a\0" and "\n\0" are whole code units, and the lone trailing byte
        // becomes one U+FFFD on its own line.
        QTest::newRow("UTF-16LE, odd byte at the end") << QByteArray("\xFF\xFE" "a\0\n\0b", 7) << QStringList{"a", QStringLiteral("\ufffd")};
        QTest::newRow("UTF-16LE mark, then one byte") << QByteArray("\xFF\xFE" "A", 3) << QStringList{QStringLiteral("\ufffd")};
        QTest::newRow("UTF-16BE mark, then one byte") << QByteArray("\xFE\xFF\0", 3) << QStringList{QStringLiteral("\ufffd")};
        // The trailing byte is only half a code unit, not a break, so the unpaired high surrogate
        // and the odd byte give two U+FFFD on a single line.
        QTest::newRow("UTF-16BE, high surrogate, then odd byte") << QByteArray("\xFE\xFF\xD8\0\n", 5) << QStringList{QStringLiteral("\ufffd\ufffd")};
        // The raw unit goes before "a" and the appended unit after "b", so each unpaired surrogate
        // is replaced on its own line.
        QTest::newRow("UTF-16LE, unpaired surrogates") << Utf16(false, "a\nb", QByteArray("\x00\xD8", 2)) + QByteArray("\x00\xDC", 2)
                                                       << QStringList{QStringLiteral("\ufffda"), QStringLiteral("b\ufffd")};
        QTest::newRow("UTF-16BE, second mark dropped") << Utf16(true, QStringLiteral("\ufeffx")) << QStringList{"x"};
    }
    void readLines_splitsAndDecodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        // got starts non-empty so the test proves readLines replaces the list rather than
        // appending to it.
        QStringList got{"left over"};
        QString error;
        QVERIFY(TextFileReader::readLines(writeFile(bytes), got, &error));
        QCOMPARE(got, lines);
        QVERIFY(error.isEmpty());
    }

    // An odd byte at the end reads as U+FFFD whatever comes before it.
    void decode_utf16OddByte_isReplacementCharacter_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("LE, one byte") << QByteArray("\xFF\xFE" "A", 3) << QStringLiteral("\ufffd");
        QTest::newRow("BE, one byte") << QByteArray("\xFE\xFF\0", 3) << QStringLiteral("\ufffd");
        QTest::newRow("LE, after a character") << QByteArray("\xFF\xFE" "a\0b", 5) << QStringLiteral("a\ufffd");
        QTest::newRow("BE, after a break") << QByteArray("\xFE\xFF\0\r\xD8", 5) << QStringLiteral("\r\ufffd");
    }
    void decode_utf16OddByte_isReplacementCharacter()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // All three entry points must agree on the odd byte, and decodeLines must give what
        // splitLines makes of the expected text.
        QCOMPARE(TextFileReader::decode(bytes), text);
        QCOMPARE(TextFileReader::decodeKeepingMark(bytes), text);
        QCOMPARE(TextFileReader::decodeLines(bytes), TextFileReader::splitLines(text));
    }

    // Decoding line by line gives what decoding the whole text and then
    // splitting it gives.
    void decodeLines_equalsDecodeThenSplit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("breaks only") << QByteArray("\r\n\r\r\n\n");
        QTest::newRow("two BOMs") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a\nb");
        QTest::newRow("two BOMs only") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF");
        QTest::newRow("three BOMs") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF");
        QTest::newRow("BOM on a later line") << QByteArray("a\n\xEF\xBB\xBF" "b\r\xEF\xBB\xBF");
        QTest::newRow("BOM after leading break") << QByteArray("\n\xEF\xBB\xBF" "x");
        QTest::newRow("sequence cut by a break") << QByteArray("a\xC3\nb");
        QTest::newRow("sequence cut at the end") << QByteArray("a\nb\xE2\x82");
        QTest::newRow("overlong") << QByteArray("\xC0\x80\n");
        QTest::newRow("surrogate") << QByteArray("x\n\xED\xA0\x80");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
        QTest::newRow("four-byte character") << QByteArray("\xF0\x9F\x94\xA5" "\r\n:");
        QTest::newRow("Mac Roman after BOM") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\x99\n\xEF\xBB\xBF");
        QTest::newRow("NUL and CR") << QByteArray("\0\r\0", 3);
        QTest::newRow("UTF-16 marks on later lines") << Utf16(false, QStringLiteral("\ufeff\ufeffa\r\ufeffb") + QChar(0xD800));
        QTest::newRow("UTF-16 odd byte after a break") << QByteArray("\xFE\xFF\0\n\xD8", 5);
    }
    void decodeLines_equalsDecodeThenSplit()
    {
        QFETCH(QByteArray, bytes);
        // Each row targets a case where a per-line decoder could differ from whole-text decoding:
        // marks after the first line, multi-byte sequences cut by a break or by the end, and
        // invalid sequences next to breaks.
        QCOMPARE(TextFileReader::decodeLines(bytes), TextFileReader::splitLines(TextFileReader::decode(bytes)));
    }

    void readLines_reportsUnreadableFile()
    {
        QStringList got{"left over"};
        QString error;
        // On failure readLines returns false, empties the list it was given, and fills in the
        // error text.
        QVERIFY(!TextFileReader::readLines(m_dir.filePath("missing.txt"), got, &error));
        QVERIFY(got.isEmpty());
        QVERIFY(!error.isEmpty());

        // A folder is not a readable file.
        QVERIFY(!TextFileReader::readLines(m_dir.path(), got));
    }

    void leadingInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        const int maxInt = std::numeric_limits<int>::max();
        const int minInt = std::numeric_limits<int>::min();
        // leadingInt reads an optional sign and then ASCII digits from the very first character,
        // stopping at anything else. A single comma is skipped only when a digit follows it:
        // "1,,0" stops after 1, while ",5", a leading blank or a bare sign gives 0.
        QTest::newRow("plain") << "3" << 3;
        QTest::newRow("trailing text") << "3(seetext)" << 3;
        QTest::newRow("XP suffix") << "500 XP" << 500;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("decimal point stops") << "2.5" << 2;
        QTest::newRow("group comma") << "1,000" << 1000;
        QTest::newRow("two group commas") << "1,250,000 XP" << 1250000;
        QTest::newRow("trailing comma") << "12," << 12;
        QTest::newRow("comma then blank") << "12, 3" << 12;
        QTest::newRow("double comma stops") << "1,,0" << 1;
        QTest::newRow("leading comma") << ",5" << 0;
        QTest::newRow("negative") << "-4" << -4;
        QTest::newRow("plus") << "+4" << 4;
        QTest::newRow("sign only") << "-" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("leading blank") << " 5" << 0;
        QTest::newRow("word") << "see text" << 0;
        QTest::newRow("max") << "2147483647" << maxInt;
        // Values beyond the int range saturate instead of wrapping: "2147483648" gives INT_MAX,
        // and "-99999999999" gives INT_MIN.
        QTest::newRow("saturates high") << "2147483648" << maxInt;
        QTest::newRow("saturates very high") << "99999999999999999999999" << maxInt;
        QTest::newRow("min") << "-2147483648" << minInt;
        QTest::newRow("saturates low") << "-99999999999" << minInt;
        QTest::newRow("arabic-indic digits are no digits") << QStringLiteral("\u0663") << 0;
    }
    void leadingInt()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(NumberReader::leadingInt(text), value);
    }
};

ORVANE_TEST_MAIN(TestTextInput)
#include "tst_textinput.moc"
