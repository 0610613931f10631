// The card spell chooser over a synthetic list: filling it as start-up does
// (every spell name with its tick) and one press of "Filter", against the
// main list's rebuild (SpellListWdw::Reload) and the floor of the fill (the
// sorted names alone), all in the same run. The program is started as main
// starts it, in a temporary home folder.
//
//   build/bench/bench_cards                    # 100,000 spells
//   build/bench/bench_cards --sizes=5000,100000
//
// Google Benchmark's own options (--benchmark_filter and so on) work too.

#include "app/App.h"
#include "app/SpellListWdw.h"
#include "cardlayout/CCSpellSelect.h"
#include "spellmodel/SpellListModule.h"

#include "BenchSession.h"
#include "BenchSupport.h"
#include "StartProgram.h"
#include "SyntheticSpellList.h"

#include <QComboBox>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

void namesFloor(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList names;
        benchmark::DoNotOptimize(SpellListModule::GetAllSpellNames(names));
    }
}

void chooserFill(benchmark::State& state, App* program)
{
    qsizetype rows = 0;
    for (auto _ : state) {
        auto chooser = std::make_unique<CCSpellSelect>(program->fw);
        state.PauseTiming();
        rows = chooser->FilteredSpells().size();
        chooser.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}

void filterPress(benchmark::State& state, CCSpellSelect* chooser, const QString& classEntry)
{
    const int index = chooser->ClassPop()->findText(classEntry);
    if (index < 0)
        bench::fail("no such class in the chooser's pop-up");
    chooser->ClassPop()->setCurrentIndex(index);
    for (auto _ : state)
        chooser->ApplyFilterBtn_Action();
    state.counters["ticked"] = double(chooser->FilteredSpells().size());
}

void reload(benchmark::State& state, SpellListWdw* window)
{
    window->ClassPopup()->setCurrentIndex(-1);
    for (auto _ : state)
        window->Reload();
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Session session(argc, argv, {100000}, bench::Session::Home::Temporary);
    const QList<int>& sizes = session.sizes();
    const QString& folder = session.dataFolder();

    bench::CollectingReporter reporter;
    std::string summary;
    for (int n : sizes) {
        std::unique_ptr<App> program = bench::startProgram(folder, n);
        CCSpellSelect chooser(program->fw);

        const int iterations = n >= 50000 ? 5 : 20;
        const std::string size = bench::sizeSuffix(n);
        bench::registerTimed("NamesFloor" + size, iterations, namesFloor);
        bench::registerTimed("ChooserFill" + size, iterations, chooserFill, program.get());
        bench::registerTimed("Filter" + size, iterations, filterPress, &chooser, QStringLiteral("None"));
        bench::registerTimed("Filter" + size + "/Wizard", iterations, filterPress, &chooser, QStringLiteral("Wizard"));
        bench::registerTimed("Reload" + size, iterations, reload, program->mainWdw);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();

        // The names go on with "/iterations:..."; that keeps one from
        // matching the start of another.
        const auto ms = [&](const std::string& name) { return reporter.milliseconds(name + "/iterations"); };
        const double floor = ms("NamesFloor" + size);
        const double fill = ms("ChooserFill" + size);
        const double reloadMs = ms("Reload" + size);
        char line[192];
        std::snprintf(line, sizeof line, "%-8d %10.1f %10.1f %10.1f %8.2f %10.1f %10.1f\n", n, floor, fill, reloadMs,
                      reloadMs > 0 ? fill / reloadMs : 0.0, ms("Filter" + size), ms("Filter" + size + "/Wizard"));
        summary += line;
        program.reset();
        SpellListModule::ResetForTesting();
    }
    std::printf("\n%-8s %10s %10s %10s %8s %10s %10s\n%s", "spells", "names ms", "fill ms", "Reload ms",
                "fill/Rld", "Filter ms", "Wizard ms", summary.c_str());
    benchmark::Shutdown();
    return 0;
}
