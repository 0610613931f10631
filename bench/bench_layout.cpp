// The text layout run over a synthetic spell list, plain and styled, and the
// RTF export of its styled output, against the parts of a run timed alone in
// the same run: the bare work (every spell's template filled into one
// string, no window) and putting the laid-out text, plain or styled, into a
// text document by itself. The parts added up are no floor: a run does them
// together, and can take less.
//
//   build/bench/bench_layout                        # 5,000 and 100,000 spells
//   build/bench/bench_layout --sizes=5000
//
// Google Benchmark's own options (--benchmark_filter and so on) work too.

#include "platform/SafeFileWriter.h"
#include "platform/TraceSink.h"
#include "spellmodel/SpellListModule.h"
#include "textlayout/LaidOutText.h"
#include "textlayout/LayoutDocument.h"
#include "textlayout/LayoutRun.h"
#include "textlayout/LayoutWdw.h"
#include "textlayout/RtfWriter.h"

#include "BenchSession.h"
#include "BenchSupport.h"
#include "SyntheticSpellList.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The rounds the sizes take turns in.
constexpr int kRounds = 5;

// A template such as a user writes: a bold name line, then one stat per
// line with its label in italics.
const QString kTemplate = QStringLiteral(
    ":B::sz=14::NAME::/B::sz=12: (:SCHL: :SUBS:) [:DSCL_, :]\r"
    ":I:Level::::/I: :LVL:\r"
    ":I:Components::::/I: :COMP:\r"
    ":I:Casting Time::::/I: :CT:\r"
    ":I:Range::::/I: :RGE:\r"
    ":I:Target::::/I: :TRGT::EFF::AREA:\r"
    ":I:Duration::::/I: :DUR:\r"
    ":I:Saving Throw::::/I: :ST:; :I:Spell Resistance::::/I: :SR:");

// The trace as the hidden debug window keeps it: the text, until someone
// looks, in the room the last trace took.
class KeptTrace : public TraceSink
{
public:
    void ClearTrace() override { m_text.resize(0); }
    void AppendTrace(const QString& text) override { m_text += text; }

private:
    QString m_text;
};

void bareWork(benchmark::State& state)
{
    // One string, its room kept from run to run, as the trace keeps its own.
    QString output;
    for (auto _ : state) {
        output.resize(0);
        LayoutRun::Run(kTemplate, QStringLiteral(":CR:"), {},
                       [&output](const LaidOutText& text) { output += text.Text(); });
        benchmark::DoNotOptimize(output);
    }
}

// What holding the laid-out text in a text document costs by itself: the
// plain output of a run, in the paragraphs that the output area holds it
// in, put into an empty document as one piece.
void documentFloor(benchmark::State& state)
{
    LaidOutText laidOut;
    LayoutRun::Run(kTemplate, QStringLiteral(":CR:"), {}, [&laidOut](const LaidOutText& text) { laidOut.Append(text); });
    QTextDocument area;
    LayoutDocument::SetPlainPass(area, StyleTokens::Whole(laidOut));
    // Paragraph separators between the paragraphs, line separators within.
    const QString text = area.toRawText();
    for (auto _ : state) {
        QTextDocument document;
        document.setPlainText(text);
        benchmark::DoNotOptimize(document.characterCount());
    }
}

// What holding the styled output in a text document costs by itself: the
// fragments of a styled run's output area (each a stretch of one character
// format), put one after the other into an empty document.
void styledDocumentFloor(benchmark::State& state)
{
    LaidOutText laidOut;
    LayoutRun::Run(kTemplate, QStringLiteral(":CR:"), {}, [&laidOut](const LaidOutText& text) { laidOut.Append(text); });
    QTextDocument area;
    QString withoutTokens;
    LayoutDocument::SetStyledText(area, StyleTokens::Whole(laidOut), withoutTokens);
    QList<std::pair<QString, QTextCharFormat>> fragments;
    for (QTextBlock block = area.begin(); block.isValid(); block = block.next()) {
        if (block != area.begin())
            fragments.append({QString(QChar::ParagraphSeparator), fragments.last().second});
        for (auto it = block.begin(); !it.atEnd(); ++it)
            fragments.append({it.fragment().text(), it.fragment().charFormat()});
    }
    for (auto _ : state) {
        QTextDocument document;
        document.setUndoRedoEnabled(false);
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        for (const auto& [text, format] : fragments)
            cursor.insertText(text, format);
        cursor.endEditBlock();
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.counters["fragments"] = double(fragments.size());
}

void layout(benchmark::State& state, LayoutWdw* window, bool styled)
{
    window->StyledCheck()->setChecked(styled);
    // The first run after a change finds the trace without the room a run
    // takes; the runs timed are the ones after it, as the user's next run.
    window->DoLayout();
    for (auto _ : state)
        window->DoLayout();
    state.counters["characters"] = double(window->LayoutField()->document()->characterCount());
}

void exportRtf(benchmark::State& state, LayoutWdw* window, QString path)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = RtfWriter::FromDocument(*window->LayoutField()->document());
        if (!SafeFileWriter::save(path, [&rtf](QIODevice& d) { return d.write(rtf) == rtf.size(); }))
            bench::fail("cannot write the RTF file");
        bytes = rtf.size();
    }
    state.counters["bytes"] = double(bytes);
}

