// Loading a spell list: how long LoadSpellFile + CreateClassSpell +
// GatherClasses take against the machine's floor (mapping the file into
// memory and finding its line ends) and against the platform reader (reading
// and splitting it into lines), and the process's peak memory against the file
// size. Runs on synthetic lists of 5,000 and 100,000 spells, on two lists
// of 16,000 spells that copy one another through "As" lines in a chain, one
// running backward through the file and one forward, and on one spell whose
// block holds 12,000 Level lines, each naming a class of its own (every line
// adds an entry for every class so far to the spell's class list).
//
//   build/bench/bench_spellload            # all of it
//   build/bench/bench_spellload --sizes=5000
//
// Google Benchmark's own options (--benchmark_filter and so on) work too.

#include "platform/TextFileReader.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellModelHost.h"

#include "BenchSession.h"
#include "BenchSupport.h"
#include "SyntheticSpellList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr int kChainLength = 16000;
constexpr int kLevelLines = 12000;

struct ListFile
{
    std::string label;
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

// One spell whose block holds lines Level lines, each naming a class that
// no line before it names. Returns the file's size in bytes, or -1.
qint64 writeManyLevelLines(const QString& path, int lines)
{
    QByteArray text = ":\nMany Classes\nSchool: Evocation\n";
    for (int i = 0; i < lines; ++i) {
        // A class name of letters only: a digit would end it.
        QByteArray name = "C";
        for (int d = 26 * 26 * 26; d > 0; d /= 26)
            name += char('a' + (i / d) % 26);
        text += "Level: " + name + " 1\n";
    }
    return bench::writeFile(path, text) ? text.size() : -1;
}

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

// The floor: the file mapped into memory and every line end found, nothing
// decoded or kept.
void byteSplit(benchmark::State& state, const ListFile& list)
{
    for (auto _ : state) {
        QFile in(list.file.absoluteFilePath());
        if (!in.open(QIODevice::ReadOnly))
            bench::fail("cannot open the list");
        const uchar* const map = in.map(0, in.size());
        if (!map)
            bench::fail("cannot map the list");
        const char* data = reinterpret_cast<const char*>(map);
        const char* const end = data + in.size();
        qsizetype lines = 0;
        while (const void* lf = std::memchr(data, '\n', size_t(end - data))) {
            data = static_cast<const char*>(lf) + 1;
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
        in.unmap(const_cast<uchar*>(map));
    }
    state.SetBytesProcessed(state.iterations() * list.bytes);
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
    state.counters["incomplete"] = double(SpellListModule::IncompleteSpells().size());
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
    const bench::Session session(argc, argv, {5000, 100000});
    const QList<int>& sizes = session.sizes();

    QTemporaryDir dir;
    if (!dir.isValid())
        bench::fail("no temporary folder");
    if (!bench::writeFile(QDir(dir.path()).filePath("all.txt"), QByteArray()))
        bench::fail("cannot write the empty master list");
    BenchHost host(dir.path());

    std::vector<ListFile> lists;
    for (int n : sizes) {
        ListFile list;
        list.label = std::to_string(n);
        list.spells = n;
        list.file = QFileInfo(QDir(dir.path()).filePath(QStringLiteral("synthetic-%1.txt").arg(n)));
        list.bytes = WriteSyntheticSpellList(list.file.absoluteFilePath(), n);
        if (list.bytes <= 0)
            bench::fail("cannot write the synthetic list");
        lists.push_back(list);
    }
    std::vector<ListFile> chains;
    for (const bool backward : {true, false}) {
        ListFile chain;
        chain.label = std::string(backward ? "backward/" : "forward/") + std::to_string(kChainLength);
        chain.spells = kChainLength + 1;
        chain.file = QFileInfo(QDir(dir.path()).filePath(QString::fromStdString("chain-" + chain.label).replace(u'/', u'-')));
        chain.bytes = WriteChainSpellList(chain.file.absoluteFilePath(), kChainLength, backward);
        if (chain.bytes <= 0)
            bench::fail("cannot write the chain list");
        chains.push_back(chain);
    }

    ListFile levels;
    levels.label = std::to_string(kLevelLines);
    levels.spells = 1;
    levels.file = QFileInfo(QDir(dir.path()).filePath(QStringLiteral("level-lines.txt")));
    levels.bytes = writeManyLevelLines(levels.file.absoluteFilePath(), kLevelLines);
    if (levels.bytes <= 0)
        bench::fail("cannot write the list of Level lines");

    // Memory first, while the process holds nothing else.
    std::map<int, qint64> peaks;
    const qint64 baseline = bench::residentMemoryBytes();
    for (const ListFile& list : lists)
        peaks[list.spells] = peakWhileLoading(list, host);
    const qint64 levelsPeak = peakWhileLoading(levels, host);

    for (const ListFile& list : lists) {
        const int iterations = list.spells >= 50000 ? 5 : 20;
        bench::registerTimed("ByteSplit/" + list.label, iterations, byteSplit, list);
        bench::registerTimed("ReadAndSplit/" + list.label, iterations, readAndSplit, list);
        bench::registerTimed("Load/" + list.label, iterations, load, list, std::ref(host));
    }
    for (const ListFile& chain : chains) {
        bench::registerTimed("LoadChain/" + chain.label, 10, load, chain, std::ref(host));
    }
    bench::registerTimed("LoadLevelLines/" + levels.label, 10, load, levels, std::ref(host));
    bench::CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double mib = 1024.0 * 1024.0;
    std::printf("\n%-8s %9s %10s %10s %10s %9s %9s %9s %9s %9s\n", "spells", "file MiB", "split ms", "read ms",
                "load ms", "load/spl", "load/rd", "peak MiB", "start MiB", "peak/file");
    for (const ListFile& list : lists) {
        const double split = reporter.milliseconds("ByteSplit/" + list.label + "/");
        const double read = reporter.milliseconds("ReadAndSplit/" + list.label + "/");
        const double loadMs = reporter.milliseconds("Load/" + list.label + "/");
        std::printf("%-8d %9.1f %10.1f %10.1f %10.1f %9.2f %9.2f %9.1f %9.1f %9.2f\n", list.spells,
                    list.bytes / mib, split, read, loadMs, split > 0 ? loadMs / split : 0.0,
                    read > 0 ? loadMs / read : 0.0, peaks[list.spells] / mib, baseline / mib,
                    double(peaks[list.spells]) / double(list.bytes));
    }
    const double backward = reporter.milliseconds("LoadChain/" + chains[0].label + "/");
    const double forward = reporter.milliseconds("LoadChain/" + chains[1].label + "/");
    std::printf("\n\"As\" chain of %d spells: backward %.1f ms, forward %.1f ms, backward / forward %.2f\n",
                kChainLength, backward, forward, forward > 0 ? backward / forward : 0.0);
    std::printf("One block of %d Level lines (%.1f KiB): load %.1f ms, peak %.1f MiB\n", kLevelLines,
                levels.bytes / 1024.0, reporter.milliseconds("LoadLevelLines/" + levels.label + "/"),
                levelsPeak / mib);
    benchmark::Shutdown();
    return 0;
}
