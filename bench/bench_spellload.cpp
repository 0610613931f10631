// Loading a spell list: how long LoadSpellFile + CreateClassSpell +
// GatherClasses take against only reading and splitting the file's lines
// with the platform reader, and the process's peak memory against the file
// size. Runs on synthetic lists of 5,000 and 100,000 spells.
//
//   build/bench/bench_spellload            # all of it
//   build/bench/bench_spellload --sizes=5000
//
// Google Benchmark's own options (--benchmark_filter and so on) work too.

#include "platform/TextFileReader.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellModelHost.h"

#include "BenchSupport.h"
#include "SyntheticSpellList.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

struct ListFile
{
    int spells = 0;
    QFileInfo file;
    qint64 bytes = 0;
};

// The application side the model needs: a data folder holding an empty
// master list, so that Init makes the module state without loading much.
class BenchHost : public SpellModelHost
{
public:
    explicit BenchHost(const QString& folder)
        : m_folder(folder)
    {
    }
    QFileInfo SpellListFolder() const override { return QFileInfo(m_folder); }
    void SetColours(const CaseDict<QColor>*) override {}
    QList<QFileInfo> GetAutoLoadItems() const override { return {}; }

private:
    QString m_folder;
};

// Module state as after start-up, with nothing but an empty master list.
void freshModel(BenchHost& host)
{
    SpellListModule::ResetForTesting();
    SpellListModule::SetHost(&host);
    if (SpellListModule::Init() != 0)
        bench::fail("Init failed");
}

void loadList(const QFileInfo& file)
{
    if (SpellListModule::LoadSpellFile(file) != 0)
        bench::fail("LoadSpellFile failed");
    SpellListModule::CreateClassSpell(file.fileName());
    SpellListModule::GatherClasses();
}

void readAndSplit(benchmark::State& state, const ListFile& list)
{
    for (auto _ : state) {
        QStringList lines;
        if (!TextFileReader::readLines(list.file.absoluteFilePath(), lines))
            bench::fail("cannot read the list");
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetBytesProcessed(state.iterations() * list.bytes);
}

void load(benchmark::State& state, const ListFile& list, BenchHost& host)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshModel(host);
        state.ResumeTiming();
        loadList(list.file);
    }
    QStringList names;
    state.counters["spells"] = SpellListModule::GetAllSpellNames(names) + 1;
    SpellListModule::ResetForTesting();
    state.SetBytesProcessed(state.iterations() * list.bytes);
}

// The process's peak memory while it loads the list once, starting from
// the state after start-up.
qint64 peakWhileLoading(const ListFile& list, BenchHost& host)
{
    freshModel(host);
    bench::releaseFreeMemory();
    bench::resetPeakMemory();
    loadList(list.file);
    const qint64 peak = bench::peakMemoryBytes();
    SpellListModule::ResetForTesting();
    bench::releaseFreeMemory();
    return peak;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::FailingDialogs dialogs;

    const QList<int> sizes = bench::sizesFromArguments(argc, argv, {5000, 100000});
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    if (!dir.isValid())
        bench::fail("no temporary folder");
    if (!bench::writeFile(QDir(dir.path()).filePath("all.txt"), QByteArray()))
        bench::fail("cannot write the empty master list");
    BenchHost host(dir.path());

    std::vector<ListFile> lists;
    for (int n : sizes) {
        ListFile list;
        list.spells = n;
        list.file = QFileInfo(QDir(dir.path()).filePath(QStringLiteral("synthetic-%1.txt").arg(n)));
        list.bytes = WriteSyntheticSpellList(list.file.absoluteFilePath(), n);
        if (list.bytes <= 0)
            bench::fail("cannot write the synthetic list");
        lists.push_back(list);
    }

    // Memory first, while the process holds nothing else.
    std::map<int, qint64> peaks;
    const qint64 baseline = bench::residentMemoryBytes();
    for (const ListFile& list : lists)
        peaks[list.spells] = peakWhileLoading(list, host);

    for (const ListFile& list : lists) {
        const int iterations = list.spells >= 50000 ? 3 : 10;
        benchmark::RegisterBenchmark(("ReadAndSplit/" + std::to_string(list.spells)).c_str(), readAndSplit, list)
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("Load/" + std::to_string(list.spells)).c_str(), load, list, std::ref(host))
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    bench::CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-8s %10s %10s %10s %7s %10s %10s %7s\n", "spells", "file MiB", "read ms", "load ms", "ratio",
                "peak MiB", "start MiB", "peak/file");
    for (const ListFile& list : lists) {
        const double read = reporter.milliseconds("ReadAndSplit/" + std::to_string(list.spells));
        const double loadMs = reporter.milliseconds("Load/" + std::to_string(list.spells));
        const double mib = 1024.0 * 1024.0;
        std::printf("%-8d %10.1f %10.1f %10.1f %7.2f %10.1f %10.1f %7.2f\n", list.spells, list.bytes / mib, read,
                    loadMs, read > 0 ? loadMs / read : 0.0, peaks[list.spells] / mib, baseline / mib,
                    double(peaks[list.spells]) / double(list.bytes));
    }
    benchmark::Shutdown();
    return 0;
}
