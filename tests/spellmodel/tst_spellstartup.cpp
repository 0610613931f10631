/*
 * Tests the module's start-up. Init runs against a fake host folder whose master list "all.txt" is
 * present, missing, behind no host at all, or present but unreadable. The tests also cover the
 * class registry that GatherClasses builds from the records, and AutoLoads, which loads the host's
 * list of extra files and then gathers classes. init builds a fresh folder, host, dialog service
 * and clock and installs the host before any test code runs, and cleanup releases them after
 * ResetForTesting. kMaster holds three blocks, the last of which is an "As" record resolved within
 * the same file.
 */
#include "platform/ManualTickClock.h"
#include "platform/ScriptedDialogService.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellFileStore.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/progBarWdw.h"

#include "BoundSocket.h"
#include "OrvaneTestMain.h"
#include "SpellFileTestSupport.h"

#include <QLabel>

#include <memory>

#include <sys/stat.h>

using namespace SpellListModule;

namespace {

// These are the exact texts the dialog service must see. Init returns 2 after the first and 0
// after the second.
const QString kMissing = QStringLiteral("Master spell list file is missing. Orvane cannot run without it");
const QString kLoadError = QStringLiteral("Error loading master spell list. Some or all spells may be missing");

const QByteArray kMaster = ":\n"
                           "Fireball\n"
                           "School: Evocation [Fire]\n"
                           "Level: Sor/Wiz 3\n"
                           ":\n"
                           "Cure Light Wounds\n"
                           "School: Conjuration (Healing)\n"
                           "Level: Brd 1, Clr 1, Drd 1, Pal 1, Rgr 2\n"
                           ":\n"
                           "Mass Cure Light Wounds\n"
                           "As: Cure Light Wounds\n"
                           "Level: Clr 5, Drd 6\n";

QStringList allNames()
{
    QStringList names;
    GetAllSpellNames(names);
    return names;
}

QStringList classes()
{
    QStringList c;
    GetCharClasses(c);
    return c;
}

} // namespace

class TestSpellStartup : public QObject
{
    Q_OBJECT

    std::unique_ptr<SpellFolder> m_folder;
    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<ScriptedDialogService> m_dialogs;
    std::unique_ptr<ManualTickClock> m_clock;

private slots:
    void init()
    {
        m_folder = std::make_unique<SpellFolder>();
        m_host = std::make_unique<FakeHost>(m_folder->path());
        m_dialogs = std::make_unique<ScriptedDialogService>();
        m_clock = std::make_unique<ManualTickClock>();
        // The host is installed before any test calls Init, which finds the master list through
        // the host's folder. Without a host, Init reports the list as missing.
        SetHost(m_host.get());
    }
    void cleanup()
    {
        m_dialogs.reset(); // fails the test on an expected dialog that never came
        ResetForTesting();
        m_clock.reset();
        m_host.reset();
        m_folder.reset();
    }

    void init_masterListPresent()
    {
        m_folder->write("all.txt", kMaster);
        QCOMPARE(Init(), 0);
        QCOMPARE(m_dialogs->calls().size(), 0);

        QCOMPARE(allNames(), (QStringList{"Cure Light Wounds", "Fireball", "Mass Cure Light Wounds"}));
        QVERIFY(IncompleteSpells().isEmpty());
        QVERIFY(MasterSpellStore() && MasterSpellStore()->contains("ALL.TXT"));
        // Classes appear in the order the level lines first name them: Sor and Wiz from Fireball,
        // then Brd, Clr, Drd, Pal and Rgr. Mass Cure adds no new class.
        QCOMPARE(classes(), (QStringList{"Sor", "Wiz", "Brd", "Clr", "Drd", "Pal", "Rgr"}));

        // Default colours, handed to the preferences window.
        QVERIFY(SchoolColours());
        // Init hands the colour table to the host exactly once, and the host receives the same
        // table the module keeps.
        QCOMPARE(m_host->setColoursCalls, 1);
        QCOMPARE(m_host->lastColours, SchoolColours());
        QCOMPARE(ColourForSchool("Evocation"), QColor(255, 0, 0));

        // The progress window exists, hidden, and the loaders drive it.
        progBarWdw* window = SpellsProgress();
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        // The window title keeps the file name's own case, and the label shows the record-building
        // step.
        QCOMPARE(window->windowTitle(), "Spell batch : all.txt");
        QCOMPARE(window->infotext1->text(), "Creating spell objects");
    }

