/*
 * Support for benchmark programs: stopping a run with a message, list sizes from the command line,
 * resident and peak memory from the process status, each benchmark's time per iteration gathered
 * from the reporter, and a dialog service that ends the run whenever a dialog would open.
 */
#include "BenchSupport.h"

#include <algorithm>

#include <QFile>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes; -1 without it.
qint64 statusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The first matching line wins, and its number is in kB: "VmRSS:   1234 kB" gives 1234 *
        // 1024 = 1263616 bytes.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

} // namespace

void fail(const char* what)
{
    std::fprintf(stderr, "benchmark stopped: %s\n", what);
    // Exits with status 1, so nothing after a call to fail runs.
    std::exit(1);
}

QList<int> sizesFromArguments(int argc, char** argv, const QList<int>& defaults)
{
    QList<int> sizes = defaults;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // Each --sizes= replaces the list, so the last one wins: "--sizes=100,1000" gives {100,
        // 1000}, and a part that is not a number becomes 0.
        if (arg.startsWith("--sizes=")) {
            sizes.clear();
            for (const QByteArray& n : arg.mid(8).split(','))
                sizes << n.toInt();
        }
    }
    return sizes;
}

std::string sizeSuffix(int n)
{
    // Appended rather than "/" + ..., which trips a false -Wrestrict warning
    // of GCC 12 in optimised builds.
    std::string suffix = "/";
    suffix += std::to_string(n);
    return suffix;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

qint64 residentMemoryBytes()
{
    return statusBytes("VmRSS");
}

qint64 peakMemoryBytes()
{
    const qint64 hwm = statusBytes("VmHWM");
    if (hwm >= 0)
        return hwm;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux, hence the factor.
    return qint64(usage.ru_maxrss) * 1024;
}

bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

void releaseFreeMemory()
{
    malloc_trim(0);
}

void CollectingReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.iterations <= 0)
            continue;
        // Milliseconds per iteration from the accumulated real seconds; runs without iterations
        // are skipped above, so the division never sees zero.
        const double ms = run.real_accumulated_time * 1000.0 / double(run.iterations);
        // Plain runs are kept under their full name; of the aggregates, only the median is kept,
        // under the run name the repetitions share.
        if (run.run_type != Run::RT_Aggregate)
            m_ms[run.benchmark_name()] = ms;
        else if (run.aggregate_name == "median")
            m_ms[run.run_name.str()] = ms;
    }
    ConsoleReporter::ReportRuns(runs);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // The middle element after sorting, the upper one for an even count: {4, 1, 3, 2} gives 3.
    return values[values.size() / 2];
}

void reportMedian(benchmark::internal::Benchmark* benchmark, int repetitions)
{
    // The aggregates include the median that ReportRuns keeps.
    benchmark->Repetitions(repetitions)->DisplayAggregatesOnly(true);
}

double CollectingReporter::milliseconds(const std::string& name) const
{
    for (const auto& [runName, ms] : m_ms) {
        // A prefix match: the first stored name that starts with name is used; 0 when none does.
        if (runName.rfind(name, 0) == 0)
            return ms;
    }
    return 0;
}

FailingDialogs::FailingDialogs()
    : m_previous(DialogService::install(this))
{
}

FailingDialogs::~FailingDialogs()
{
    DialogService::install(m_previous);
}

void FailingDialogs::showMessage(const QString& text)
{
    fail(qPrintable("message: " + text));
}

bool FailingDialogs::askOkCancel(const QString& text)
{
    fail(qPrintable("question: " + text));
}

std::optional<QFileInfo> FailingDialogs::chooseOpenFile(const FileType&)
{
    fail("open-file dialog");
}

std::optional<QFileInfo> FailingDialogs::chooseSaveFile(const FileType&, const QString&)
{
    fail("save-file dialog");
}

std::optional<QColor> FailingDialogs::chooseColour(const QString&, const QColor&)
{
    fail("colour picker");
}

std::optional<QPageLayout> FailingDialogs::pageSetup()
{
    fail("page setup");
}

bool FailingDialogs::print(QPrinter&, const PrintFileRefusal&)
{
    fail("print dialog");
}

void FailingDialogs::beep()
{
    fail("beep");
}

void FailingDialogs::openUrl(const QUrl&)
{
    fail("web address");
}

} // namespace bench
