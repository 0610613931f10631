/*
 * Tests the spell file loader in two stages. LoadSpellFile reads a file into a batch in the master
 * store, holding its lines and the indices of its separator lines, but builds no records.
 * CreateClassSpell then turns a named batch into records in the spell table, and the helper load
 * runs both steps. The tests cover how bytes are framed into blocks, how same-named records and
 * batches replace each other, the OK/Cancel question for a repeated batch name, and read failures.
 * They also cover how "As" records wait in the incomplete queue until the spell they name arrives,
 * including chains, order independence and running time.
 */
#include "platform/ScriptedDialogService.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellFileStore.h"
#include "spellmodel/SpellListModule.h"

#include "OrvaneTestMain.h"
#include "SpellFileTestSupport.h"

#include <QElapsedTimer>

#include <algorithm>

using namespace SpellListModule;

namespace {

// GetAllSpellNames returns names in case-insensitive alphabetical order, as the expected lists
// show: "fireball" comes before "Shield", and "New One" before "Old One" although it was loaded
// last.
QStringList allNames()
{
    QStringList names;
    GetAllSpellNames(names);
    return names;
}

// Returns null when the master store does not exist yet. Otherwise it looks the batch up by name,
// and the lookup ignores case: "all.txt" finds the batch loaded from ALL.TXT.
std::shared_ptr<SpellFileStore> batch(const QString& name)
{
    return MasterSpellStore() ? MasterSpellStore()->value(name) : nullptr;
}

// The whole load sequence of one file: 0 and its records built, or 1.
int load(const QFileInfo& file, LoadOutcome* outcome = nullptr)
{
    // Records are built only after a successful load, so a declined or unreadable file leaves the
    // spell table as it was.
    const int result = LoadSpellFile(file, outcome);
    if (result == 0)
        CreateClassSpell(file.fileName());
    return result;
}

QString range(const QString& spell)
{
    const auto s = GetSpell(spell);
    return s ? s->GetRange(false) : QStringLiteral("<none>");
}

// Collects the record's free text lines, which the tests compare to see what an "As" record
// copied. A missing spell gives an empty list.
QStringList description(const QString& spell)
{
    QStringList lines;
    if (const auto s = GetSpell(spell))
        s->GetOther(lines, QString());
    return lines;
}

} // namespace

// Files are written through m_folder with relative paths that may include subfolders. Two files
// with the same name can therefore sit in different folders and collide only as batch names.
class TestSpellFiles : public QObject
{
    Q_OBJECT

    SpellFolder m_folder;
    // Every dialog must be expected; none ever blocks a test.
    std::unique_ptr<ScriptedDialogService> m_dialogs;

private slots:
    void init() { m_dialogs = std::make_unique<ScriptedDialogService>(); }
    // Each test ends by emptying the module state, so batches, records and the incomplete queue
    // never carry over into the next test.
    void cleanup()
    {
        m_dialogs.reset();
        ResetForTesting();
    }

    // ---- Framing ----------------------------------------------------------

