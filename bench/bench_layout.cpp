// The text layout run over a synthetic spell list, plain and styled, and the
// RTF export of its styled output, against the floor of a run in one run:
// the bare work (every spell's template filled into one string, no window)
// and putting the laid-out text into a text document by itself.
//
//   build/bench/bench_layout                        # 5,000 and 100,000 spells
//   build/bench/bench_layout --sizes=5000
//
// Google Benchmark's own options (--benchmark_filter and so on) work too.

#include "platform/SafeFileWriter.h"
#include "platform/TraceSink.h"
#include "spellmodel/SpellListModule.h"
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
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Each benchmark runs this many times and counts by its median.
constexpr int kRepetitions = 3;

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
        LayoutRun::Run(kTemplate, QStringLiteral(":CR:"), {}, [&output](const QString& text) { output += text; });
        benchmark::DoNotOptimize(output);
    }
}

// What holding the laid-out text in a text document costs by itself: the
// plain output of a run, in the paragraphs that the output area holds it
// in, put into an empty document as one piece.
void documentFloor(benchmark::State& state)
{
    QString laidOut;
    LayoutRun::Run(kTemplate, QStringLiteral(":CR:"), {}, [&laidOut](const QString& text) { laidOut += text; });
    QTextDocument area;
    LayoutDocument::SetPlainPass(area, laidOut);
    // Paragraph separators between the paragraphs, line separators within.
    const QString text = area.toRawText();
    for (auto _ : state) {
        QTextDocument document;
        document.setPlainText(text);
        benchmark::DoNotOptimize(document.characterCount());
    }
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

void loadList(const QString& folder, int count)
{
    const QString path = folder + "/spells.txt";
    if (WriteSyntheticSpellList(path, count) <= 0)
        bench::fail("cannot write the synthetic list");
    SpellListModule::ResetForTesting();
    if (SpellListModule::LoadSpellFile(QFileInfo(path)) != 0)
        bench::fail("cannot load the synthetic list");
    SpellListModule::CreateClassSpell(QStringLiteral("spells.txt"));
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Session session(argc, argv, {5000, 100000});
    const QList<int>& sizes = session.sizes();

    QTemporaryDir folder;
    if (!folder.isValid())
        bench::fail("no temporary folder");

    bench::CollectingReporter reporter;
    struct Row
    {
        int n;
        double bare, document, plain, styled, rtf;
    };
    QList<Row> rows;
    for (int n : sizes) {
        loadList(folder.path(), n);
        KeptTrace trace;
        LayoutWdw window(nullptr, &trace);
        window.FormatEdit()->setPlainText(kTemplate);
        window.DividerEdit()->setText(QStringLiteral(":CR:"));

        const int iterations = n >= 50000 ? 3 : 10;
        const std::string suffix = bench::sizeSuffix(n);
        const auto timed = [&](const std::string& name, auto&&... args) {
            bench::reportMedian(bench::registerTimed(name + suffix, iterations, args...), kRepetitions);
        };
        timed("BareWork", bareWork);
        timed("DocumentFloor", documentFloor);
        timed("LayoutPlain", layout, &window, false);
        // The export runs on what the styled run left in the output area.
        timed("LayoutStyled", layout, &window, true);
        timed("ExportRtf", exportRtf, &window, folder.filePath("SpellList.rtf"));
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();

        // The names go on with "/iterations:..."; that keeps one from
        // matching the start of another.
        const auto ms = [&](const char* name) {
            return reporter.milliseconds(name + suffix + "/iterations");
        };
        rows.append(Row{n, ms("BareWork"), ms("DocumentFloor"), ms("LayoutPlain"), ms("LayoutStyled"), ms("ExportRtf")});
    }
    SpellListModule::ResetForTesting();

    std::printf("\n%-8s %9s %9s %9s %9s %9s %13s %13s\n", "spells", "bare ms", "doc ms", "plain ms",
                "styled ms", "RTF ms", "styled/plain", "plain/floor");
    for (const Row& r : rows)
        std::printf("%-8d %9.1f %9.1f %9.1f %9.1f %9.1f %13.2f %13.2f\n", r.n, r.bare, r.document, r.plain,
                    r.styled, r.rtf, r.plain > 0 ? r.styled / r.plain : 0.0,
                    r.bare + r.document > 0 ? r.plain / (r.bare + r.document) : 0.0);
    if (rows.size() >= 2 && rows.first().plain > 0 && rows.first().styled > 0) {
        const Row& small = rows.first();
        const Row& large = rows.last();
        std::printf("\n%d / %d spells: bare %.1f, document %.1f, plain %.1f, styled %.1f, RTF %.1f times\n",
                    large.n, small.n, small.bare > 0 ? large.bare / small.bare : 0.0,
                    small.document > 0 ? large.document / small.document : 0.0, large.plain / small.plain,
                    large.styled / small.styled, small.rtf > 0 ? large.rtf / small.rtf : 0.0);
    }
    benchmark::Shutdown();
    return 0;
}
