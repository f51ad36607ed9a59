// The one table that `bench` prints: a row a figure, with its aim where it has one.
#pragma once

#include "devtools/takes/Figures.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <span>
#include <string>

namespace bench {

using takes::Figure;
using Goal = Figure::Goal;

struct Row {
    std::string name;
    std::optional<double> value; ///< None for a row that only tells something.
    std::optional<Figure> aim;   ///< Its name and value are unused.
};

void report(Row row);
void report(std::span<const Figure> figures);
/// How busy the machine was as the benchmarks began, and as they ended: timings are only as calm as that.
void reportMachineLoad();
void reportMachineLoadAtEnd();

/// What the row of a timed benchmark says, and its aim. `run` is Google Benchmark's name of the run, `counter` one of
/// its counters, or empty for the time of an iteration. A row without a name is left out.
struct TimedRow {
    std::string run;
    std::string counter;
    std::string name;
    std::optional<Figure> aim;
};

/// How much longer one run takes than another. Both runs should be `repeated`: a ratio of two single timings is
/// decided by whatever else the machine did during either.
struct Growth {
    std::string run, over;
    std::string name;
    Figure aim;
};

/// A benchmark's file describes its rows with `const RowNames names{{...}, ...};`. Runs and counters that no file
/// names get a row under their own name.
struct RowNames {
    RowNames(std::initializer_list<TimedRow> rows, std::initializer_list<Growth> growths = {});
};

/// Runs a benchmark five times over, of which the table shows the median.
void repeated(benchmark::internal::Benchmark* benchmark);

/// Turns the timed runs into rows as they end.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
};

/// The rows in the order that they were reported, each growth after the later of its two runs.
void printTable();

} // namespace bench
