// Runs the benchmarks of this folder, in a data folder of their own.
#include "base/Paths.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const base::TemporaryFolder data;
    base::setDataFolder(data.path());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