    void framing_data()
    {
        // The columns are: the raw file bytes; the lines the batch stores, which always end with
        // ":" because the loader appends one when the file's last line is not a separator; the
        // indices of the separator lines in that list; and the names CreateClassSpell builds, in
        // table order.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("batchLines");
        QTest::addColumn<QList<int>>("separators");
        QTest::addColumn<QStringList>("names");

        // The last line is B3, so a separator is appended at index 9. Separators sit at 0, 4 and
        // 9, and each block runs from one separator to the next with its first line as the name.
        QTest::newRow("two blocks, separator supplied at the end")
            << QByteArray(":\nA\nRange: Touch\nA1\n:\nB\nB1\nB2\nB3")
            << QStringList{":", "A", "Range: Touch", "A1", ":", "B", "B1", "B2", "B3", ":"} << QList<int>{0, 4, 9}
            << QStringList{"A", "B"};
        QTest::newRow("ends with a separator")
            << QByteArray(":\nA\n:\n") << QStringList{":", "A", ":"} << QList<int>{0, 2} << QStringList{"A"};
        // Lines before the first separator belong to no block, so "Lost" is kept in the batch but
        // never becomes a record.
        QTest::newRow("first spell without separator is ignored")
            << QByteArray("Lost\nRange: Long\n:\nA\n") << QStringList{"Lost", "Range: Long", ":", "A", ":"}
            << QList<int>{2, 4} << QStringList{"A"};
        // An empty file still yields one empty line plus the appended separator at index 1, and no
        // spell.
        QTest::newRow("empty file") << QByteArray() << QStringList{"", ":"} << QList<int>{1} << QStringList{};
        QTest::newRow("no separator at all")
            << QByteArray("A\nB") << QStringList{"A", "B", ":"} << QList<int>{2} << QStringList{};
        QTest::newRow("two separators in a row")
            << QByteArray(":\n:\nA\n:") << QStringList{":", ":", "A", ":"} << QList<int>{0, 1, 3} << QStringList{"A"};
        // Only a line that is exactly ":" separates. " :" and ": " stay inside block A as ordinary
        // lines.
        QTest::newRow("blank around colon is an ordinary line")
            << QByteArray(":\nA\n :\n: \nA1") << QStringList{":", "A", " :", ": ", "A1", ":"} << QList<int>{0, 5}
            << QStringList{"A"};
        QTest::newRow("hash line is the name")
            << QByteArray(":\n# Not a comment\n") << QStringList{":", "# Not a comment", ":"} << QList<int>{0, 2}
            << QStringList{"# Not a comment"};
        QTest::newRow("names are not trimmed")
            << QByteArray(":\n  Spaced \n") << QStringList{":", "  Spaced ", ":"} << QList<int>{0, 2}
            << QStringList{"  Spaced "};
        // A block of empty lines only is no spell (no record with an empty name).
        QTest::newRow("empty line after last separator")
            << QByteArray(":\nA\n:\n\n") << QStringList{":", "A", ":", "", ":"} << QList<int>{0, 2, 4}
            << QStringList{"A"};
        QTest::newRow("several empty lines")
            << QByteArray(":\n\n\n\n:\nA") << QStringList{":", "", "", "", ":", "A", ":"} << QList<int>{0, 4, 6}
            << QStringList{"A"};
        // Nor is a block of blanks and tabs only.
        QTest::newRow("blank line after last separator")
            << QByteArray(":\nA\n:\n   ") << QStringList{":", "A", ":", "   ", ":"} << QList<int>{0, 2, 4}
            << QStringList{"A"};
        QTest::newRow("blanks and tabs between separators")
            << QByteArray(":\n \t\n\n\t\n:\nA") << QStringList{":", " \t", "", "\t", ":", "A", ":"}
            << QList<int>{0, 4, 6} << QStringList{"A"};
        // A blank name line followed by a statistics line makes a spell, so it is the whole block,
        // not the name line alone, that decides. The name "  " is kept untrimmed.
        QTest::newRow("blank name line with statistics is a spell")
            << QByteArray(":\n  \nRange: Touch\n:") << QStringList{":", "  ", "Range: Touch", ":"}
            << QList<int>{0, 3} << QStringList{"  "};
        QTest::newRow("empty name line with statistics is a spell")
            << QByteArray(":\n\nRange: Touch\n:") << QStringList{":", "", "Range: Touch", ":"} << QList<int>{0, 3}
            << QStringList{""};
        // CR LF and a lone CR both end a line, giving the same lines as LF would.
        QTest::newRow("CRLF and CR line ends")
            << QByteArray(":\r\nA\r\n:\rB\r") << QStringList{":", "A", ":", "B", ":"} << QList<int>{0, 2, 4}
            << QStringList{"A", "B"};
        // The byte-order mark is removed before the first line is compared, so ":" still counts as
        // a separator at index 0.
        QTest::newRow("byte-order mark dropped")
            << QByteArray("\xEF\xBB\xBF:\nA") << QStringList{":", "A", ":"} << QList<int>{0, 2} << QStringList{"A"};
        QTest::newRow("UTF-8 name") << QByteArray(":\nC\xC3\xB4ne of Cold") << QStringList{":", QString::fromUtf8("C\xC3\xB4ne of Cold"), ":"}
                                    << QList<int>{0, 2} << QStringList{QString::fromUtf8("C\xC3\xB4ne of Cold")};
        // A byte that is not valid UTF-8 is decoded so that the name equals the one in the UTF-8
        // row above.
        QTest::newRow("Mac Roman name") << QByteArray(":\nC\x99ne of Cold") << QStringList{":", QString::fromUtf8("C\xC3\xB4ne of Cold"), ":"}
                                        << QList<int>{0, 2} << QStringList{QString::fromUtf8("C\xC3\xB4ne of Cold")};
    }
    void framing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, batchLines);
        QFETCH(QList<int>, separators);
        QFETCH(QStringList, names);

        const QFileInfo f = m_folder.write("framing.txt", bytes);
        // The outcome is seeded with a value the load must overwrite, so the check below proves
        // that LoadSpellFile sets it.
        LoadOutcome outcome = LoadOutcome::ReadFailed;
        QCOMPARE(LoadSpellFile(f, &outcome), 0);
        QCOMPARE(outcome, LoadOutcome::Loaded);
        const auto b = batch("framing.txt");
        QVERIFY(b);
        QCOMPARE(b->spellLine.toStringList(), batchLines);
        QCOMPARE(b->seperators, separators);
        QVERIFY(allNames().isEmpty()); // loading builds no record

        CreateClassSpell("FRAMING.TXT"); // batch names ignore case
        QCOMPARE(allNames(), names);
    }

    void blockLines_reachTheRecordUnchanged()
    {
        // The record's lines keep blank lines and leading spaces but leave out the separators
        // around the block.
        load(m_folder.write("block.txt", ":\nMagic Missile\nRange: Medium\n\n  second paragraph\n:\n"));
        QStringList lines;
        GetSpell("magic missile")->GetSpellLines(lines);
        QCOMPARE(lines, (QStringList{"Magic Missile", "Range: Medium", "", "  second paragraph"}));
    }

    // ---- The spell table across blocks and files --------------------------

    void laterRecord_replacesEarlierOfSameName()
    {
        // Within one file, the second block (spelled "fireball") replaces the first. Its spelling
        // becomes the name the table lists, while lookups still ignore case.
        load(m_folder.write("one.txt", ":\nFireball\nRange: Long\n:\nfireball\nRange: Close\n:\nShield\nRange: Personal\n"));
        QCOMPARE(allNames(), (QStringList{"fireball", "Shield"}));
        QCOMPARE(range("Fireball"), "Close");

        // A second file under a different batch name asks no question and replaces records by
        // name. FIREBALL overrides the range, while "Shield " is added as a new record.
        load(m_folder.write("two.txt", ":\nFIREBALL\nRange: Medium\n:\nShield \nRange: Touch\n"));
        QCOMPARE(range("fireball"), "Medium");
        QCOMPARE(range("Shield"), "Personal"); // "Shield " is another name
        QCOMPARE(allNames(), (QStringList{"FIREBALL", "Shield", "Shield "}));
    }

    void replaceQuestion_okReplacesBatchAndKeepsOldRecords()
    {
        ScriptedDialogService& dialogs = *m_dialogs;
        load(m_folder.write("a/all.txt", ":\nOld One\nRange: Touch\n:\nShared\nRange: Close\n"));
        // The message quotes the name of the file being loaded as it is spelled, here ALL.TXT,
        // even though the existing batch came from all.txt.
        dialogs.expectOkCancel(true, "'ALL.TXT' Spell list batch already exists. Do you wish to overwrite it?");
        LoadOutcome outcome = LoadOutcome::ReadFailed;
        QCOMPARE(load(m_folder.write("b/ALL.TXT", ":\nShared\nRange: Long\n:\nNew One\n"), &outcome), 0);
        QCOMPARE(outcome, LoadOutcome::Loaded);
        QCOMPARE(dialogs.pending(), 0);
        // OK replaces the batch itself, so the store still holds one entry, and its lines now come
        // from the new file. Records of the old batch stay in the table unless a new record shares
        // their name, as "Shared" does.
        QCOMPARE(MasterSpellStore()->size(), 1);
        QCOMPARE(batch("all.txt")->spellLine.at(1), "Shared");
        QCOMPARE(allNames(), (QStringList{"New One", "Old One", "Shared"}));
        QCOMPARE(range("Shared"), "Long");
    }

    void replaceQuestion_cancelChangesNothing()
    {
        ScriptedDialogService& dialogs = *m_dialogs;
        load(m_folder.write("a/spells.txt", ":\nKept\nRange: Touch\n"));
        const auto before = batch("spells.txt");
        dialogs.expectOkCancel(false, "'spells.txt' Spell list batch already exists. Do you wish to overwrite it?");
        LoadOutcome outcome = LoadOutcome::Loaded;
        // Cancel makes LoadSpellFile return 1 with outcome Declined. The store keeps the very same
        // batch object, which is compared by pointer below.
        QCOMPARE(LoadSpellFile(m_folder.write("b/spells.txt", ":\nKept\nRange: Long\n:\nOther\n"), &outcome), 1);
        QCOMPARE(outcome, LoadOutcome::Declined);
        QCOMPARE(batch("spells.txt"), before);
        QCOMPARE(allNames(), QStringList{"Kept"});
        QCOMPARE(range("Kept"), "Touch");
    }

    // A decline and a read failure both return 1; the outcome tells them apart.
    void readFailure_returnsOneWithoutMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("missing file") << "missing.txt" << false;
        QTest::newRow("folder") << "folder.txt" << true;
    }
    void readFailure_returnsOneWithoutMessage()
    {
        QFETCH(QString, name);
        QFETCH(bool, isFolder);
        // The folder row creates a directory at the file's path, so the path exists but cannot be
        // read as a file.
        if (isFolder)
            QDir().mkpath(m_folder.file(name).absoluteFilePath());
        LoadOutcome outcome = LoadOutcome::Loaded;
        QCOMPARE(LoadSpellFile(m_folder.file(name), &outcome), 1);
        QCOMPARE(outcome, LoadOutcome::ReadFailed);
        // A failed read adds no batch under that name.
        QVERIFY(!batch(name));
        QCOMPARE(LoadSpellFile(m_folder.file(name)), 1); // the outcome is optional
    }

    void readFailure_keepsEarlierBatch()
    {
        ScriptedDialogService& dialogs = *m_dialogs;
        load(m_folder.write("x/gone.txt", ":\nStays\n"));
        const auto before = batch("gone.txt");
        // The replace question is answered OK, yet y/gone.txt was never written. The question is
        // asked before the read fails, and the earlier batch and its record survive the failure.
        dialogs.expectOkCancel(true);
        LoadOutcome outcome = LoadOutcome::Loaded;
        QCOMPARE(LoadSpellFile(m_folder.file("y/gone.txt"), &outcome), 1);
        QCOMPARE(outcome, LoadOutcome::ReadFailed);
        QCOMPARE(batch("gone.txt"), before);
        QCOMPARE(allNames(), QStringList{"Stays"});
    }

    void unknownBatch_doesNothing()
    {
        // Both steps accept a batch name the store does not hold and change nothing.
        IndexSpellSeperators("nothing.txt");
        CreateClassSpell("nothing.txt");
        QVERIFY(allNames().isEmpty());
    }

    // ---- "As" references across batches -----------------------------------

    void asReference_resolvedWhenLaterFileBringsTheSpell()
    {
        // "Cure" is not loaded yet, so Mass Cure is queued as incomplete. Its range stays empty
        // and it keeps only its own text.
        load(m_folder.write("first.txt", ":\nMass Cure\nAs: Cure\nLevel: Clr 5\nmass text\n"));
        QCOMPARE(IncompleteSpells(), QStringList{"Mass Cure"});
        QCOMPARE(range("Mass Cure"), "");

        // Each later load retries the queue. A retry that still fails must not add the record's
        // own text again.
        load(m_folder.write("unrelated.txt", ":\nLight\n"));
        QCOMPARE(IncompleteSpells(), QStringList{"Mass Cure"});
        QCOMPARE(description("Mass Cure"), QStringList{"mass text"}); // once, however often retried

        load(m_folder.write("second.txt", ":\nCure\nRange: Touch\ncure text\n"));
        QVERIFY(IncompleteSpells().isEmpty());
        QCOMPARE(range("Mass Cure"), "Touch");
        // Once resolved, the copied description comes first, followed by the record's own lines,
        // while the source record is left unchanged.
        QCOMPARE(description("Mass Cure"), (QStringList{"cure text", "mass text"}));
        QCOMPARE(description("Cure"), QStringList{"cure text"});
    }

    void asReference_forwardInOneFileResolvedAtItsEnd()
    {
        // The reference points forward within one file. The queue is retried once the file's
        // records are built, so nothing stays incomplete.
        load(m_folder.write("forward.txt", ":\nLater Copy\nAs: Original\n:\nOriginal\nRange: Long\n"));
        QVERIFY(IncompleteSpells().isEmpty());
        QCOMPARE(range("Later Copy"), "Long");
    }

    // A chain resolves in the batch where its last link arrives, whatever
    // order its records were queued in.
    void asChain_resolvesInOneBatch_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::newRow("queued front to back") << QByteArray(":\nX\nAs: Y\n:\nY\nAs: Z\n");
        QTest::newRow("queued back to front") << QByteArray(":\nY\nAs: Z\n:\nX\nAs: Y\n");
        // W names Z, V names X, X names Y and Y names W, so every link waits on Z, which only
        // end.txt brings.
        QTest::newRow("longer chain") << QByteArray(":\nW\nAs: Z\n:\nV\nAs: X\n:\nX\nAs: Y\n:\nY\nAs: W\n");
    }
    void asChain_resolvesInOneBatch()
    {
        QFETCH(QByteArray, first);
        load(m_folder.write("chain.txt", first));
        QVERIFY(!IncompleteSpells().isEmpty());
        load(m_folder.write("end.txt", ":\nZ\nRange: Far\n"));
        QVERIFY(IncompleteSpells().isEmpty());
        // Every record of the chain ends with Z's range, whatever its depth in the chain.
        for (const QString& name : allNames())
            QCOMPARE(range(name), "Far");
    }

    // A record keeps what it copied after the record it copied from has
    // been replaced and its batch with it.
    void asCopy_outlivesReplacedSource()
    {
        // One OK answer is queued for the second src.txt, from folder b, whose batch name matches
        // the first one.
        m_dialogs->expectOkCancel(true);
        load(m_folder.write("a/src.txt", ":\nSource\nRange: Close\nCasting Time: 1 round\nsource text\n"));
        load(m_folder.write("copy.txt", ":\nCopy\nAs: Source\n"));
        load(m_folder.write("b/src.txt", ":\nSource\nRange: Far\n"));
        QCOMPARE(range("Source"), "Far");
        QCOMPARE(range("Copy"), "Close");
        // GetCT gives "1 Rd" for the source's "Casting Time: 1 round". The copy keeps that value
        // after Source is reloaded with no casting time.
        QCOMPARE(GetSpell("Copy")->GetCT(), "1 Rd");
        QCOMPARE(description("Copy"), QStringList{"source text"});
    }

    // A long chain of "As" references loads, and goes away again without
    // exhausting the stack.
    void longAsChain_loadsAndIsReleased()
    {
        // 200000 records, where each record after Link 0 names the one before it. The last link
        // can only get Link 0's range by resolving through every link in between.
        const int length = 200000;
        QByteArray text = ":\nLink 0\nRange: Touch\n";
        for (int i = 1; i < length; ++i)
            text += ":\nLink " + QByteArray::number(i) + "\nAs: Link " + QByteArray::number(i - 1) + "\n";
        load(m_folder.write("chain.txt", text));
        QVERIFY(IncompleteSpells().isEmpty());
        QCOMPARE(range(QStringLiteral("Link %1").arg(length - 1)), "Touch");
        // ResetForTesting is called here, not only in cleanup, so releasing the chain happens
        // while this test is still running.
        ResetForTesting();
    }

    // Each spell names the one before it and the first names the last: the
    // whole chain waits for the last spell of the file. Completing it takes
    // time in proportion to its length, as the chain the other way round
    // does, not to the square of it.
    void asChain_backwardThroughTheFile_resolvesInLinearTime_data()
    {
        QTest::addColumn<bool>("backward");
        QTest::newRow("backward") << true;
        QTest::newRow("forward") << false;
    }
    void asChain_backwardThroughTheFile_resolvesInLinearTime()
    {
        QFETCH(bool, backward);
        const int length = 16000;
        const auto name = [](int i) { return "Link " + QByteArray::number(i); };
        QByteArray text;
        for (int i = 0; i < length; ++i) {
            // When backward, record i names i-1 and record 0 names End. When forward, record i
            // names i+1 and the last record names End. For example, with length 3 backward: Link 0
            // to End, Link 1 to Link 0, Link 2 to Link 1. End is always the last block.
            const int target = backward ? i - 1 : i + 1;
            text += ":\n" + name(i) + "\nAs: " + (target < 0 || target == length ? "End" : name(target)) + "\n";
        }
        text += ":\nEnd\nRange: Far\nend text\n";

        QElapsedTimer timer;
        timer.start();
        load(m_folder.write("chain.txt", text));
        // Before, the backward chain of this length took many minutes.
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed()) + " ms"));
        QVERIFY(IncompleteSpells().isEmpty());
        // These spot checks at both ends and the middle show that each link copies End's range and
        // text, since the links have no text of their own.
        for (const int i : {0, 1, length / 2, length - 1}) {
            QCOMPARE(range(name(i)), "Far");
            QCOMPARE(description(name(i)), QStringList{"end text"});
        }
    }

    // The records of a chain end the same whatever order the file gives
    // them in.
    void asChain_sameResultInEveryOrder()
    {
        // There are five blocks, and all 120 orderings are each loaded into an empty module. Every
        // ordering must give the same rows, with Loose left incomplete every time because
        // "Nowhere" never appears.
        const QList<QByteArray> blocks{":\nA\nAs: B\na text\n", ":\nB\nAs: C\nRange: Near\nb text\n",
                                       ":\nC\nAs: D\nc text\n", ":\nD\nRange: Far\nComponents: V\nd text\n",
                                       ":\nLoose\nAs: Nowhere\n"};
        QList<int> order{0, 1, 2, 3, 4};
        QStringList first;
        do {
            QByteArray text;
            for (const int i : order)
                text += blocks.at(i);
            load(m_folder.write("order.txt", text));
            QStringList result;
            for (const QString& n : allNames()) {
                const auto s = GetSpell(n);
                // Each row joins name, range, components and description with '|', and the
                // description lines with '/'.
                result << n + u'|' + s->GetRange(false) + u'|' + s->GetComponents() + u'|'
                              + description(n).join(u'/');
            }
            QCOMPARE(IncompleteSpells(), QStringList{"Loose"});
            if (first.isEmpty())
                first = result;
            QCOMPARE(result, first);
            ResetForTesting();
        } while (std::next_permutation(order.begin(), order.end()));
        // B's own "Range: Near" wins over what it copies from C, and A copies Near from B.
        // Descriptions nest: each record starts with the text of its whole chain, deepest first,
        // and ends with its own.
        QCOMPARE(first, (QStringList{"A|Near|V|d text/c text/b text/a text", "B|Near|V|d text/c text/b text",
                                     "C|Far|V|d text/c text", "D|Far|V|d text", "Loose|||"}));
    }

    void incompleteQueue_keepsOrderOfTheRest()
    {
        // P and R both wait on "one", Q waits on "two", and S waits on "three", which never
        // arrives.
        load(m_folder.write("q.txt", ":\nP\nAs: one\n:\nQ\nAs: two\n:\nR\nAs: one\n:\nS\nAs: three\n"));
        QCOMPARE(IncompleteSpells(), (QStringList{"P", "Q", "R", "S"}));
        load(m_folder.write("two.txt", ":\ntwo\n"));
        QCOMPARE(IncompleteSpells(), (QStringList{"P", "R", "S"}));
        // A record named "One" resolves both references to "one", because names are matched
        // ignoring case. The rest of the queue keeps its order.
        load(m_folder.write("one.txt", ":\nOne\n"));
        QCOMPARE(IncompleteSpells(), QStringList{"S"});
    }
};

ORVANE_TEST_MAIN(TestSpellFiles)
#include "tst_spellfiles.moc"
