// Rebuilding the main spell list: SpellListWdw::Reload over a synthetic list,
// against the bare work that a rebuild cannot do without (every cell text of
// a row, read from records already in name order, no window), in the same
// run.
// Then, over a synthetic list whose spells nearly all have a value for every
// field of the filter window, with "Use Filters" ticked: Reload with every
// field switched on (options that most spells pass) against Reload with
// none, and the cost of asking every field's filter about every spell.
// The program is started as main starts it, in a temporary home folder, so
// the rebuild feeds the real table and the real debug window.
//
//   build/bench/bench_mainlist                 # 100,000 spells
//   build/bench/bench_mainlist --sizes=5000,100000
//
// Google Benchmark's own options (--benchmark_filter and so on) work too.

#include "app/App.h"
#include "app/SpellListModel.h"
#include "app/SpellListWdw.h"
#include "filterwindow/FilterWdw.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"

#include "BenchSession.h"
#include "BenchSupport.h"
#include "StartProgram.h"
#include "SyntheticSpellList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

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

// Every cell text of a row, read from records already in name order.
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

const char* const kFieldCaptions[] = {"School", "Level", "Components", "CT", "Range", "Duration",
                                      "Descriptors", "ST", "SR", "Target", "Effect", "Area"};
constexpr int kFieldCount = int(std::size(kFieldCaptions));

void switchFields(FilterWdw* fw, bool on)
{
    // Every synthetic spell has a Wizard level.
    if (on)
        fw->CurrentClass(QStringLiteral("Wizard"));
    for (int field = 0; field < kFieldCount; ++field) {
        if (fw->FieldBevel(field)->isChecked() != on)
            fw->FieldBevel(field)->click();
    }
    if (!on)
        return;
    // Every option the user can reach, the sub-schools once their school is
    // ticked; "Yes" for Target and Area, "No" for Effect. Every spell of the
    // list passes, but those with an Effect line instead of "Area or
    // Target", which the Target field (the tenth asked) turns away.
    for (int pass = 0; pass < 2; ++pass) {
        for (QCheckBox* box : fw->findChildren<QCheckBox*>()) {
            if (box->isEnabled() && !box->isChecked())
                box->click();
        }
    }
    fw->TargetRadio(0)->click();
    fw->AreaRadio(0)->click();
    fw->EffRadio(1)->click();
}

// What reloadFiltered measured.
struct FilteredTimes
{
    double noField = 0;   // median ms of a rebuild with no field switched on
    double allFields = 0; // the same with all twelve
    double firstAll = 0;  // ms of the first rebuild with all twelve
    int rows = 0;         // rows listed with all twelve
};

// Reload with "Use Filters" ticked and "Wizard" chosen, with no field of the
// filter window switched on and with all twelve, one after the other in each
// iteration, so that the ups and downs of a shared machine fall on both
// alike; each counts by its median. Each is timed after one rebuild of its
// own, as the user's next rebuild: the first rebuild after a switch also
// rewrites the rows that changed, and the very first with the fields on
// works out what each record keeps for the filters (timed on its own).
void reloadFiltered(benchmark::State& state, SpellListWdw* window, FilterWdw* fw, FilteredTimes* out)
{
    window->ClassPopup()->setCurrentIndex(window->ClassPopup()->findText(QStringLiteral("Wizard")));
    window->UseFilterCheck()->setChecked(true);
    std::vector<double> ms[2];
    QElapsedTimer timer;
    for (auto _ : state) {
        for (const bool all : {false, true}) {
            switchFields(fw, all);
            if (fw->ActiveFields().size() != (all ? kFieldCount : 0))
                bench::fail("the filter window's fields did not switch");
            timer.start();
            window->Reload();
            if (all && out->firstAll == 0)
                out->firstAll = double(timer.nsecsElapsed()) / 1e6;
            timer.start();
            window->Reload();
            ms[all].push_back(double(timer.nsecsElapsed()) / 1e6);
            if (all)
                out->rows = window->Model()->rowCount();
        }
    }
    out->noField = bench::median(ms[false]);
    out->allFields = bench::median(ms[true]);
    state.counters["no field ms"] = out->noField;
    state.counters["all 12 ms"] = out->allFields;
    state.counters["rows"] = out->rows;
    window->UseFilterCheck()->setChecked(false);
    switchFields(fw, false);
}

