// The card layout file without a window: the lines it writes, and how the
// lines it reads, odd ones included, change a design.

#include "cardlayout/CCLayoutFile.h"
#include "cardlayout/ParamEx.h"
#include "platform/TextFileReader.h"

#include "CardDesignSupport.h"
#include "OrvaneTestMain.h"

#include <QTemporaryDir>

using CCLayoutFile::ParseCCLine;

namespace {

// The data a line changes, as one comparable text.
QString Describe(const CardFieldData& f)
{
    // Booleans are spelled as words so the expected texts in the data tables can be read as
    // "b=true" or "vis=false".
    const auto tf = [](bool b) { return QString::fromLatin1(b ? "true" : "false"); };
    // Each arg() fills the lowest-numbered placeholder still left, so %10 to %12 take the last
    // three values. The colour goes through QColor::name() as "#rrggbb", so pure red reads
    // "#ff0000". Comparing one text makes a failed QCOMPARE print every differing value at once.
    return QStringLiteral("size=%1 font=%2 b=%3 i=%4 u=%5 colour=%6 top=%7 left=%8 w=%9 h=%10 vis=%11 text=%12")
        .arg(f.textSize)
        .arg(f.font)
        .arg(tf(f.bold))
        .arg(tf(f.italic))
        .arg(tf(f.underline))
        .arg(f.textColor.name())
        .arg(f.top)
        .arg(f.left)
        .arg(f.width)
        .arg(f.height)
        .arg(tf(f.visible))
        .arg(f.freeText);
}

} // namespace

// Every slot writes its files into the one temporary directory, which QTemporaryDir removes with
// its contents when the test object is destroyed.
class TestCCLayoutFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes design to a file of that name and reads its lines back over the
    // starting design; false unless the file holds one line per field.
    bool SaveAndLoad(const CardDesign& design, const char* name, CardDesign& loaded)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QStringList lines;
        // The file is read only if Write reported success. A value whose line break got through
        // would split its line into two, so a count other than 20 also catches that.
        if (!CCLayoutFile::Write(path, CCLayoutFile::SaveLines(design)) || !TextFileReader::readLines(path, lines)
            || lines.size() != 20)
            return false;
        // The out-parameter is reset to the starting design on every call, so whatever it held
        // before has no effect on the result.
        loaded = cardtest::StartingDesign();
        // std::as_const keeps the range-for from detaching the QStringList.
        for (const QString& line : std::as_const(lines))
            ParseCCLine(line, loaded);
        return true;
    }

