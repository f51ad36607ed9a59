// How long the launch waits for the local server, and how long the catalogue then takes in the background.
#include "bench/Table.h"
#include "server/LocalServer.h"
#include "server/catalogue/Catalogue.h"

#include <benchmark/benchmark.h>

namespace server {
namespace {

void startServerAgain(benchmark::State& state) {
    const base::TemporaryFolder folder;
    const ServerOptions options{.dataFolder = folder.path()};
    std::optional<LocalServer> server(options);
    for (auto _ : state) {
        state.PauseTiming();
        server.reset();
        state.ResumeTiming();
        server.emplace(options);
    }
}

void loadCatalogue(benchmark::State& state) {
    const base::TemporaryFolder library;
    for (auto _ : state)
        benchmark::DoNotOptimize(Catalogue::load(library.path()));
}

BENCHMARK(startServerAgain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(loadCatalogue)->Unit(benchmark::kMillisecond);

const bench::RowNames names{
    {{"startServerAgain/iterations:20/real_time", "", "starting the local server again, ms", {}},
     {"loadCatalogue", "", "loading the catalogue, ms", {}}}};

} // namespace
} // namespace server
