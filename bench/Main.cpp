// Runs the benchmarks of this folder, in a data folder of their own, and prints their figures as one table.
#include "base/Heap.h"
#include "base/Paths.h"
#include "bench/LiveApp.h"
#include "bench/Table.h"
#include "bench/World3D.h"

#include <benchmark/benchmark.h>

#include <string_view>

int main(int argc, char** argv) {
    // The app's own heap rule, for the benchmarks that call its parts without it.
    base::keepFreedHeap();
    if (argc == 2 && std::string_view(argv[1]) == bench::liveAppArgument)
        return bench::runLiveApp();
    if (argc == 3 && std::string_view(argv[1]) == bench::world3DArgument)
        return bench::runWorld3D(std::string_view(argv[2]) == "moving");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const base::TemporaryFolder data;
    base::setDataFolder(data.path());
    bench::reportMachineLoad();
    bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::reportMachineLoadAtEnd();
    benchmark::Shutdown();
    bench::printTable();
}
