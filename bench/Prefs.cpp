// What saving one data set of the text-file settings store costs.
#include "app/toolkit/store/CPlayerPrefs.h"
#include "bench/Table.h"

#include <benchmark/benchmark.h>

namespace app {
namespace {

using ToolkitUtils::CPlayerPrefs;

// A third of the keys of each kind, as a game's settings hold them.
void PrefsSave(benchmark::State& state) {
    ToolkitUtils::C_M4Data& data = CPlayerPrefs::S_ReadData(std::string("bench"));
    for (int64_t i = 0; i < state.range(0); ++i) {
        const std::string key = "key" + std::to_string(i);
        switch (i % 3) {
        case 0: data.longDic[key] = i * 1000; break;
        case 1: data.doubleDic[key] = static_cast<double>(i) / 7; break;
        default: data.stringDic[key] = "值" + std::to_string(i); break;
        }
    }
    for (auto _ : state)
        CPlayerPrefs::Save("bench");
}
BENCHMARK(PrefsSave)->Arg(1000)->Unit(benchmark::kMillisecond);

using bench::Goal;
const bench::RowNames names{
    {{"PrefsSave/1000", "", "settings data set of 1,000 keys, save, ms", {{.goal = Goal::AtMost, .limit = 5}}}}};

} // namespace
} // namespace app
