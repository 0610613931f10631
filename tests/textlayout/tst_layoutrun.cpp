/*
 * Tests LayoutRun::Run, which lays out each loaded spell with a template and a divider, passes
 * each spell to an optional filter and hands the text to a callback in batches.
 * layouttest::LoadSpells loads spells named "Spell 00", "Spell 01" and so on, and Numbers turns
 * each batch back into the numbers it holds. cleanup runs after each test function and calls
 * SpellListModule::ResetForTesting.
 */
#include "textlayout/LaidOutText.h"
#include "textlayout/LayoutRun.h"

#include "LayoutTestSupport.h"
#include "OrvaneTestMain.h"

namespace {

// The numbers of the spells in one flushed piece of text, with runs of
// consecutive numbers written "first-last": "0", "1-9 11-20".
QString Numbers(const QString& piece)
{
    QList<int> numbers;
    // Empty lines, such as those left by a divider with a CR, are skipped.
    for (const QString& line : piece.split(u'\r', Qt::SkipEmptyParts))
        numbers.append(line.mid(QStringLiteral("Spell ").size()).toInt());
    QStringList runs;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        // Extends the run while each next number is one more than the last: 1, 2, 3, 5 gives "1-3
        // 5".
        while (j + 1 < numbers.size() && numbers.at(j + 1) == numbers.at(j) + 1)
            ++j;
        runs.append(j == i ? QString::number(numbers.at(i))
                           : QStringLiteral("%1-%2").arg(numbers.at(i)).arg(numbers.at(j)));
        i = j + 1;
    }
    return runs.join(u' ');
}

} // namespace

class TestLayoutRun : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SpellListModule::ResetForTesting(); }

    // The output is written after each laid-out spell whose index in the
    // name list is a multiple of 10, and once at the end.
    void run_flushesAtMultiplesOfTenThatPass_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("rejected");
        QTest::addColumn<QStringList>("flushes");
        // With no spells the callback is never called, not even for an empty batch.
        QTest::newRow("empty table") << 0 << QList<int>{} << QStringList{};
        QTest::newRow("one spell") << 1 << QList<int>{} << QStringList{"0"};
        // With 25 spells, batches end after index 0, 10 and 20, and the end batch holds 21 to 24.
        QTest::newRow("25 all pass") << 25 << QList<int>{} << QStringList{"0", "1-10", "11-20", "21-24"};
        // Index 20 is the last spell and its batch is already written, so no empty batch follows
        // at the end.
        QTest::newRow("21 all pass: nothing left at the end") << 21 << QList<int>{}
                                                              << QStringList{"0", "1-10", "11-20"};
        // A rejected spell at a multiple of ten does not end a batch, so its neighbours run on
        // into the next one.
        QTest::newRow("10 rejected: no flush at 10") << 25 << QList<int>{10}
                                                     << QStringList{"0", "1-9 11-20", "21-24"};
        QTest::newRow("10 and 20 rejected") << 25 << QList<int>{10, 20} << QStringList{"0", "1-9 11-19 21-24"};
        // Spell 0 is rejected, so the first batch ends at 10.
        QTest::newRow("0 rejected") << 12 << QList<int>{0} << QStringList{"1-10", "11"};
        // If every spell is rejected, the callback is never called.
        QTest::newRow("all rejected") << 12 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << QStringList{};
    }
    void run_flushesAtMultiplesOfTenThatPass()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, rejected);
        QFETCH(QStringList, flushes);
        layouttest::LoadSpells(layouttest::NumberedList(count));

        QStringList pieces;
        LayoutRun::Run(
            QStringLiteral(":NAME:"), QString(),
            [&](const std::shared_ptr<ClassSpell>& spell) {
                // Names are "Spell NN", so mid(6) leaves the number.
                return !rejected.contains(spell->GetName().mid(6).toInt());
            },
            [&](const LaidOutText& text) { pieces.append(Numbers(text.Text())); });
        QCOMPARE(pieces, flushes);
    }

    void run_eachSpellGivesItsTemplateACRAndTheDivider_data()
    {
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<QString>("divider");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name, no divider") << ":NAME:" << "" << "Spell 00\rSpell 01\rSpell 02\r";
        // An empty template still gives the CR and the divider for each spell.
        QTest::newRow("empty template") << "" << "--" << "\r--\r--\r--";
        // ":CR:" in the divider becomes a CR in any letter case.
        QTest::newRow("CR divider in any case") << ":NAME:" << ":cr:" << "Spell 00\r\rSpell 01\r\rSpell 02\r\r";
        // The divider gets only its CRs; other placeholders stay as written.
        QTest::newRow("divider is not filled") << "x" << ":NAME::B:" << "x\r:NAME::B:x\r:NAME::B:x\r:NAME::B:";
    }
    void run_eachSpellGivesItsTemplateACRAndTheDivider()
    {
        QFETCH(QString, tmpl);
        QFETCH(QString, divider);
        QFETCH(QString, expected);
        layouttest::LoadSpells(layouttest::NumberedList(3));
        QString output;
        // An empty filter lets every spell through, as the three names in the first row show.
        LayoutRun::Run(tmpl, divider, {}, [&](const LaidOutText& text) { output += text.Text(); });
        QCOMPARE(output, expected);
    }
};

ORVANE_TEST_MAIN(TestLayoutRun)
#include "tst_layoutrun.moc"
