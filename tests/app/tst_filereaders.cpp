// Every reader of the program's files (spell lists, the preferences file,
// card layouts, layout format files) given what users and systems hand it:
// a named pipe, a socket, a device, a file too large to read, and UTF-16.

#include "app/PrefsFile.h"
#include "cardlayout/CCField.h"
#include "cardlayout/CCLayoutWdw.h"
#include "platform/ScriptedDialogService.h"
#include "platform/StdFileTypes.h"
#include "platform/TextFileReader.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"
#include "textlayout/LayoutFormatFile.h"

#include "BoundSocket.h"
#include "OrvaneTestMain.h"
#include "PipeWatchdog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kCardLoadFailed = QStringLiteral("Could not read the card layout file");

// What a reader made of a file: whether it read it, and what it read, in a
// form to compare.
struct Outcome
{
    bool read = false;
    QString text;
};

// Caps the address space of this process at what it takes now and a
// margin, so that a large allocation fails as it does when memory runs out.
class MemoryLimit
{
public:
    explicit MemoryLimit(qint64 margin)
    {
        getrlimit(RLIMIT_AS, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(addressSpace() + margin);
        setrlimit(RLIMIT_AS, &limit);
    }
    ~MemoryLimit() { setrlimit(RLIMIT_AS, &m_old); }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;

private:
    static qint64 addressSpace()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmSize:"))
                    return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
            }
        }
        qFatal("cannot read the process's size");
        return 0;
    }

    rlimit m_old{};
};

// The same text as a file in UTF-16 of the given byte order, with its mark.
QByteArray Utf16File(const QString& text, bool bigEndian)
{
    QStringEncoder encoder(bigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE);
    return QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE") + QByteArray(encoder.encode(text));
}

} // namespace

class TestFileReaders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<orvane_test::BoundSocket> m_socket;

    // A place of the given kind in the temporary folder.
    QString make(const QString& kind)
    {
        static int n = 0;
        const QString path = m_dir.filePath(QStringLiteral("entry%1").arg(++n));
        const QByteArray native = QFile::encodeName(path);
        if (kind == "named pipe with no writer") {
            if (::mkfifo(native.constData(), 0600) != 0)
                qFatal("cannot make a named pipe");
        } else if (kind == "socket") {
            m_socket = std::make_unique<orvane_test::BoundSocket>(path);
            if (!m_socket->isBound())
                qFatal("cannot make a socket");
        } else if (kind == "link to /dev/zero") {
            if (!QFile::link(QStringLiteral("/dev/zero"), path))
                qFatal("cannot link to /dev/zero");
        } else if (kind == "file over the size bound") {
            // Sparse: it takes no room on the disk.
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || !f.resize(TextFileReader::kMaxFileSize + 1))
                qFatal("cannot make a large file");
        } else {
            qFatal("unknown kind");
        }
        return path;
    }

    static QString write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

    // Reads path with the named reader: whether it read the file (anything
    // but the failure it gives for a file that cannot be read), and what it
    // read. failing says whether the failure is expected.
    static Outcome readWith(const QString& reader, const QString& path, bool failing)
    {
        if (reader == "spell list") {
            SpellListModule::LoadOutcome loaded = SpellListModule::LoadOutcome::Loaded;
            if (SpellListModule::LoadSpellFile(QFileInfo(path), &loaded) != 0)
                return Outcome{loaded != SpellListModule::LoadOutcome::ReadFailed, QStringLiteral("declined")};
            SpellListModule::CreateClassSpell(QFileInfo(path).fileName());
            QStringList names;
            SpellListModule::GetAllSpellNames(names);
            QStringList spells;
            for (const QString& name : std::as_const(names))
                spells.append(name + " = " + SpellListModule::GetSpell(name)->GetRange(false));
            return Outcome{true, spells.join(u'|')};
        }
        if (reader == "preferences") {
            CaseDict<QString> prefs = PrefsFile::ParseLines({"stale:1"});
            if (PrefsFile::Read(path, prefs) == PrefsFile::ReadResult::Unreadable && prefs.isEmpty())
                return Outcome{};
            QStringList entries;
            for (const auto& e : prefs)
                entries.append(e.key + u'=' + e.value);
            return Outcome{true, entries.join(u'|')};
        }
        if (reader == "card layout") {
            CCLayoutWdw designer;
            const CardFieldData before = designer.CCFieldFor("name")->Data();
            ScriptedDialogService dialogs;
            if (failing)
                dialogs.expectMessage(kCardLoadFailed);
            designer.LoadCCLayout(QFileInfo(path));
            if (dialogs.messages() == QStringList{kCardLoadFailed} && designer.CCFieldFor("name")->Data() == before)
                return Outcome{};
            return Outcome{true, designer.CCFieldFor("name")->Data().font + u'|' + designer.genericText(0)};
        }
        if (reader == "layout format") {
            LayoutFormatFile::Parts parts{QStringLiteral("kept"), QStringLiteral("too")};
            if (!LayoutFormatFile::Read(path, parts) && parts.tmpl == "kept" && parts.divider == "too")
                return Outcome{};
            return Outcome{true, parts.tmpl + u'|' + parts.divider};
        }
        qFatal("unknown reader");
        return Outcome{};
    }

    static QStringList readers()
    {
        return {"spell list", "preferences", "card layout", "layout format"};
    }

