// Rebuilding the main spell list: SpellListWdw::Reload over a synthetic list,
// against the bare work that a rebuild cannot do without (the getters that
// make a row, read from records already in name order, no window), in the
// same run.
// The program is started as main starts it, in a temporary home folder, so
// the rebuild feeds the real table and the real debug window.
//
//   build/bench/bench_mainlist                 # 100,000 spells
//   build/bench/bench_mainlist --sizes=5000,100000
//
// Google Benchmark's own options (--benchmark_filter and so on) work too.

#include "app/App.h"
#include "app/AppStartup.h"
#include "app/SpellListModel.h"
#include "app/SpellListWdw.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"

#include "BenchSupport.h"
#include "SyntheticSpellList.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// The records in name order, looked up once: what the rebuild walks.
std::vector<std::shared_ptr<ClassSpell>> recordsInNameOrder()
{
    QStringList names;
    const int last = SpellListModule::GetAllSpellNames(names);
    std::vector<std::shared_ptr<ClassSpell>> records;
    records.reserve(size_t(last + 1));
    for (int i = 0; i <= last; ++i)
        records.push_back(SpellListModule::GetSpell(names.at(i)));
    return records;
}

// Everything a row of the list is made of, read from records already in
// name order.
void bareWork(benchmark::State& state, const QString& classShortForm)
{
    const std::vector<std::shared_ptr<ClassSpell>> records = recordsInNameOrder();
    for (auto _ : state) {
        for (const std::shared_ptr<ClassSpell>& spell : records) {
            if (!classShortForm.isEmpty() && !spell->HasClass(classShortForm))
                continue;
            benchmark::DoNotOptimize(spell->GetName());
            benchmark::DoNotOptimize(spell->GetSchool());
            benchmark::DoNotOptimize(spell->GetSubSchool());
            benchmark::DoNotOptimize(spell->GetDescriptors());
            if (classShortForm.isEmpty())
                benchmark::DoNotOptimize(spell->GetAllLevels(QStringLiteral(",")));
            else
                benchmark::DoNotOptimize(QString::number(spell->GetLevel(classShortForm)));
            benchmark::DoNotOptimize(spell->GetComponents());
            benchmark::DoNotOptimize(spell->GetCT());
            benchmark::DoNotOptimize(spell->GetRange(true));
            benchmark::DoNotOptimize(spell->GetEffect());
            benchmark::DoNotOptimize(spell->GetTarget());
            benchmark::DoNotOptimize(spell->GetArea());
            benchmark::DoNotOptimize(spell->GetDuration());
            benchmark::DoNotOptimize(spell->GetST());
            benchmark::DoNotOptimize(spell->GetSR());
        }
    }
}

void reload(benchmark::State& state, SpellListWdw* window, const QString& classRow)
{
    const int index = classRow.isEmpty() ? -1 : window->ClassPopup()->findText(classRow);
    if (!classRow.isEmpty() && index < 0)
        bench::fail("no such class in the pop-up");
    window->ClassPopup()->setCurrentIndex(index);
    // The first rebuild after a load sorts the names; the rebuilds timed
    // here are the ones after it.
    window->Reload();
    for (auto _ : state)
        window->Reload();
    state.counters["rows"] = window->Model()->rowCount();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // A home folder of our own: the program's data folder and preferences
    // live there, never in the user's.
    QTemporaryDir home;
    if (!home.isValid())
        bench::fail("no temporary folder");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());

    QApplication app(argc, argv);
    bench::FailingDialogs dialogs;

    const QList<int> sizes = bench::sizesFromArguments(argc, argv, {100000});
    benchmark::Initialize(&argc, argv);

    const QString folder = home.path() + "/Documents/SpellListFolder";
    if (!QDir().mkpath(folder))
        bench::fail("cannot make the data folder");

    bench::CollectingReporter reporter;
    std::string summary;
    for (int n : sizes) {
        if (WriteSyntheticSpellList(folder + "/all.txt", n) <= 0)
            bench::fail("cannot write the synthetic list");
        SpellListModule::ResetForTesting();
        int exitCode = 0;
        std::unique_ptr<App> program = AppStartup::Start(&exitCode);
        if (!program)
            bench::fail("the program did not start");

        const int iterations = n >= 50000 ? 40 : 20;
        for (const QString& cls : {QString(), QStringLiteral("Wizard")}) {
            const std::string suffix = "/" + std::to_string(n) + (cls.isEmpty() ? "" : "/Wizard");
            benchmark::RegisterBenchmark(("BareWork" + suffix).c_str(), bareWork,
                                         SpellListModule::ShortFormForClassName(cls))
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(("Reload" + suffix).c_str(), reload, program->mainWdw, cls)
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();

        for (const char* cls : {"", "Wizard"}) {
            const std::string suffix = "/" + std::to_string(n) + (*cls ? std::string("/") + cls : "");
            // The names go on with "/iterations:..."; that keeps one from
            // matching the start of another.
            const double bare = reporter.milliseconds("BareWork" + suffix + "/iterations");
            const double rebuild = reporter.milliseconds("Reload" + suffix + "/iterations");
            char line[128];
            std::snprintf(line, sizeof line, "%-8d %-8s %10.1f %10.1f %7.2f\n", n, *cls ? cls : "none", bare,
                          rebuild, bare > 0 ? rebuild / bare : 0.0);
            summary += line;
        }
        program.reset();
        SpellListModule::ResetForTesting();
    }
    std::printf("\n%-8s %-8s %10s %10s %7s\n%s", "spells", "class", "bare ms", "Reload ms", "ratio",
                summary.c_str());
    benchmark::Shutdown();
    return 0;
}
