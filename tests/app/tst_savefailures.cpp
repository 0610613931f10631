// The program's saves onto targets that fail them: a pipe whose reader never
// reads, and the file-size limit (ulimit -f), which fails a write as a full
// disk does. Each save returns within seconds, tells the user why in its
// message, and leaves the old file whole.

#include "AppTestSupport.h"

#include "../cardlayout/PdfReader.h"

#include "cardlayout/CCLayoutWdw.h"
#include "platform/SafeFileWriter.h"
#include "platform/ScriptedDialogService.h"
#include "textlayout/LayoutWdw.h"

#include "FileSizeLimit.h"
#include "OrvaneTestMain.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace apptest;
using orvane_test::FileSizeLimit;

namespace {

enum class Save { Writer, TextExport, RtfExport, FormatFile, CardLayout, CardsPdf };
enum class Target { PipeNobodyReads, FileSizeLimit };

// The limit under which every save below fails part-way.
constexpr rlim_t kLimit = 1000;
// What a pipe holds before its writer must wait; every save below is larger.
constexpr int kPipeHolds = 4096;

// Holds a pipe open for reading and never reads it, like `exec 3<>pipe`.
// Should a save wait on it for ever, the reader goes away after a while,
// which ends the wait and lets the test report it.
class IdleReader
{
public:
    explicit IdleReader(const QString& pipe)
        : m_fd(::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        if (m_fd >= 0)
            ::fcntl(m_fd, F_SETPIPE_SZ, kPipeHolds);
        m_watch = std::thread([this] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::seconds(30), [this] { return m_stop; }))
                Close();
        });
    }
    ~IdleReader()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_done.notify_one();
        m_watch.join();
        Close();
    }
    IdleReader(const IdleReader&) = delete;
    IdleReader& operator=(const IdleReader&) = delete;

    bool open() const { return m_fd >= 0; }

private:
    void Close()
    {
        const int fd = m_fd.exchange(-1);
        if (fd >= 0)
            ::close(fd);
    }

    std::atomic<int> m_fd;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stop = false;
    std::thread m_watch;
};

QString FileNameOf(Save save)
{
    switch (save) {
    case Save::Writer: return QStringLiteral("saved.txt");
    case Save::TextExport: return QStringLiteral("SpellList.txt");
    case Save::RtfExport: return QStringLiteral("SpellList.rtf");
    case Save::FormatFile: return QStringLiteral("SpellFormat.splLyt");
    case Save::CardLayout: return QStringLiteral("CCLayout.cclayout");
    case Save::CardsPdf: return QStringLiteral("cards.pdf");
    }
    return QString();
}

// Everything in the folder, hidden files too.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

const char* const kChildRole = "ORVANE_QUIT_CHILD";

} // namespace

class TestSaveFailures : public QObject
{
    Q_OBJECT

    // One program for the whole table, started the way main starts it.
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<RunningApp> m_program;

    bool StartProgramOnce()
    {
        if (m_program)
            return true;
        m_home = std::make_unique<TestHome>();
        m_home->copyMasterList(QStringLiteral(ORVANE_SOURCE_DIR "/data/sample/all.txt"));
        m_program = std::make_unique<RunningApp>();
        if (!m_program->start())
            return false;
        // About 300 KB of output: one long line for each of the sample's spells.
        LayoutWdw* lw = (*m_program)->lw;
        lw->FormatEdit()->setPlainText(":NAME:" + QString(5000, u'x'));
        lw->LayoutBtn()->click();
        FindWindow<CCLayoutWdw>()->NameCheck()->click();
        return lw->LayoutField()->toPlainText().size() > 250000;
    }

    // Runs one save onto path the way the user starts it; the message it
    // showed, or the writer's reason.
    QString RunSave(Save save, const QString& path)
    {
        LayoutWdw* lw = (*m_program)->lw;
        CCLayoutWdw* ccw = FindWindow<CCLayoutWdw>();
        ScriptedDialogService dialogs;
        QString error;
        switch (save) {
        case Save::Writer:
            if (SafeFileWriter::save(
                    path, [](QIODevice& d) { return SafeFileWriter::writeBytes(d, QByteArray(300 * 1024, 'x')); },
                    &error))
                return QString();
            return error;
        case Save::TextExport:
        case Save::RtfExport:
            dialogs.expectSaveFile(QFileInfo(path));
            dialogs.expectMessage();
            lw->StyledCheck()->setChecked(save == Save::RtfExport);
            lw->SaveLayoutBtn()->click();
            break;
        case Save::FormatFile:
            dialogs.expectSaveFile(QFileInfo(path));
            dialogs.expectMessage();
            lw->SaveFmtBtn()->click();
            break;
        case Save::CardLayout:
            dialogs.expectSaveFile(QFileInfo(path));
            dialogs.expectMessage();
            ccw->SaveBtn()->click();
            break;
        case Save::CardsPdf:
            dialogs.expectPrintToPdf(path);
            dialogs.expectMessage();
            ccw->PrintBtn()->click();
            break;
        }
        return dialogs.messages().value(0);
    }

private slots:
    void cleanupTestCase()
    {
        m_program.reset();
        m_home.reset();
    }