private slots:
    // Settings left at their defaults still appear: fontSize=9, Helvetica, width 50, height 16.
    // Flags appear only when set, in the order bold, italic, underline, and visible after the
    // sizes.
    void saveString_theFormatsExamples()
    {
        CardFieldData name;
        name.left = 20;
        name.top = 14;
        name.bold = true;
        name.visible = true;
        QCOMPARE(CCLayoutFile::SaveStringForCCField("name", name),
                 QString("name:fontSize=9;font=Helvetica;bold;colour=0;top=14;left=20;width=50;height=16;visible;"));

        // A free-text field writes its text as "generic=" and, since visible is unset here, writes
        // no "visible" flag. Red 255 is written as colour=255.
        CardFieldData lore;
        lore.left = 20;
        lore.top = 44;
        lore.textColor = QColor(255, 0, 0);
        QCOMPARE(CCLayoutFile::SaveStringForGeneric("0", lore, "Lore"),
                 QString("0:fontSize=9;font=Helvetica;colour=255;top=44;left=20;width=50;height=16;generic=Lore;"));
    }

    void saveString_valuesInTheirWrittenForm_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("line");
        // The colour is written as R + G*256 + B*65536, so pure blue is 255*65536 = 16711680. A
        // font size of 10.5 keeps its fraction.
        QTest::newRow("fraction of a point, pure blue")
            << 10.5 << QColor(0, 0, 255) << false << false << 20
            << "k:fontSize=10.5;font=Helvetica;colour=16711680;top=0;left=20;width=50;height=16;";
        // A whole size such as 24.0 is written without a fraction, and pure green is 255*256 =
        // 65280. A negative left keeps its minus sign.
        QTest::newRow("pure green, italic and underlined, left of the card")
            << 24.0 << QColor(0, 255, 0) << true << true << -30
            << "k:fontSize=24;font=Helvetica;italic;underline;colour=65280;top=0;left=-30;width=50;height=16;";
        // Traced: 1 + 2*256 + 3*65536 = 1 + 512 + 196608 = 197121.
        QTest::newRow("a mixed colour") << 6.25 << QColor(1, 2, 3) << false << false << 0
                                        << "k:fontSize=6.25;font=Helvetica;colour=197121;top=0;left=0;width=50;height=16;";
    }
    void saveString_valuesInTheirWrittenForm()
    {
        QFETCH(double, size);
        QFETCH(QColor, colour);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(int, left);
        QFETCH(QString, line);
        // Only the columns are set, so top stays at its default of 0 in every expected line.
        CardFieldData f;
        f.textSize = size;
        f.textColor = colour;
        f.italic = italic;
        f.underline = underline;
        f.left = left;
        QCOMPARE(CCLayoutFile::SaveStringForCCField("k", f), line);
    }

    void saveString_emptyKeyRaisesParamEx()
    {
        // An empty key is rejected with ParamEx, not written as a line starting with ":".
        QVERIFY_THROWS_EXCEPTION(ParamEx, CCLayoutFile::SaveStringForCCField(QString(), CardFieldData()));
    }

    void write_linesEndInCrAndReplaceTheFileWhole()
    {
        const QString path = m_dir.filePath("lines.cclayout");
        QVERIFY(CCLayoutFile::Write(path, {"a:x;", "b:y;"}));
        // Each line ends in a single CR with no LF, and the last line ends in one too.
        QCOMPARE(cardtest::ReadAll(path), QByteArray("a:x;\rb:y;\r"));
        QVERIFY(CCLayoutFile::Write(path, {"c:z;"}));
        // The shorter second write leaves nothing of the first, so the file is replaced, not
        // overwritten in place.
        QCOMPARE(cardtest::ReadAll(path), QByteArray("c:z;\r"));
    }

    void write_failureLeavesTheOldFileWhole()
    {
        // A name so long that no temporary file can be made beside it.
        const QString path = m_dir.filePath(QString(240, u'x') + ".cclayout");
        // WriteFile can create the 249-character name itself, so the later failure comes from
        // Write and not from the name.
        cardtest::WriteFile(path, "old:line;\r");
        QString error;
        // On failure, Write must both return false and fill the error text.
        QVERIFY(!CCLayoutFile::Write(path, {"new:line;"}, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(cardtest::ReadAll(path), QByteArray("old:line;\r"));
    }

    void saveAndLoad_restoreEveryFieldExactly()
    {
        CardDesign saved = cardtest::StartingDesign();
        int n = 0;
        for (const QString& key : CCLayoutFile::FileOrder()) {
            // Dereferencing find() assumes the starting design holds every key of FileOrder().
            CardFieldData& f = *saved.find(key);
            ++n;
            // Each field gets values from its own counter so that a value loaded into the wrong
            // field shows up. For n = 1 this gives size 6.5, Times, bold, colour (10,254,3), left
            // -27, top 189, width 21, height 11, visible. Left is negative up to n = 3 and top
            // goes negative from n = 19. Sizes step by halves to test fractions.
            f.textSize = 6 + n * 0.5;
            f.font = n % 2 ? "Times" : "Courier New";
            f.bold = n % 2;
            f.italic = n % 3 == 0;
            f.underline = n % 5 == 0;
            f.textColor = QColor(n * 10, 255 - n, n * 3);
            f.left = -40 + n * 13;
            f.top = 200 - n * 11;
            f.width = 20 + n;
            f.height = 10 + n;
            f.visible = n % 4 != 0;
            if (CCLayoutFile::FreeTextSlot(key) >= 0)
                f.freeText = QStringLiteral("Text %1 = é ✓").arg(n);
        }
        CardDesign loaded;
        QVERIFY(SaveAndLoad(saved, "roundtrip.cclayout", loaded));
        for (const QString& key : CCLayoutFile::FileOrder())
            QCOMPARE(Describe(loaded.value(key)), Describe(saved.value(key)));
    }

    // A value is written up to its first ";" or line break, which is all the
    // reader keeps of it: nothing after it may become a setting or a line.
    void saveAndLoad_valueWithASemicolonOrLineBreakKeepsItsStart_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("savedFont");
        QTest::addColumn<QString>("savedText");
        QTest::newRow("free text with settings after a semicolon")
            << "Helvetica" << "Lore;top=900;visible;bold" << "Helvetica" << "Lore";
        QTest::newRow("font name with a flag after a semicolon")
            << "Odd;bold;visible" << "Lore" << "Odd" << "Lore";
        // A value that starts with ";" is saved as empty, and nothing after it becomes a setting.
        QTest::newRow("semicolon first") << ";italic" << ";left=-500" << "" << "";
        QTest::newRow("line of another field after a CR")
            << "Helvetica" << "Lore\rname:visible;bold;" << "Helvetica" << "Lore";
        QTest::newRow("line of another field after an LF")
            << "Times\nschool:visible;" << "Lore" << "Times" << "Lore";
        // An "=" inside a value, blanks around it included, is kept, because only the first "="
        // separates name from value.
        QTest::newRow("equals signs stay") << "A=B" << "x = y" << "A=B" << "x = y";
    }
    void saveAndLoad_valueWithASemicolonOrLineBreakKeepsItsStart()
    {
        QFETCH(QString, font);
        QFETCH(QString, text);
        QFETCH(QString, savedFont);
        QFETCH(QString, savedText);
        CardDesign design = cardtest::StartingDesign();
        CardFieldData& lore = *design.find("0");
        lore.font = font;
        lore.freeText = text;
        CardDesign loaded;
        QVERIFY(SaveAndLoad(design, "semicolon.cclayout", loaded));
        // The expected field starts from the starting design, so only font and text may differ.
        CardFieldData expected = cardtest::StartingDesign().value("0");
        expected.font = savedFont;
        expected.freeText = savedText;
        QCOMPARE(Describe(loaded.value("0")), Describe(expected));
        // The other fields must stay unchanged. This shows that text after a CR or LF, such as
        // "name:visible;bold;", was not read as a line of its own.
        for (const QString& key : CCLayoutFile::FileOrder()) {
            if (key != "0")
                QCOMPARE(Describe(loaded.value(key)), Describe(cardtest::StartingDesign().value(key)));
        }
    }

    void parse_oddLinesLoadToBoundedValues_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // Describe() of the field afterwards
        // For "name" the starting design gives top 14, left 20, width 50, height 16, which later
        // rows fill in.
        const QString plain = "size=9 font=Helvetica b=false i=false u=false colour=#000000 top=%1 left=%2 w=%3 h=%4 "
                              "vis=false text=";

        // A line resets every flag it does not name, so visible becomes false. Numbers it does not
        // name keep their starting values: school's top 14 and left 185.
        QTest::newRow("a single flag turns the others off, the rest stays")
            << "school:bold;" << "school"
            << "size=9 font=Helvetica b=true i=false u=false colour=#000000 top=14 left=185 w=50 h=16 vis=false text=";
        QTest::newRow("key, names and flags in any case")
            << "NAME:FONTSIZE=12;Font=Times;ITALIC;Visible;TOP=30;" << "name"
            << "size=12 font=Times b=false i=true u=false colour=#000000 top=30 left=20 w=50 h=16 vis=true text=";
        QTest::newRow("too many values: the later one wins")
            << "name:top=30;top=40;width=60;width=70;fontSize=10;fontSize=14;" << "name"
            << "size=14 font=Helvetica b=false i=false u=false colour=#000000 top=40 left=20 w=70 h=16 vis=false text=";
        // Each word reads as 0, but a font size of 0 is raised to the lowest size, 1.
        QTest::newRow("words for numbers count as 0")
            << "name:top=abc;left=x5;width=;height=-;fontSize=big;" << "name"
            << "size=1 font=Helvetica b=false i=false u=false colour=#000000 top=0 left=0 w=0 h=0 vis=false text=";
        // Reading stops at the first character that cannot continue a number: "25px" gives 25,
        // "+60" gives 60 and "12." gives 12.
        QTest::newRow("a number read from the start of the value")
            << "name:top=25px;left=7(about);width=+60;height=12.;" << "name" << plain.arg(25).arg(7).arg(60).arg(12);
        QTest::newRow("huge numbers saturate")
            << "name:top=99999999999999999999999;left=-123456789012345678901234567890;"
               "width=1" + QString(400, u'0') + ";height=4294967296;fontSize=100000000000;"
            << "name"
            << "size=500 font=Helvetica b=false i=false u=false colour=#000000 top=10000 left=-10000 w=10000 h=10000 "
               "vis=false text=";
        // Positions and sizes round to the nearest whole number: 20.5 gives 21, 20.4 gives 20,
        // 50.6 gives 51. A height of -3.7 becomes 0, while the font size keeps 10.25.
        QTest::newRow("fractions: whole positions, sizes never negative, a real font size")
            << "name:top=20.5;left=20.4;width=50.6;height=-3.7;fontSize=10.25;" << "name"
            << "size=10.25 font=Helvetica b=false i=false u=false colour=#000000 top=21 left=20 w=51 h=0 vis=false "
               "text=";
        QTest::newRow("a position off the card stays")
            << "name:left=-10;top=0;" << "name" << plain.arg(0).arg(-10).arg(50).arg(16);
        QTest::newRow("font size below the range")
            << "name:fontSize=-4;" << "name" << plain.arg(14).arg(20).arg(50).arg(16).replace("size=9", "size=1");
        // The lowest byte of the number is red.
        QTest::newRow("colour 255 is pure red") << "name:colour=255;" << "name"
                                               << plain.arg(14).arg(20).arg(50).arg(16).replace("#000000", "#ff0000");
        // A number above 32 bits is held at all bits set, so red, green and blue are all 255.
        QTest::newRow("colour above 32 bits saturates")
            << "name:colour=99999999999;" << "name"
            << plain.arg(14).arg(20).arg(50).arg(16).replace("#000000", "#ffffff");
        // 4278190335 is 255*2^24 + 255. The top byte is dropped and the low byte gives pure red.
        QTest::newRow("bits above blue are ignored")
            << "name:colour=4278190335;" << "name" << plain.arg(14).arg(20).arg(50).arg(16).replace("#000000", "#ff0000");
        QTest::newRow("a negative colour is black") << "name:colour=-5;" << "name"
                                                   << plain.arg(14).arg(20).arg(50).arg(16);
        // Empty parts, "shadow", "glow=3" and "=4" are skipped, while "visible" in the same line
        // still applies.
        QTest::newRow("empty parts, unknown flags and settings are ignored")
            << "name:;;shadow;glow=3;=4;visible;;" << "name"
            << plain.arg(14).arg(20).arg(50).arg(16).replace("vis=false", "vis=true");
        // Free-text field "0" starts at top 134, left 20, and field "1" at top 134, left 75.
        QTest::newRow("a free text keeps an equals sign")
            << "0:generic=a=b;" << "0" << plain.arg(134).arg(20).arg(50).arg(16) + "a=b";
        QTest::newRow("a free text ends at a semicolon")
            << "1:generic=one;two;" << "1" << plain.arg(134).arg(75).arg(50).arg(16) + "one";
        // "generic" only applies to free-text fields, so on "name" it sets no text.
        QTest::newRow("generic on a spell field changes nothing")
            << "name:generic=Lore;" << "name" << plain.arg(14).arg(20).arg(50).arg(16);
    }
    void parse_oddLinesLoadToBoundedValues()
    {
        QFETCH(QString, line);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        CardDesign design = cardtest::StartingDesign();
        ParseCCLine(line, design);
        QCOMPARE(Describe(design.value(key)), expected);
        // No other field changed.
        const CardDesign before = cardtest::StartingDesign();
        for (const QString& other : CCLayoutFile::FileOrder()) {
            // Keys compare without case because a line's key such as "NAME" matches the field
            // "name".
            if (other.compare(key, Qt::CaseInsensitive) != 0)
                QCOMPARE(Describe(design.value(other)), Describe(before.value(other)));
        }
    }

    void parse_linesThatNameNoFieldChangeNothing_data()
    {
        QTest::addColumn<QString>("line");
        // "height" and "colour" are setting names, not field keys.
        QTest::newRow("key height") << "height:bold;visible;";
        QTest::newRow("key colour") << "colour:visible;";
        QTest::newRow("empty key") << ":bold;visible;";
        QTest::newRow("no colon") << "name bold visible";
        QTest::newRow("empty line") << "";
        // The key is not trimmed, so " name" names no field.
        QTest::newRow("key with a blank around it") << " name:visible;";
    }
    void parse_linesThatNameNoFieldChangeNothing()
    {
        QFETCH(QString, line);
        CardDesign design = cardtest::StartingDesign();
        ParseCCLine(line, design);
        const CardDesign before = cardtest::StartingDesign();
        for (const QString& key : CCLayoutFile::FileOrder())
            QCOMPARE(Describe(design.value(key)), Describe(before.value(key)));
    }

    // The second line, with its key in another case, resets bold and visible because it does not
    // name them. top=50 from the first line stays, since the second line sets no top.
    void parse_theSecondLineOfAFieldWins()
    {
        CardDesign design = cardtest::StartingDesign();
        ParseCCLine("CT:bold;top=50;visible;", design);
        ParseCCLine("ct:italic;left=60;", design);
        QCOMPARE(Describe(design.value("CT")),
                 QString("size=9 font=Helvetica b=false i=true u=false colour=#000000 top=50 left=60 w=50 h=16 "
                         "vis=false text="));
    }

    void leadingNumber_readsTheStartOfAValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("number");
        QTest::newRow("whole") << "42" << 42.0;
        QTest::newRow("negative fraction") << "-3.25" << -3.25;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("trailing text") << "12pt" << 12.0;
        QTest::newRow("a fraction without whole digits") << ".5" << 0.5;
        QTest::newRow("a sign alone") << "-" << 0.0;
        QTest::newRow("a dot alone") << "." << 0.0;
        QTest::newRow("a dot without digits after it") << "9." << 9.0;
        // The reader does not take "e" as an exponent, so "1e5" gives 1.
        QTest::newRow("exponent not read") << "1e5" << 1.0;
        // Leading blanks are not skipped, so the value reads as 0.
        QTest::newRow("blank first") << " 5" << 0.0;
        // An overlong run of digits is capped at 1e300.
        QTest::newRow("huge") << QString(400, u'9') << 1e300;
    }
    void leadingNumber_readsTheStartOfAValue()
    {
        QFETCH(QString, value);
        QFETCH(double, number);
        QCOMPARE(CCLayoutFile::LeadingNumber(value), number);
    }
};

ORVANE_TEST_MAIN(TestCCLayoutFile)
#include "tst_cclayoutfile.moc"