    void init_masterListMissing()
    {
        m_dialogs->expectMessage(kMissing);
        // When the list is missing, Init returns 2 after one message and creates nothing: no
        // progress window, store, class registry or colours.
        QCOMPARE(Init(), 2);
        QCOMPARE(m_dialogs->calls().size(), 1);
        QVERIFY(!SpellsProgress());
        QVERIFY(!MasterSpellStore());
        QVERIFY(!CharClassRegistry());
        QVERIFY(!SchoolColours());
        QCOMPARE(m_host->setColoursCalls, 0);
    }

    void init_withoutHost_isMissingList()
    {
        SetHost(nullptr);
        m_dialogs->expectMessage(kMissing);
        QCOMPARE(Init(), 2);
    }

    // A master list that exists but cannot be read.
    void init_masterListUnreadable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe with no writer") << "pipe";
        QTest::newRow("a socket") << "socket";
    }
    // Each kind puts something at the master list's path that exists but does not read as a file.
    // Init shows the load error yet returns 0, and it still sets up an empty store, a registry,
    // the progress window and the colours.
    void init_masterListUnreadable()
    {
        QFETCH(QString, kind);
        const QString master = m_folder->file("all.txt").absoluteFilePath();
        std::unique_ptr<orvane_test::BoundSocket> socket;
        if (kind == "pipe") {
            // A FIFO with no writer: a blocking open for reading would wait for one, so this row
            // expects Init to return without reading it.
            QCOMPARE(::mkfifo(QFile::encodeName(master).constData(), 0600), 0);
        } else if (kind == "socket") {
            socket = std::make_unique<orvane_test::BoundSocket>(master);
            QVERIFY(socket->isBound());
        } else {
            QDir().mkpath(master);
        }
        m_dialogs->expectMessage(kLoadError);
        QCOMPARE(Init(), 0);
        QCOMPARE(m_dialogs->calls().size(), 1);
        // The list is seeded with "stale" so the check shows that GetAllSpellNames clears it and
        // returns -1 in this state.
        QStringList names{"stale"};
        QCOMPARE(GetAllSpellNames(names), -1);
        QVERIFY(names.isEmpty());
        QVERIFY(classes().isEmpty());
        QVERIFY(SpellsProgress());
        QVERIFY(CharClassRegistry());
        QVERIFY(MasterSpellStore() && MasterSpellStore()->isEmpty());
        QCOMPARE(m_host->setColoursCalls, 1);
    }

    void classRegistry_beforeInitDoesNothing()
    {
        // Without Init there is no registry, and GatherClasses does not create one.
        GatherClasses();
        QVERIFY(classes().isEmpty());
        QVERIFY(!CharClassRegistry());
    }

    void classRegistry_appendsAndLagsBehind()
    {
        m_folder->write("all.txt", ":\nA\nLevel: Wiz 1\n");
        QCOMPARE(Init(), 0);
        QStringList twice{"keep"};
        GetCharClasses(twice);
        GetCharClasses(twice);
        QCOMPARE(twice, (QStringList{"keep", "Wiz", "Wiz"})); // appends; never empties

        QCOMPARE(LoadSpellFile(m_folder->write("new.txt", ":\nB\nLevel: Asn 2, wiz 3\n")), 0);
        CreateClassSpell("new.txt");
        // Classes of records created after Init appear only after the next GatherClasses. Registry
        // lookups ignore case, so "wiz 3" does not add a second Wiz.
        QCOMPARE(classes(), QStringList{"Wiz"}); // not before the next gathering
        GatherClasses();
        QCOMPARE(classes().size(), 2);
        QVERIFY(CharClassRegistry()->contains("asn"));
        QVERIFY(CharClassRegistry()->contains("WIZ"));
    }

    // The registry holds what entering every entry of every record's class
    // list would leave, record by record in the table's order: each class
    // where it first came, spelled as it was entered last.
    void classRegistry_isEveryClassListEnteredInTurn()
    {
        // Clr is entered as "clr", then "CLR", then "Clr" in B, so it ends as "Clr". Wiz ends as
        // "wiz" from B. "see text" adds nothing, and E's "Lvl:" line still contributes "pal",
        // which becomes the last spelling of Pal.
        m_folder->write("all.txt", ":\nA\nLevel: clr 1, Wiz 2\nLevel: Drd 1\nLevel: CLR 3\n"
                                   ":\nB\nLevel: Pal 1\nLevel: wiz 2, Clr 1\n"
                                   ":\nC\nLevel: Brd 2\nLevel: DRD 3\nLevel: Drd 4, Asn 1\n"
                                   ":\nD\nLevel: see text\n"
                                   ":\nE\nLvl: pal 1\n");
        QCOMPARE(Init(), 0);
        // The expected list is built by inserting every class of every record into a CaseDict in
        // table order and reading back its keys.
        CaseDict<int> expected;
        for (const QString& name : QStringList{"A", "B", "C", "D", "E"}) {
            const std::shared_ptr<ClassSpell> spell = GetSpell(name);
            QVERIFY(spell);
            for (int i = 0; i < spell->GetCharClassCount(); ++i)
                expected.insert(spell->GetCharClass(i), 0);
        }
        QCOMPARE(classes(), expected.keys());
        QCOMPARE(classes(), (QStringList{"Clr", "wiz", "Drd", "pal", "Brd", "Asn"}));
    }

    void autoLoads_loadEachFileInOrderAndGather()
    {
        // Base waits for "Late", which only the auto-load list brings.
        m_folder->write("all.txt", ":\nBase\nAs: Late\n");
        QCOMPARE(Init(), 0);
        QCOMPARE(IncompleteSpells(), QStringList{"Base"});
        // The host's list has two files with a path between them that was never written.
        m_host->autoLoadItems = {m_folder->write("x/one.txt", ":\nFirst\nLevel: Drd 1\n:\nDup\nRange: one\n"),
                                 m_folder->file("x/vanished.txt"), // disappeared meanwhile: skipped silently
                                 m_folder->write("x/two.txt", ":\nLate\nRange: Far\n:\nDup\nRange: two\n")};
        AutoLoads();
        QCOMPARE(m_host->autoLoadCalls, 1);
        QCOMPARE(m_dialogs->calls().size(), 0);
        QCOMPARE(allNames(), (QStringList{"Base", "Dup", "First", "Late"}));
        // Both files define Dup, and two.txt, later in the list, wins. No replace question is
        // asked because the batch names differ.
        QCOMPARE(GetSpell("Dup")->GetRange(false), "two"); // loaded in list order
        QCOMPARE(GetSpell("Base")->GetRange(false), "Far");
        // Among the new records only First has a level line, so the gathering after the loads adds
        // Drd alone.
        QCOMPARE(classes(), QStringList{"Drd"});
    }

    void autoLoads_emptyListStillGathers()
    {
        m_folder->write("all.txt", ":\nA\nLevel: Wiz 1\n");
        QCOMPARE(Init(), 0);
        QCOMPARE(LoadSpellFile(m_folder->write("b.txt", ":\nB\nLevel: Clr 1\n")), 0);
        CreateClassSpell("b.txt");
        AutoLoads();
        // AutoLoads gathers even with an empty list, picking up Clr from b.txt, which was loaded
        // by hand.
        QCOMPARE(classes(), (QStringList{"Wiz", "Clr"}));
    }

    void autoLoads_masterListNameAsksToReplace_data()
    {
        QTest::addColumn<bool>("answerOk");
        QTest::addColumn<QString>("range");
        QTest::newRow("OK") << true << "Other";
        QTest::newRow("Cancel") << false << "Master";
    }
    void autoLoads_masterListNameAsksToReplace()
    {
        QFETCH(bool, answerOk);
        QFETCH(QString, range);
        m_folder->write("all.txt", ":\nSpell\nRange: Master\n");
        QCOMPARE(Init(), 0);
        // A file with the master list's name in another folder triggers the replace question,
        // quoting the name as the auto-loaded file spells it. Cancel keeps the master's record.
        m_host->autoLoadItems = {m_folder->write("elsewhere/all.txt", ":\nSpell\nRange: Other\n")};
        m_dialogs->expectOkCancel(answerOk,
                                  "'all.txt' Spell list batch already exists. Do you wish to overwrite it?");
        AutoLoads();
        QCOMPARE(GetSpell("Spell")->GetRange(false), range);
    }
};

ORVANE_TEST_MAIN(TestSpellStartup)
#include "tst_spellstartup.moc"