void loadList(const QString& path)
{
    SpellListModule::ResetForTesting();
    if (SpellListModule::LoadSpellFile(QFileInfo(path)) != 0)
        bench::fail("cannot load the synthetic list");
    SpellListModule::CreateClassSpell(QFileInfo(path).fileName());
}

struct Row
{
    int n = 0;
    double bare = 0, document = 0, styledDocument = 0, plain = 0, styled = 0, rtf = 0;
};

// Row by row, each figure the median of the rounds' figures.
Row medianOf(const QList<Row>& rounds)
{
    const auto median = [&rounds](double Row::*figure) {
        std::vector<double> values;
        for (const Row& r : rounds)
            values.push_back(r.*figure);
        return bench::median(std::move(values));
    };
    return Row{rounds.isEmpty() ? 0 : rounds.first().n, median(&Row::bare), median(&Row::document),
               median(&Row::styledDocument), median(&Row::plain), median(&Row::styled), median(&Row::rtf)};
}

void printRows(const QList<Row>& rows)
{
    std::printf("%-8s %9s %9s %13s %9s %9s %9s %13s %13s\n", "spells", "bare ms", "doc ms", "styled doc ms",
                "plain ms", "styled ms", "RTF ms", "styled/plain", "plain/parts");
    for (const Row& r : rows)
        std::printf("%-8d %9.1f %9.1f %13.1f %9.1f %9.1f %9.1f %13.2f %13.2f\n", r.n, r.bare, r.document,
                    r.styledDocument, r.plain, r.styled, r.rtf, r.plain > 0 ? r.styled / r.plain : 0.0,
                    r.bare + r.document > 0 ? r.plain / (r.bare + r.document) : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Session session(argc, argv, {5000, 100000});
    const QList<int>& sizes = session.sizes();

    QTemporaryDir folder;
    if (!folder.isValid())
        bench::fail("no temporary folder");

    // Each list is written once and loaded again for each round.
    QMap<int, QString> lists;
    for (int n : sizes) {
        lists[n] = folder.filePath(QStringLiteral("spells-%1.txt").arg(n));
        if (WriteSyntheticSpellList(lists[n], n) <= 0)
            bench::fail("cannot write the synthetic list");
    }

    // The sizes take turns, round after round, and each figure is the
    // median of its rounds: a shared machine's speed drifts by more than a
    // third within a minute, and taking turns lets the drift fall on every
    // size alike.
    bench::CollectingReporter reporter;
    QMap<int, QList<Row>> rounds;
    for (int round = 0; round < kRounds; ++round) {
        for (int n : sizes) {
            loadList(lists[n]);
            KeptTrace trace;
            LayoutWdw window(nullptr, &trace);
            window.FormatEdit()->setPlainText(kTemplate);
            window.DividerEdit()->setText(QStringLiteral(":CR:"));

            const int iterations = n >= 50000 ? 3 : 10;
            const std::string suffix = bench::sizeSuffix(n);
            bench::registerTimed("BareWork" + suffix, iterations, bareWork);
            bench::registerTimed("DocumentFloor" + suffix, iterations, documentFloor);
            bench::registerTimed("StyledDocumentFloor" + suffix, iterations, styledDocumentFloor);
            bench::registerTimed("LayoutPlain" + suffix, iterations, layout, &window, false);
            // The export runs on what the styled run left in the output area.
            bench::registerTimed("LayoutStyled" + suffix, iterations, layout, &window, true);
            bench::registerTimed("ExportRtf" + suffix, iterations, exportRtf, &window,
                                 folder.filePath("SpellList.rtf"));
            benchmark::RunSpecifiedBenchmarks(&reporter);
            benchmark::ClearRegisteredBenchmarks();

            // The names go on with "/iterations:..."; that keeps one from
            // matching the start of another.
            const auto ms = [&](const char* name) {
                return reporter.milliseconds(name + suffix + "/iterations");
            };
            rounds[n].append(Row{n, ms("BareWork"), ms("DocumentFloor"), ms("StyledDocumentFloor"), ms("LayoutPlain"),
                                 ms("LayoutStyled"), ms("ExportRtf")});
        }
    }
    SpellListModule::ResetForTesting();

    QList<Row> rows;
    for (int round = 0; round < kRounds; ++round) {
        std::printf("\nRound %d:\n", round + 1);
        QList<Row> inRound;
        for (int n : sizes)
            inRound.append(rounds[n].at(round));
        printRows(inRound);
    }
    for (int n : sizes)
        rows.append(medianOf(rounds[n]));
    std::printf("\nMedian of %d rounds:\n", kRounds);
    printRows(rows);
    if (rows.size() >= 2 && rows.first().plain > 0 && rows.first().styled > 0) {
        const Row& small = rows.first();
        const Row& large = rows.last();
        const auto times = [](double large, double small) { return small > 0 ? large / small : 0.0; };
        std::printf("\n%d / %d spells: bare %.1f, document %.1f, styled document %.1f, plain %.1f, styled %.1f, "
                    "RTF %.1f times\n",
                    large.n, small.n, times(large.bare, small.bare), times(large.document, small.document),
                    times(large.styledDocument, small.styledDocument), times(large.plain, small.plain),
                    times(large.styled, small.styled), times(large.rtf, small.rtf));
    }
    benchmark::Shutdown();
    return 0;
}