// Every field's filter, configured as switchFields leaves it, asked about
// every spell whatever the others answer: the most the filter window can add
// to a rebuild.
void askEveryFilter(benchmark::State& state, FilterWdw* fw)
{
    switchFields(fw, true);
    QList<const SLFilter*> filters;
    for (const char* caption : kFieldCaptions)
        filters.append(fw->FieldFilter(QString::fromLatin1(caption)));
    for (auto _ : state) {
        for (const SpellListModule::NamedSpell& named : SpellListModule::GetAllSpells()) {
            for (const SLFilter* filter : filters)
                benchmark::DoNotOptimize(filter->PassesFilter(named.spell));
        }
    }
    switchFields(fw, false);
}

} // namespace

// The filter window's asking runs this many times and counts by its median.
constexpr int kRepetitions = 3;

int main(int argc, char** argv)
{
    const bench::Session session(argc, argv, {100000}, bench::Session::Home::Temporary);
    const QList<int>& sizes = session.sizes();
    const QString& folder = session.dataFolder();

    bench::CollectingReporter reporter;
    std::string summary;
    std::string filterSummary;
    for (int n : sizes) {
        const int iterations = n >= 50000 ? 5 : 20;
        const std::string size = bench::sizeSuffix(n);

        // The rebuild against its bare work, over the varied list.
        std::unique_ptr<App> program = bench::startProgram(folder, n, SyntheticMix::Varied);
        for (const QString& cls : {QString(), QStringLiteral("Wizard")}) {
            const std::string suffix = size + (cls.isEmpty() ? "" : "/Wizard");
            bench::registerTimed("BareWork" + suffix, iterations, bareWork,
                                 SpellListModule::ShortFormForClassName(cls));
            bench::registerTimed("Reload" + suffix, iterations, reload, program->mainWdw, cls);
        }
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();
        program.reset();

        // The filter window's share of a rebuild, over a list whose spells
        // nearly all pass every field.
        program = bench::startProgram(folder, n, SyntheticMix::EveryField);
        FilteredTimes filtered;
        bench::registerTimed("ReloadFiltered" + size, n >= 50000 ? 9 : 21, reloadFiltered, program->mainWdw,
                             program->fw, &filtered);
        bench::reportMedian(bench::registerTimed("AskEveryFilter" + size, iterations, askEveryFilter, program->fw),
                            kRepetitions);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();
        program.reset();
        SpellListModule::ResetForTesting();

        for (const char* cls : {"", "Wizard"}) {
            const std::string suffix = size + (*cls ? std::string("/") + cls : "");
            // The names go on with "/iterations:..."; that keeps one from
            // matching the start of another.
            const double bare = reporter.milliseconds("BareWork" + suffix + "/iterations");
            const double rebuild = reporter.milliseconds("Reload" + suffix + "/iterations");
            char line[128];
            std::snprintf(line, sizeof line, "%-8d %-8s %10.1f %10.1f %7.2f\n", n, *cls ? cls : "none", bare,
                          rebuild, bare > 0 ? rebuild / bare : 0.0);
            summary += line;
        }
        {
            const double none = filtered.noField;
            const double all = filtered.allFields;
            const double ask = reporter.milliseconds("AskEveryFilter" + size + "/iterations");
            char line[160];
            std::snprintf(line, sizeof line, "%-8d %12.1f %12.1f %8d %7.2f %12.1f %14.2f %12.1f\n", n, none, all,
                          filtered.rows, none > 0 ? all / none : 0.0, ask, none > 0 ? (none + ask) / none : 0.0,
                          filtered.firstAll);
            filterSummary += line;
        }
    }
    std::printf("\n%-8s %-8s %10s %10s %7s\n%s", "spells", "class", "bare ms", "Reload ms", "ratio",
                summary.c_str());
    std::printf("\nWith \"Use Filters\" ticked and Wizard chosen:\n%-8s %12s %12s %8s %7s %12s %14s %12s\n%s",
                "spells", "no field ms", "all 12 ms", "rows", "ratio", "ask all ms", "(none+ask)/none",
                "first all ms", filterSummary.c_str());
    benchmark::Shutdown();
    return 0;
}
