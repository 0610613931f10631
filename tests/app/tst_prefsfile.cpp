/*
 * Tests the preferences file: ParseLines turns "key:value" lines into a dictionary whose keys
 * match in any case, Read fills such a dictionary from a file and says whether it was read, absent
 * or unreadable, and Save and Write put a header before the given lines. Render flattens a
 * dictionary into one "key=value|key=value" string, so each case checks the entries, their
 * spelling and their order in a single comparison. Fixture files come from ORVANE_FIXTURES, and
 * each test that writes works in its own temporary folder.
 */
#include "AppTestSupport.h"

#include "app/PrefsFile.h"
#include "platform/FailingDevice.h"

#include "OrvaneTestMain.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using apptest::ReadAll;

namespace {

// The dictionary as "key=value" entries in its own order.
QString Render(const CaseDict<QString>& prefs)
{
    QStringList out;
    for (const auto& e : prefs)
        out.append(e.key + u'=' + e.value);
    // Joining with '|' makes an empty dictionary render as the empty string, which is how the "no
    // lines" and "empty file" rows give their expectation; entries abjColor "1 2 3" and illColor
    // "4 5 6" render as "abjColor=1 2 3|illColor=4 5 6".
    return out.join(u'|');
}

} // namespace

class TestPrefsFile : public QObject
{
    Q_OBJECT

private slots:
    void parseLines_splitsAtTheFirstColon_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no lines") << QStringList{} << "";
        // Of the header lines only "#Format - <key>:<value>" holds a colon, so it alone becomes an
        // entry: key "#Format - <key>", value "<value>".
        QTest::newRow("header lines") << PrefsFile::HeaderLines() << "#Format - <key>=<value>";
        QTest::newRow("blank after colon kept") << QStringList{"abjColor: 1 2 3"} << "abjColor= 1 2 3";
        QTest::newRow("empty value") << QStringList{"autoload:"} << "autoload=";
        // A colon at the start would leave an empty key, and a line without a colon has no value,
        // so all three lines here give no entry.
        QTest::newRow("colon first or none skipped") << QStringList{":x", "plain", ""} << "";
        QTest::newRow("further colons in the value")
            << QStringList{"autoload:/a:b.txt;/c.txt"} << "autoload=/a:b.txt;/c.txt";
        // The third key equals the first in other case: the expected entry takes the later
        // spelling and value but keeps the first entry's place ahead of evoColor.
        QTest::newRow("later key in other case replaces")
            << QStringList{"abjColor:1 1 1", "evoColor:2 2 2", "ABJCOLOR:3 3 3"}
            << "ABJCOLOR=3 3 3|evoColor=2 2 2";
        // Blanks and tabs on either side of the colon stay part of the key and the value.
        QTest::newRow("nothing trimmed") << QStringList{" key :\tvalue "} << " key =\tvalue ";
    }
    void parseLines_splitsAtTheFirstColon()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        QCOMPARE(Render(PrefsFile::ParseLines(lines)), expected);
    }

    void parseLines_keysMatchInAnyCase()
    {
        const CaseDict<QString> prefs = PrefsFile::ParseLines({"abjColor:10 20 30"});
        // Lookups succeed in lower and upper case although the line wrote "abjColor".
        QCOMPARE(prefs.value("abjcolor"), QString("10 20 30"));
        QCOMPARE(prefs.value("ABJCOLOR"), QString("10 20 30"));
    }

    void read_fixtureFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("as written at quit")
            << "written_at_quit.txt"
            << "#Format - <key>=<value>|abjColor=10 20 30|evoColor= 200 0 0|autoload=/home/u/a.txt;/home/u/b:c.txt";
        QTest::newRow("empty file") << "empty.txt" << "";
        QTest::newRow("CRLF line ends") << "crlf.txt" << "abjColor=1 2 3|illColor=4 5 6";
        QTest::newRow("CR line ends") << "cr_only.txt" << "abjColor=1 2 3|illColor=4 5 6";
        QTest::newRow("odd lines") << "odd_lines.txt" << "key only=|abjcolor=7 7 7";
        // The fixture's bytes are not valid UTF-8, yet the expected value holds accented letters,
        // so Read must still return Read and decode the text rather than reject it.
        QTest::newRow("not UTF-8") << "mac_roman.txt" << QString::fromUtf8("autoload=/home/u/Sorts d\u00e9t\u00e9.txt");
    }
    void read_fixtureFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        CaseDict<QString> prefs;
        // Read reports its outcome as a ReadResult and hands the entries back through its second
        // argument.
        QCOMPARE(PrefsFile::Read(QString(ORVANE_FIXTURES "/prefsfile/") + file, prefs), PrefsFile::ReadResult::Read);
        QCOMPARE(Render(prefs), expected);
    }

    void read_missingOrUnreadableFile_givesEmptyDictionary()
    {
        QTemporaryDir dir;
        // The dictionary starts with a stale entry, so the checks show that Read clears it even
        // when it returns Absent.
        CaseDict<QString> prefs = PrefsFile::ParseLines({"stale:1"});
        QCOMPARE(PrefsFile::Read(dir.filePath("Orvane3.txt"), prefs), PrefsFile::ReadResult::Absent);
        QVERIFY(prefs.isEmpty());

        // A folder where the file should be cannot be read.
        QVERIFY(QDir(dir.path()).mkdir("Orvane3.txt"));
        // Refilled with the stale entry, so this check stands apart from the one above.
        prefs = PrefsFile::ParseLines({"stale:1"});
        QCOMPARE(PrefsFile::Read(dir.filePath("Orvane3.txt"), prefs), PrefsFile::ReadResult::Unreadable);
        QVERIFY(prefs.isEmpty());
    }

    void location_isOrvane3InThePreferencesFolder()
    {
        QCOMPARE(QFileInfo(PrefsFile::Location()).fileName(), QString("Orvane3.txt"));
        // Only the file name and that the path lies under the home folder are checked, not the
        // folder in between.
        QVERIFY(PrefsFile::Location().startsWith(QDir::homePath()));
    }

    void save_writesHeaderThenLines_andReadsBack()
    {
        QTemporaryDir dir;
        // The folder is made when it is missing.
        const QString path = dir.filePath("config/deeper/Orvane3.txt");
        const QStringList lines{"abjColor:0 0 0", "autoload:/a.txt;/b.txt"};
        QVERIFY(PrefsFile::Save(path, lines));
        // Three header lines come first, and every line, the last one too, ends with a single
        // '\n'.
        QCOMPARE(ReadAll(path), QByteArray("#Orvane v3 prefs file\n"
                                           "#Format - <key>:<value>\n"
                                           "#May eventually be converted to XML\n"
                                           "abjColor:0 0 0\n"
                                           "autoload:/a.txt;/b.txt\n"));
        // Saving again replaces the file with the same bytes.
        const QByteArray first = ReadAll(path);
        QVERIFY(PrefsFile::Save(path, lines));
        QCOMPARE(ReadAll(path), first);

        CaseDict<QString> prefs;
        QCOMPARE(PrefsFile::Read(path, prefs), PrefsFile::ReadResult::Read);
        // The header's format line comes back as an entry of its own, ahead of the saved lines.
        QCOMPARE(Render(prefs), QString("#Format - <key>=<value>|abjColor=0 0 0|autoload=/a.txt;/b.txt"));
    }

    void write_failingDevice_reportsFailure()
    {
        FailingDevice device(10);
        // The device fails partway through, so Write must return false.
        QVERIFY(!PrefsFile::Write(device, {"abjColor:1 2 3"}));
        QBuffer ok;
        ok.open(QIODevice::WriteOnly);
        QVERIFY(PrefsFile::Write(ok, {}));
        // With no lines to write, the buffer still gets the three header lines, counted here by
        // their line ends.
        QCOMPARE(ok.data().count('\n'), 3);
    }

    void save_unwritableLocation_failsAndKeepsOldFile()
    {
        QTemporaryDir dir;
        // A plain file where the preferences folder should be.
        QFile blocker(dir.filePath("config"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // "config" is a plain file, so the folder for the new file cannot be made and Save returns
        // false.
        QVERIFY(!PrefsFile::Save(dir.filePath("config/Orvane3.txt"), {"abjColor:1 2 3"}));

        // A folder in the file's place: the new file cannot replace it.
        QVERIFY(QDir(dir.path()).mkpath("prefs/Orvane3.txt"));
        QVERIFY(!PrefsFile::Save(dir.filePath("prefs/Orvane3.txt"), {"abjColor:1 2 3"}));
        // The folder standing where the file should be is still there after the failed Save.
        QVERIFY(QFileInfo(dir.filePath("prefs/Orvane3.txt")).isDir());
    }
};

ORVANE_TEST_MAIN(TestPrefsFile)
#include "tst_prefsfile.moc"
