#pragma once

// What every benchmark program here shares: the process's memory figures,
// a reporter that keeps the timings for a summary, and a dialog service that
// stops the run instead of waiting for an answer nobody gives.

#include "platform/DialogService.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

[[noreturn]] void fail(const char* what);

bool writeFile(const QString& path, const QByteArray& bytes);

// The list sizes given as --sizes=N,M,... on the command line, or defaults.
QList<int> sizesFromArguments(int argc, char** argv, const QList<int>& defaults);

// "/n": a list size as the end of a benchmark's name.
std::string sizeSuffix(int n);

// Registers fn(state, args...) as the benchmark name, run iterations times
// and reported in milliseconds of real time.
template <typename Fn, typename... Args>
benchmark::internal::Benchmark* registerTimed(const std::string& name, int iterations, Fn&& fn, Args&&... args)
{
    return benchmark::RegisterBenchmark(name.c_str(), std::forward<Fn>(fn), std::forward<Args>(args)...)
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// The middle value of values (the upper of the two middle ones for an even
// count); 0 for none.
double median(std::vector<double> values);

// Has the benchmark run repetitions times and reported by its median: on a
// machine shared with other work, one slow repetition then moves nothing.
void reportMedian(benchmark::internal::Benchmark* benchmark, int repetitions);

// The process's resident memory now, and its peak since the last reset
// (since the start when the system cannot reset it), in bytes.
qint64 residentMemoryBytes();
qint64 peakMemoryBytes();
// Starts a new peak at the current resident size; false when the system
// cannot do that.
bool resetPeakMemory();
// Gives memory that the process freed back to the system, so that it does
// not count towards the next peak.
void releaseFreeMemory();

// Reports to the console as usual and keeps each benchmark's real time per
// iteration (the median's, for a benchmark reported by its median).
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Milliseconds per iteration of the named benchmark; 0 when it did not run.
    double milliseconds(const std::string& name) const;

private:
    std::map<std::string, double> m_ms;
};

// Any dialog during a benchmark is a fault: report it and stop.
class FailingDialogs : public DialogService
{
public:
    FailingDialogs();
    ~FailingDialogs() override;
    FailingDialogs(const FailingDialogs&) = delete;
    FailingDialogs& operator=(const FailingDialogs&) = delete;

    void showMessage(const QString& text) override;
    bool askOkCancel(const QString& text) override;
    std::optional<QFileInfo> chooseOpenFile(const FileType& type) override;
    std::optional<QFileInfo> chooseSaveFile(const FileType& type, const QString& defaultName) override;
    std::optional<QColor> chooseColour(const QString& prompt, const QColor& initial) override;
    std::optional<QPageLayout> pageSetup() override;
    bool print(QPrinter& printer, const PrintFileRefusal& refused) override;
    void beep() override;
    void openUrl(const QUrl& url) override;

private:
    DialogService* m_previous;
};

} // namespace bench