private slots:
    void initTestCase() { StdFileTypes::_Initialize(); }
    void cleanup()
    {
        SpellListModule::ResetForTesting();
        m_socket.reset();
    }

    // A pipe, a socket, a device or a file too large to read is a file that
    // cannot be read: each reader gives its own failure for one, at once.
    void reader_notARegularFileOrTooLarge_failsAtOnce_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("kind");
        for (const QString& reader : readers()) {
            for (const char* kind :
                 {"named pipe with no writer", "socket", "link to /dev/zero", "file over the size bound"})
                QTest::addRow("%s, %s", qPrintable(reader), kind) << reader << QString::fromLatin1(kind);
        }
    }
    void reader_notARegularFileOrTooLarge_failsAtOnce()
    {
        QFETCH(QString, reader);
        QFETCH(QString, kind);
        const QString path = make(kind);
        Outcome outcome{true, {}};
        QVERIFY2(orvane_test::ReturnsAtOnce(path, [&] { outcome = readWith(reader, path, true); }), "the reader waited");
        QVERIFY2(!outcome.read, qPrintable(outcome.text));
    }

    // Memory that runs out while a file is read ends the read in the
    // reader's failure, not the program.
    void reader_memoryRunsShort_failsWithoutAborting_data()
    {
        QTest::addColumn<QString>("reader");
        for (const QString& reader : readers())
            QTest::newRow(qPrintable(reader)) << reader;
    }
    void reader_memoryRunsShort_failsWithoutAborting()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer ends the program itself when memory runs out");
#endif
        QFETCH(QString, reader);
        // Sparse, and well under the size bound.
        const QString path = m_dir.filePath(QStringLiteral("half.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(TextFileReader::kMaxFileSize / 2));
        f.close();
        Outcome outcome{true, {}};
        {
            const MemoryLimit limit(qint64(128) << 20);
            outcome = readWith(reader, path, true);
        }
        QVERIFY(!outcome.read);
    }

    // A file that begins with a UTF-16 byte-order mark is read as UTF-16 of
    // that byte order, whatever its line breaks.
    void reader_utf16File_readsItsText_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString ward = QStringLiteral("Caf\u00e9 Ward \U0001F702");
        const QString spellList = ":\r\n" + ward + "\nRange: Touch\r:\r\nZ\u00fcnden\r\nRange: 30 ft.\n";
        const QString prefs = "#Orvane v3 prefs file\r\nabjColor:1 2 3\rautoload:/home/u/Sorts d\u00e9t\u00e9.txt\n";
        const QString card = QStringLiteral("name:font=\u0152uvre;\r0:generic=Lore \u2736;\n");
        const QString layout = QStringLiteral("\u00ab:NAME:\u00bb\r\n\u2014:divider:\r");
        for (const bool bigEndian : {false, true}) {
            const char* order = bigEndian ? "UTF-16BE" : "UTF-16LE";
            QTest::addRow("spell list, %s", order)
                << "spell list" << bigEndian << spellList
                << ward + " = Touch|Z\u00fcnden = 30 ft.";
            QTest::addRow("preferences, %s", order)
                << "preferences" << bigEndian << prefs
                << QStringLiteral("abjColor=1 2 3|autoload=/home/u/Sorts d\u00e9t\u00e9.txt");
            QTest::addRow("card layout, %s", order)
                << "card layout" << bigEndian << card << QStringLiteral("\u0152uvre|Lore \u2736");
            QTest::addRow("layout format, %s", order)
                << "layout format" << bigEndian << layout << QStringLiteral("\u00ab:NAME:\u00bb\r\n\u2014|\r");
        }
    }
    void reader_utf16File_readsItsText()
    {
        QFETCH(QString, reader);
        QFETCH(bool, bigEndian);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString path = write(m_dir.filePath(QStringLiteral("utf16-%1.txt").arg(bigEndian)),
                                   Utf16File(text, bigEndian));
        const Outcome outcome = readWith(reader, path, false);
        QVERIFY(outcome.read);
        QCOMPARE(outcome.text, expected);
    }
};

ORVANE_TEST_MAIN(TestFileReaders)
#include "tst_filereaders.moc"
