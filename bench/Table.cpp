/*
 * Gathers every figure in one list for the whole process and prints it as a table on demand. The
 * RowNames objects of the benchmark files fill the names and growths during static initialisation,
 * before any benchmark runs. ReportRuns then looks each finished run up there and adds its rows,
 * and works out a growth once both of its runs have a time. Benchmarks add rows of their own
 * through the same report, so the table follows the order of reporting.
 */
#include "bench/Table.h"

#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

namespace bench {
namespace {

// A static inside a function is built at its first use. The RowNames constructors of other files
// may run before this file's own globals would exist, so the lists here are reached this way.
std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

std::map<std::pair<std::string, std::string>, TimedRow>& timedRows() {
    static std::map<std::pair<std::string, std::string>, TimedRow> names;
    return names;
}

std::vector<Growth>& growths() {
    static std::vector<Growth> all;
    return all;
}

// A growth that still lacks one of its runs stays for a later call; a reported one is erased, so
// that it appears only once.
void reportGrowths(const std::map<std::string, double>& times) {
    for (auto growth = growths().begin(); growth != growths().end();) {
        const auto run = times.find(growth->run), over = times.find(growth->over);
        if (run == times.end() || over == times.end()) {
            ++growth;
            continue;
        }
        // Each time is in its run's own unit, so both runs must be registered with the same one:
        // 30 ms over 4 ms gives 7.5.
        report({growth->name, run->second / over->second, growth->aim});
        growth = growths().erase(growth);
    }
}

// Three figures or so, whatever the size.
std::string shortly(double value) {
    // 123.4 prints as 123, 12.34 as 12.3, 1.234 as 1.23 and 0.1234 as 0.123. The absolute value
    // gives negative figures the same treatment.
    const double size = std::abs(value);
    const int decimals = size >= 100 ? 0 : size >= 10 ? 1 : size >= 1 ? 2 : 3;
    return fmt::format("{:.{}f}", value, decimals);
}

void printRow(const Row& row) {
    std::string aim;
    // Works on a copy of the aim, which takes over the row's value so that reached() can judge it.
    if (std::optional<Figure> figure = row.aim; figure && row.value) {
        figure->value = *row.value;
        aim = fmt::format("{} {:.3g}{}", figure->goal == Goal::AtLeast ? "at least" : "at most", figure->limit,
                          figure->reached() ? "" : "   MISSED");
    }
    fmt::print("{:<66}{:>9}   {}\n", row.name, row.value ? shortly(*row.value) : "", aim);
}

} // namespace

void report(Row row) {
    rows().push_back(std::move(row));
}

void report(std::span<const Figure> figures) {
    for (const Figure& figure : figures)
        report({figure.name, figure.value, figure});
}

namespace {

void reportLoad(std::string_view when) {
    double load = 0;
    // getloadavg returns how many samples it filled in, or -1, and then there is no row.
    if (getloadavg(&load, 1) == 1)
        report({fmt::format("processes running or waiting, over the last minute{}, on {} cores", when,
                            std::thread::hardware_concurrency()),
                load});
}

} // namespace

void reportMachineLoad() {
    reportLoad("");
}

void reportMachineLoadAtEnd() {
    reportLoad(" of the run");
}

RowNames::RowNames(std::initializer_list<TimedRow> named, std::initializer_list<Growth> grown) {
    // emplace keeps the first entry when the same run and counter are named twice.
    for (const TimedRow& row : named)
        timedRows().emplace(std::pair(row.run, row.counter), row);
    growths().insert(growths().end(), grown);
}

void repeated(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(5)->ReportAggregatesOnly(true);
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    // Static because the two runs of a growth arrive in separate calls.
    static std::map<std::string, double> times;
    for (const Run& run : runs) {
        // Drops the mean, the deviation and the other aggregates. Runs without repetitions are not
        // aggregates and pass.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
            continue;
        // The name that the files give their rows, without the count of repetitions.
        benchmark::BenchmarkName named = run.run_name;
        // Turns "ScoreFrame/20/repeats:5" into "ScoreFrame/20".
        named.repetitions.clear();
        const std::string name = named.str();
        // A failed run leaves no time, so a growth that needs it is not reported.
        if (run.error_occurred) {
            report({fmt::format("{}: {}", name, run.error_message)});
            continue;
        }
        times[name] = run.GetAdjustedRealTime();
        // Progress goes to stderr, which keeps stdout for the table.
        fmt::print(stderr, "{}\n", name);
        const auto add = [&](const std::string& counter, double value, std::string_view unit) {
            // An entry with an empty name hides the figure, a named one supplies text and aim, and
            // a figure without an entry gets a row under the run's own name.
            const auto found = timedRows().find({name, counter});
            if (found != timedRows().end() && found->second.name.empty())
                return;
            if (found != timedRows().end())
                report({found->second.name, value, found->second.aim});
            else
                report({counter.empty() ? fmt::format("{}, {}", name, unit) : fmt::format("{}: {}", name, counter),
                        value});
        };
        add("", run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit));
        for (const auto& [counter, value] : run.counters)
            add(counter, value, "");
        if (!run.report_label.empty())
            report({fmt::format("{}: {}", name, run.report_label)});
    }
    reportGrowths(times);
}

void printTable() {
    fmt::print("{:<66}{:>9}   {}\n", "", "measured", "aim");
    for (const Row& row : rows())
        printRow(row);
}

} // namespace bench
