/*
 * Tests PrefLines, which turns school colours and automatic-load paths into preference lines and
 * reads them back. The colour tests feed "r g b" text through ColorFromLine, and they also write
 * colours as text and read them again. The path tests check which paths count as files to load.
 * They hand over paths of every kind kept in the class members: two regular files, a folder and a
 * named pipe, all made once in one temporary folder, and one file from Qt's built-in resources.
 * Each of these names ends in ".txt", so the extension alone never decides. PrefArray is checked
 * to give nine colour lines in school order and an autoload line only when some path can be
 * written.
 */
#include "app/PrefLines.h"
#include "spellmodel/SpellListModule.h"

#include "OrvaneTestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

class TestPrefLines : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;   // a regular file
    QString m_other;  // another regular file
    QString m_folder; // a folder
    QString m_fifo;   // a named pipe
    QString m_resource; // a file built into the program

    // Opening for writing makes an empty file, and QFile closes it when it goes out of scope; a
    // failed QVERIFY returns from this helper only, so initTestCase goes on.
    static void touch(const QString& path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath("spells.txt");
        m_other = m_dir.filePath("more spells.txt");
        m_folder = m_dir.filePath("folder.txt");
        m_fifo = m_dir.filePath("pipe.txt");
        touch(m_file);
        touch(m_other);
        QVERIFY(QDir().mkdir(m_folder));
        // mkfifo wants the path in the local file-name encoding; 0600 gives the owner read and
        // write, and 0 means the pipe was made.
        QCOMPARE(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
        // The first file under Qt's own resource prefix is a path that QFileInfo reports as a file
        // although it is in no folder on disk; the test needs at least one such file.
        QDirIterator resources(":/qt-project.org", QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(resources.hasNext());
        m_resource = resources.next();
        QVERIFY(QFileInfo(m_resource).isFile());
    }

    void colorFromLine_readsThreeNumbers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QColor>("expected");
        const QColor white(255, 255, 255);
        QTest::newRow("plain") << "128 128 255" << QColor(128, 128, 255);
        QTest::newRow("leading blanks and tabs") << " \t \t10 20 30" << QColor(10, 20, 30);
        // With fewer than three numbers the colour falls back to white, as in the next rows.
        QTest::newRow("two numbers") << "10 20" << white;
        QTest::newRow("empty") << "" << white;
        QTest::newRow("only blanks") << "   " << white;
        QTest::newRow("commas") << "10,20,30" << white;
        // Only a blank separates pieces, so tabs between the numbers leave a single piece and the
        // line reads as white.
        QTest::newRow("tabs between") << "10\t20\t30" << white;
        // Each single blank splits, so "10  20 30" gives the pieces "10", "", "20" and "30"; the
        // empty piece reads as 0 and the first three make (10, 0, 20).
        QTest::newRow("two blanks leave an empty piece") << "10  20 30" << QColor(10, 0, 20);
        // "10 20 " splits into "10", "20" and "", so the empty third piece gives blue 0 instead of
        // the white fallback.
        QTest::newRow("trailing blank after two numbers") << "10 20 " << QColor(10, 20, 0);
        QTest::newRow("four numbers use the first three") << "1 2 3 4" << QColor(1, 2, 3);
        QTest::newRow("words give zeros") << "red green blue" << QColor(0, 0, 0);
        // Each piece is read from its leading digits: "12abc" gives 12, "7.9" gives 7 and "3)"
        // gives 3, while a piece with no leading digits gives 0.
        QTest::newRow("numbers followed by text") << "12abc 7.9 3)" << QColor(12, 7, 3);
        // Hand-edited numbers out of range are clamped into 0..255.
        QTest::newRow("above 255") << "256 300 99999999999" << QColor(255, 255, 255);
        // Negative values clamp to 0, just as values above 255 clamp to 255.
        QTest::newRow("negative") << "-1 -300 5" << QColor(0, 0, 5);
        // The expected red of 255 means "1,000" is read as one thousand and then clamped; if
        // reading stopped at the comma, red would be 1.
        QTest::newRow("digit groups") << "1,000 0 0" << QColor(255, 0, 0);
    }
    void colorFromLine_readsThreeNumbers()
    {
        QFETCH(QString, value);
        QFETCH(QColor, expected);
        const QColor c = PrefLines::ColorFromLine(value);
        QVERIFY(c.isValid());
        // Only the rgb values are compared, so a difference in colour spec alone cannot fail the
        // row.
        QCOMPARE(c.rgb(), expected.rgb());
    }

    void colourLines_roundTripEveryValue()
    {
        // The values cross the one-, two- and three-digit boundaries and both ends of the range,
        // and the three channels differ: v = 9 gives (9, 246, 4).
        for (int v : {0, 1, 9, 10, 99, 100, 128, 254, 255}) {
            const QColor c(v, 255 - v, v / 2);
            QCOMPARE(PrefLines::ColorFromLine(PrefLines::ColourText(c)).rgb(), c.rgb());
        }
    }

    void isAutoLoadFile_onlyAbsoluteRegularFiles_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("expected");
        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("name with blank") << "other" << true;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("named pipe") << "fifo" << false;
        QTest::newRow("device") << "/dev/null" << false;
        QTest::newRow("missing file") << "missing" << false;
        QTest::newRow("relative path") << "relative" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("built-in resource") << "resource" << false;
    }
    void isAutoLoadFile_onlyAbsoluteRegularFiles()
    {
        QFETCH(QString, which);
        QFETCH(bool, expected);
        // Row names map to the paths made in initTestCase, and any other text, such as "/dev/null"
        // or "", is used as the path itself.
        QString path = which;
        if (which == "file")
            path = m_file;
        else if (which == "other")
            path = m_other;
        else if (which == "folder")
            path = m_folder;
        else if (which == "fifo")
            path = m_fifo;
        else if (which == "missing")
            path = m_dir.filePath("gone.txt");
        else if (which == "relative")
            path = QDir::current().relativeFilePath(m_file);
        else if (which == "resource")
            path = m_resource;
        QCOMPARE(PrefLines::IsAutoLoadFile(path), expected);
    }

    void autoLoadPieces_keepOnlyExistingFiles_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty value") << "" << QStringList{};
        QTest::newRow("one file") << m_file << QStringList{m_file};
        QTest::newRow("middle one missing")
            << m_file + ";" + m_dir.filePath("gone.txt") + ";" + m_other << QStringList{m_file, m_other};
        // Empty pieces from a leading, a doubled or a trailing ';' give no entries.
        QTest::newRow("empty pieces") << ";" + m_file + ";;" + m_other + ";" << QStringList{m_file, m_other};
        QTest::newRow("duplicates kept") << m_file + ";" + m_file << QStringList{m_file, m_file};
        QTest::newRow("folder and pipe dropped") << m_folder + ";" + m_fifo + ";" + m_other << QStringList{m_other};
        QTest::newRow("resource dropped") << m_resource + ";" + m_file << QStringList{m_file};
        // The blank becomes part of the path, which then names no file.
        QTest::newRow("blanks around a path are part of it") << " " + m_file << QStringList{};
    }
    void autoLoadPieces_keepOnlyExistingFiles()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, expected);
        QCOMPARE(PrefLines::AutoLoadPieces(value), expected);
    }

    void autoLoadFiles_skipsWhatIsNoFile()
    {
        const QList<QFileInfo> files = PrefLines::AutoLoadFiles(
            {m_other, m_dir.filePath("gone.txt"), m_folder, m_file, m_fifo, "spells.txt"});
        QCOMPARE(files.size(), 2);
        QCOMPARE(files[0].absoluteFilePath(), m_other);
        QCOMPARE(files[1].absoluteFilePath(), m_file);
    }

    void prefArray_writesColourLinesThenAutoLoad_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("autoLoadLine"); // empty: no such line
        QTest::newRow("no paths") << QStringList{} << QString();
        QTest::newRow("one path") << QStringList{"/a/b.txt"} << "autoload:/a/b.txt";
        QTest::newRow("paths in order, colons kept")
            << QStringList{"/z/x.txt", "/a/c:d.txt", "/a/A.txt"} << "autoload:/z/x.txt;/a/c:d.txt;/a/A.txt";
        // A path that could not be read back as the same entry is never written.
        QTest::newRow("path with separator left out")
            << QStringList{"/a/x;y.txt", "/a/b.txt"} << "autoload:/a/b.txt";
        QTest::newRow("paths with line breaks left out")
            << QStringList{"/a/b.txt", "/a/x\ny.txt", "/a/x\ry.txt"} << "autoload:/a/b.txt";
        // When every path is refused, no autoload line is written at all, not even an empty
        // "autoload:".
        QTest::newRow("no path fits") << QStringList{"/a;b"} << QString();
    }
    void prefArray_writesColourLinesThenAutoLoad()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, autoLoadLine);
        PrefLines::SchoolColourArray colours;
        // The default colours, so the colour lines below are known.
        for (int i = 0; i < PrefLines::kSchoolCount; ++i)
            colours[size_t(i)] = SpellListModule::DefaultColourForSchool(i);

        // One "<key>:r g b" line for each school, in school order with single blanks, always
        // before any autoload line.
        QStringList expected{"abjColor:128 128 255", "cnjColor:0 128 128", "divColor:0 128 255",
                             "encColor:0 128 0",     "evoColor:255 0 0",   "illColor:128 128 128",
                             "necColor:128 128 0",   "trnColor:255 128 0", "unvColor:255 255 255"};
        if (!autoLoadLine.isEmpty())
            expected.append(autoLoadLine);
        QCOMPARE(PrefLines::PrefArray(colours, paths), expected);
    }

    void colourKey_namesEachSchool()
    {
        QCOMPARE(PrefLines::ColourKey(0), QString("abjColor"));
        QCOMPARE(PrefLines::ColourKey(8), QString("unvColor"));
        // Indexes outside 0..8 give an empty key.
        QCOMPARE(PrefLines::ColourKey(-1), QString());
        QCOMPARE(PrefLines::ColourKey(9), QString());
    }
};

ORVANE_TEST_MAIN(TestPrefLines)
#include "tst_prefslines.moc"