    void save_ontoATargetThatFailsIt_returnsSoonSaysWhyAndKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("message"); // how the message begins
        QTest::addColumn<QString>("reason");  // what it says of the cause
        const struct
        {
            Save save;
            const char* name;
            const char* message;
        } saves[] = {
            {Save::Writer, "writer, 300 KB", ""},
            {Save::TextExport, "text export", "Could not save 'SpellList.txt'.\n"},
            {Save::RtfExport, "RTF export", "Could not save 'SpellList.rtf'.\n"},
            {Save::FormatFile, "layout format", "Could not save 'SpellFormat.splLyt'.\n"},
            {Save::CardLayout, "card layout", "Could not save the card layout due to filing system error\n"},
            {Save::CardsPdf, "cards printed to a PDF file", "The cards could not be printed to the file 'cards.pdf'."},
        };
        for (const auto& s : saves) {
            // The card layout is smaller than what a pipe holds: no reader waits for it.
            if (s.save != Save::CardLayout) {
                QTest::addRow("%s, pipe nobody reads", s.name)
                    << int(s.save) << int(Target::PipeNobodyReads) << QString::fromUtf8(s.message)
                    << QStringLiteral("The program reading from the pipe took nothing for 3 seconds");
            }
            QString message = QString::fromUtf8(s.message);
            if (s.save == Save::CardsPdf)
                message += QStringLiteral(" The file that was there is left as it was.\n");
            QTest::addRow("%s, file-size limit", s.name)
                << int(s.save) << int(Target::FileSizeLimit) << message << QStringLiteral("File too large");
        }
    }
    void save_ontoATargetThatFailsIt_returnsSoonSaysWhyAndKeepsTheOldFile()
    {
        QFETCH(int, save);
        QFETCH(int, target);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        QVERIFY(StartProgramOnce());
        QTemporaryDir dir;
        const QString path = dir.filePath(FileNameOf(Save(save)));

        QByteArray old;
        if (Target(target) == Target::PipeNobodyReads) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (Save(save) == Save::CardsPdf) {
            // A whole PDF from a print that worked, larger than a pipe holds.
            ScriptedDialogService dialogs; // any message would fail the test
            dialogs.expectPrintToPdf(path);
            FindWindow<CCLayoutWdw>()->PrintBtn()->click();
            old = ReadAll(path);
            QVERIFY(old.size() > 2 * kPipeHolds);
        } else {
            old = "the old file\n";
            TestHome::writeFile(path, old);
        }
        const QStringList before = Entries(dir.path());

        QString got;
        QElapsedTimer timer;
        timer.start();
        if (Target(target) == Target::PipeNobodyReads) {
            const IdleReader reader(path);
            QVERIFY(reader.open());
            got = RunSave(Save(save), path);
        } else {
            const FileSizeLimit limit(kLimit);
            got = RunSave(Save(save), path);
        }
        const qint64 took = timer.elapsed();

        QVERIFY2(took < 10000, qPrintable(QString::number(took) + " ms"));
        QVERIFY2(got.startsWith(message) && got.contains(reason) && !got.contains("Unknown error"),
                 qPrintable(got));
        QCOMPARE(Entries(dir.path()), before); // no temporary file left beside it
        if (Target(target) == Target::PipeNobodyReads) {
            QVERIFY(QFileInfo(path).isReadable() && !QFileInfo(path).isFile());
        } else {
            QCOMPARE(ReadAll(path), old);
            if (Save(save) == Save::CardsPdf)
                QVERIFY(cardtest::PdfPageCount(path) > 0);
        }
    }

    // Quitting rewrites the preferences file. Past the file-size limit that
    // fails: the program says so with its message and ends normally, and the
    // old file stays whole. The quit runs in a child process started the way
    // main starts the program, so that nothing in this test, only the
    // program's own start-up, keeps the limit from ending it.
    void quit_pastTheFileSizeLimit_endsNormallyAndKeepsThePreferencesFile()
    {
        if (qEnvironmentVariableIsSet(kChildRole)) {
            RunningApp program;
            QVERIFY(program.start());
            ScriptedDialogService dialogs;
            dialogs.expectMessage("Could not save preferences due to filing system error");
            const FileSizeLimit limit(200);
            program->Quit();
            return;
        }
        TestHome home;
        home.copyMasterList(QStringLiteral(ORVANE_SOURCE_DIR "/data/sample/all.txt"));
        // What the program writes at quit is larger than the limit; the line
        // kept by hand shows whether the file was replaced.
        const QByteArray old = "#Orvane v3 prefs file\n#Format - <key>:<value>\n#May eventually be converted to XML\n"
                               "abjColor:1 2 3\nnecColor:12 34 56\n#a line kept by hand\n";
        QDir().mkpath(QFileInfo(home.prefsFile()).path());
        TestHome::writeFile(home.prefsFile(), old);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // this test's home
        env.insert(kChildRole, "1");
        env.insert("ORVANE_TEST_HOME", home.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QTest::currentTestFunction()});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
        QVERIFY2(child.exitCode() == 0, output.constData());
        QCOMPARE(ReadAll(home.prefsFile()), old);
    }
};

ORVANE_TEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
