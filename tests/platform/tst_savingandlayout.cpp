/*
 * Tests SafeFileWriter::save, which hands a QIODevice to a body callback and replaces the target
 * only when the body succeeded and every byte reached the disk. Cases cover regular files, a disk
 * that fills up, a missing folder, named pipes (directly and through a link), a socket, character
 * devices and a symbolic link to a regular file. The helpers in the anonymous namespace read a
 * file back, report a path's file type with lstat, list a folder including hidden entries, and
 * drain a non-blocking pipe. The file also round-trips page layouts through PageSetupString and
 * checks the rectangles AnchorLayout gives to anchored controls.
 */
#include "platform/AnchorLayout.h"
#include "platform/PageSetupString.h"
#include "platform/SafeFileWriter.h"

#include "BoundSocket.h"
#include "FileSizeLimit.h"
#include "OrvaneTestMain.h"

#include <QComboBox>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The kind of what path names, the link itself when it is one.
mode_t KindOf(const QString& path)
{
    struct stat st{};
    // lstat, not stat, so a link is reported as S_IFLNK rather than as what it points to. Masking
    // with S_IFMT keeps only the type bits, and a missing path gives 0, which is no file type.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Everything in the folder, hidden files too.
QStringList Entries(const QString& folder)
{
    // Used to show that no temporary file is left behind, so hidden and system entries are listed
    // too; "." and ".." are left out.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// What a reader that never waits finds in the pipe.
QByteArray Drain(int fd)
{
    QByteArray got;
    char chunk[4096];
    ssize_t n;
    // The descriptor is non-blocking, so read() returns -1 on an empty pipe and 0 at end of file
    // instead of waiting. Either one ends the loop.
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
        got.append(chunk, n);
    return got;
}

// What the reading end of the pipe does: none is opened, one is opened and kept, or one is opened
// and then closed by the body before it writes.
enum class Reader { None, Reads, GoesAway };

} // namespace

class TestSavingAndLayout : public QObject
{
    Q_OBJECT

private slots:
    // A save past the file-size limit fails instead of ending the process,
    // as it does in the program from its start-up on.
    void initTestCase() { SafeFileWriter::ignoreFileSizeSignal(); }

    void safeSave_replacesOnlyWhenEverythingWasWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.txt");
        QVERIFY(SafeFileWriter::save(path, [](QIODevice& d) { return SafeFileWriter::writeText(d, "old"); }));
        QCOMPARE(ReadAll(path), QByteArray("old"));

        // A writer that fails half-way leaves the old file whole.
        QString error;
        QVERIFY(!SafeFileWriter::save(
            path,
            [](QIODevice& d) {
                SafeFileWriter::writeText(d, "new and lo");
                // The body writes part of the text and then reports failure; save() must fail even
                // though bytes already went into the device.
                return false;
            },
            &error));
        QCOMPARE(ReadAll(path), QByteArray("old"));
        // Only file.txt remains, so the partial write went to a separate file that was removed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"file.txt"});

        QVERIFY(SafeFileWriter::save(path, [](QIODevice& d) {
            // writeLines ends every line with the separator, the last one too: "a" and "b" give
            // "a\rb\r".
            return SafeFileWriter::writeLines(d, {"a", "b"}, "\r");
        }));
        QCOMPARE(ReadAll(path), QByteArray("a\rb\r"));
    }

    // On a disk that fills up the body still hands over every byte, and only
    // writing them out fails: the save must fail then and keep the old file,
    // not replace it with a cut-off one.
    void safeSave_diskFullAtTheLastFlush_keepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.txt");
        QVERIFY(SafeFileWriter::save(path, [](QIODevice& d) { return SafeFileWriter::writeText(d, "old"); }));

        const QByteArray big(5000, 'x');
        bool bodyWroteAll = false;
        QString error;
        {
            // 5000 bytes against a 1000-byte file-size limit. The limit holds only inside this
            // block and is lifted before the checks.
            orvane_test::FileSizeLimit limit(1000);
            QVERIFY(!SafeFileWriter::save(
                path, [&](QIODevice& d) { return bodyWroteAll = SafeFileWriter::writeBytes(d, big); }, &error));
        }
        // The device took every byte; only writing them to the disk failed.
        QVERIFY(bodyWroteAll);
        QVERIFY(!error.isEmpty());
        QCOMPARE(ReadAll(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"file.txt"});
    }

    void safeSave_missingFolder_fails()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!SafeFileWriter::save(dir.filePath("no/such/folder/file.txt"),
                                      [](QIODevice& d) { return SafeFileWriter::writeText(d, "x"); }, &error));
        QVERIFY(!error.isEmpty());
    }

    // A named pipe is written into directly, never replaced by a file, and
    // never waited on: with no reader the save fails at once, and a reader
    // that goes away fails the save rather than ending the program.
    void safeSave_ontoANamedPipe_writesIntoItOrFailsButNeverReplacesIt_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("bodyFails");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QByteArray>("received");
        const QByteArray lines("name:top=14;\rschool:top=14;\r");
        QTest::newRow("a reader takes every line") << int(Reader::Reads) << false << false << true << lines;
        QTest::newRow("through a symbolic link") << int(Reader::Reads) << true << false << true << lines;
        QTest::newRow("no reader: fails at once") << int(Reader::None) << false << false << false << QByteArray();
        QTest::newRow("the reader goes away") << int(Reader::GoesAway) << false << false << false << QByteArray();
        QTest::newRow("a failed body sends nothing") << int(Reader::Reads) << false << true << false << QByteArray();
    }
    void safeSave_ontoANamedPipe_writesIntoItOrFailsButNeverReplacesIt()
    {
        QFETCH(int, reader);
        QFETCH(bool, throughLink);
        QFETCH(bool, bodyFails);
        QFETCH(bool, saved);
        QFETCH(QByteArray, received);
        QTemporaryDir dir;
        const QString pipe = dir.filePath("cards.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QString target = pipe;
        if (throughLink) {
            target = dir.filePath("link.cclayout");
            QVERIFY(QFile::link(pipe, target));
        }
        const QStringList before = Entries(dir.path());

        int readFd = -1;
        if (Reader(reader) != Reader::None) {
            // The reading end is opened non-blocking because no writer exists yet, and a blocking
            // open for reading would wait for one. In the None row it stays closed, so the writer
            // finds no reader.
            readFd = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(readFd >= 0);
        }
        QString error;
        const bool ok = SafeFileWriter::save(
            target,
            [&](QIODevice& d) {
                if (Reader(reader) == Reader::GoesAway) {
                    ::close(readFd);
                    readFd = -1;
                }
                // With bodyFails the lines still go into the device but the body reports false.
                // The expected data for that row is empty, so nothing may reach the reader.
                return SafeFileWriter::writeLines(d, {"name:top=14;", "school:top=14;"}, "\r") && !bodyFails;
            },
            &error);
        // Drained only after save() returns. The 29 bytes fit in a pipe's buffer, so the save
        // never waits for the reader.
        const QByteArray got = readFd >= 0 ? Drain(readFd) : QByteArray();
        if (readFd >= 0)
            ::close(readFd);

        QCOMPARE(ok, saved);
        QCOMPARE(error.isEmpty(), saved);
        QCOMPARE(got, received);
        // The pipe must still be a FIFO, not replaced by a regular file.
        QCOMPARE(KindOf(pipe), mode_t(S_IFIFO));
        if (throughLink)
            QCOMPARE(KindOf(target), mode_t(S_IFLNK));
        QCOMPARE(Entries(dir.path()), before); // no temporary file left beside it
    }

    void safeSave_ontoASocket_failsAndLeavesIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("s");
        QString error;
        bool ok = false;
        {
            // The socket stays bound only inside this block. A socket cannot be opened for
            // writing, so save() must fail and leave it in place.
            const orvane_test::BoundSocket socket(path);
            QVERIFY(socket.isBound());
            ok = SafeFileWriter::save(path, [](QIODevice& d) { return SafeFileWriter::writeText(d, "x"); }, &error);
        }
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(KindOf(path), mode_t(S_IFSOCK));
        // Only the socket is in the folder, so no temporary file was left beside it.
        QCOMPARE(Entries(dir.path()), QStringList{"s"});
    }

    // A character device is written into, and stays a device whether the
    // write succeeds or fails.
    void safeSave_ontoACharacterDevice_writesIntoItAndLeavesIt_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("saved");
        QTest::newRow("/dev/null takes everything") << "/dev/null" << true;
        // Every write to /dev/full fails with ENOSPC.
        QTest::newRow("/dev/full is always full") << "/dev/full" << false;
    }
    void safeSave_ontoACharacterDevice_writesIntoItAndLeavesIt()
    {
        QFETCH(QString, device);
        QFETCH(bool, saved);
        // Skipped, not failed, where the device is missing or not writable in this environment.
        if (KindOf(device) != S_IFCHR || ::access(QFile::encodeName(device).constData(), W_OK) != 0)
            QSKIP("the device is missing or cannot be written here");
        QString error;
        const bool ok = SafeFileWriter::save(
            device, [](QIODevice& d) { return SafeFileWriter::writeLines(d, {"a", "b"}, "\r"); }, &error);
        QCOMPARE(ok, saved);
        QCOMPARE(error.isEmpty(), saved);
        QCOMPARE(KindOf(device), mode_t(S_IFCHR));
    }

    // A link to a regular file stays a link; the file it points to gets the
    // new content.
    void safeSave_throughASymbolicLink_replacesTheFileItPointsTo()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("real"));
        const QString file = dir.filePath("real/layout.cclayout");
        const QString link = dir.filePath("layout.cclayout");
        QVERIFY(SafeFileWriter::save(file, [](QIODevice& d) { return SafeFileWriter::writeText(d, "old"); }));
        QVERIFY(QFile::link(file, link));
        // Saving through the link writes into real/, the folder of the file it points to.
        QVERIFY(SafeFileWriter::save(link, [](QIODevice& d) { return SafeFileWriter::writeText(d, "new"); }));
        QCOMPARE(KindOf(link), mode_t(S_IFLNK));
        QCOMPARE(QFileInfo(link).symLinkTarget(), file);
        QCOMPARE(ReadAll(file), QByteArray("new"));
        // Each folder holds only what was there before, so no temporary file is left in either.
        QCOMPARE(Entries(dir.path()), (QStringList{"layout.cclayout", "real"}));
        QCOMPARE(Entries(dir.filePath("real")), QStringList{"layout.cclayout"});
    }

    void pageSetupString_roundTrips_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("A4 portrait mm")
            << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12.5, 10, 20),
                           QPageLayout::Millimeter);
        QTest::newRow("Letter landscape inch")
            << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.25, 0.5, 1.0 / 3),
                           QPageLayout::Inch, QMarginsF(0.1, 0.1, 0.1, 0.1));
        // A 244 by 151 point custom size. ExactMatch keeps it exactly instead of snapping it to a
        // nearby standard size.
        QPageLayout custom(QPageSize(QSizeF(244, 151), QPageSize::Point, QString(), QPageSize::ExactMatch),
                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        custom.setMode(QPageLayout::FullPageMode);
        QTest::newRow("card-sized custom page, full page") << custom;
        // A full page may have margins below the printer's minimum; they are
        // kept as they are, not raised to it.
        QPageLayout fullBelowMinimum(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Point, QMarginsF(12, 12, 12, 12));
        fullBelowMinimum.setMode(QPageLayout::FullPageMode);
        // In FullPageMode, QPageLayout accepts margins below the minimum, so setMargins must
        // succeed here.
        QVERIFY(fullBelowMinimum.setMargins(QMarginsF(0, 3, 0, 6.5)));
        QTest::newRow("full page, margins below the minimum") << fullBelowMinimum;
        QPageLayout landscapeFull(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.5, 0.5, 0.5),
                                  QPageLayout::Inch, QMarginsF(0.25, 0.25, 0.25, 0.25));
        landscapeFull.setMode(QPageLayout::FullPageMode);
        // Only the right margin, 0.125 inch against a minimum of 0.25, is below the minimum, on a
        // landscape page.
        QVERIFY(landscapeFull.setMargins(QMarginsF(0, 0, 0.125, 0)));
        QTest::newRow("landscape full page, one margin below the minimum") << landscapeFull;
    }
    void pageSetupString_roundTrips()
    {
        QFETCH(QPageLayout, layout);
        const QString setup = PageSetupString::fromPageLayout(layout);
        QVERIFY(!setup.contains(u'\n'));
        const std::optional<QPageLayout> back = PageSetupString::toPageLayout(setup);
        QVERIFY(back.has_value());
        QVERIFY(back->isEquivalentTo(layout));
        // Equivalence alone would pass differing margins or modes. operator== and the explicit
        // checks require the exact layout, and writing it again must give the same string.
        QCOMPARE(*back, layout);
        QCOMPARE(back->margins(), layout.margins());
        QCOMPARE(back->minimumMargins(), layout.minimumMargins());
        QCOMPARE(back->mode(), layout.mode());
        QCOMPARE(PageSetupString::fromPageLayout(*back), setup);
    }

    void pageSetupString_unreadable_givesNothing_data()
    {
        QTest::addColumn<QString>("setup");
        const QString good = PageSetupString::fromPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter));
        QVERIFY(PageSetupString::toPageLayout(good).has_value());
        QTest::newRow("empty") << "";
        // Each row damages one field of a string known to be readable, so a failure to read can
        // only come from that change.
        QTest::newRow("other header") << QString(good).replace("OrvanePageSetup 1", "Other 1");
        QTest::newRow("no size") << QString(good).replace("size=", "sise=");
        QTest::newRow("bad number") << QString(good).replace("margins=1 ", "margins=x ");
        QTest::newRow("three margins") << QString(good).replace("margins=1 1 1 1", "margins=1 1 1");
        QTest::newRow("bad orientation") << QString(good).replace("portrait", "sideways");
        QTest::newRow("bad unit") << QString(good).replace("units=mm", "units=km");
        // "size=-" makes the page's width negative.
        QTest::newRow("negative width") << QString(good).replace("size=", "size=-");
    }
    void pageSetupString_unreadable_givesNothing()
    {
        QFETCH(QString, setup);
        QVERIFY(!PageSetupString::toPageLayout(setup).has_value());
    }

    void anchorLayout_keepsDistancesToAnchoredEdges_data()
    {
        using A = AnchorLayout;
        QTest::addColumn<int>("anchors");
        QTest::addColumn<QRect>("expected");
        // Design 900 x 700, control at 100,600 80x20; the window grows by 100 x 50.
        QTest::newRow("left top") << int(A::Left | A::Top) << QRect(100, 600, 80, 20);
        // The window grows 100 wider and 50 taller, so a control anchored right and bottom moves
        // from 100,600 to 200,650 and keeps its 80x20 size.
        QTest::newRow("right bottom") << int(A::Right | A::Bottom) << QRect(200, 650, 80, 20);
        // Anchored left and right, it keeps x 100 and widens 80 + 100 = 180; anchored bottom, y
        // becomes 650.
        QTest::newRow("left right bottom") << int(A::Left | A::Right | A::Bottom) << QRect(100, 650, 180, 20);
        // All four anchors stretch both ways: width 80 + 100 = 180 and height 20 + 50 = 70, with
        // the corner fixed at 100,600.
        QTest::newRow("all four") << int(A::Left | A::Top | A::Right | A::Bottom) << QRect(100, 600, 180, 70);
        QTest::newRow("none") << 0 << QRect(100, 600, 80, 20);
    }
    void anchorLayout_keepsDistancesToAnchoredEdges()
    {
        QFETCH(int, anchors);
        QFETCH(QRect, expected);
        QWidget window;
        auto* layout = new AnchorLayout(&window, QSize(900, 700));
        auto* child = new QWidget;
        layout->addWidget(child, QRect(100, 600, 80, 20), AnchorLayout::Anchors(anchors));
        window.resize(1000, 750);
        // setGeometry is called directly so the layout places its child now, without showing the
        // window or running the event loop.
        layout->setGeometry(QRect(0, 0, 1000, 750));
        QCOMPARE(child->geometry(), expected);
    }

    void anchorLayout_fixedHeightControlFollowsBottom()
    {
        QWidget window;
        auto* layout = new AnchorLayout(&window, QSize(900, 700));
        auto* popup = new QComboBox;
        layout->addWidget(popup, QRect(75, 660, 169, 20),
                          AnchorLayout::Left | AnchorLayout::Top | AnchorLayout::Bottom);
        layout->setGeometry(QRect(0, 0, 900, 800));
        // The window grows 100 taller. With top and bottom both anchored the control would stretch
        // to 120 high, but the combo box keeps its height of 20 and follows the bottom instead: y
        // = 660 + 100 = 760.
        QCOMPARE(popup->geometry(), QRect(75, 760, 169, 20));
    }
};

ORVANE_TEST_MAIN(TestSavingAndLayout)
#include "tst_savingandlayout.moc"
