// Opening a score: parsing, a wrapped layout, and the conversion into the app's records.
#include "app/native/score/RenderConversion.h"
#include "bench/ScoreText.h"
#include "bench/Table.h"
#include "platform/score/ScoreEntries.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform::score;

// Each iteration makes and frees a handle of its own, so no parse meets what an earlier one left
// behind.
void ScoreLoad(benchmark::State& state) {
    const std::string text = scoreText(state.range(0));
    const raw::RenderInfor sizes{.spaceHeight = 15, .baseNoteWidth = 25, .type = 1};
    const float lineWidth = 710;
    for (auto _ : state) {
        BgtRender* handle = nullptr;
        bgtRender_new(&handle);
        bgtInfor_free(bgtRender_parseStr(handle, text.c_str(), nullptr));
        const auto* tree = bgtRender_render(handle, &sizes, nullptr, nullptr, nullptr, nullptr, &lineWidth, nullptr);
        // The conversion is part of the timed work, and its count of measures proves that every
        // bar came through. It reads the tree before the handle that rendered it is freed.
        if (app::com::brisolt::BGT::convertMusicScoreRender(tree, {0}, false).measureRenderLength != state.range(0))
            state.SkipWithError("The score was not laid out whole");
        bgtRender_free(handle);
    }
}

BENCHMARK(ScoreLoad)->Arg(200)->Arg(2000)->Apply(bench::repeated)->Unit(benchmark::kMillisecond);

using bench::Goal;
// Ten times the bars may take ten times as long, so growth has to stay linear: 4 ms for 200 bars
// allows 40 ms for 2,000.
const bench::RowNames names{
    {{"ScoreLoad/200", "", "opening a score of 200 bars, ms", {{.goal = Goal::AtMost, .limit = 5}}},
     {"ScoreLoad/2000", "", "opening a score of 2,000 bars, ms", {}}},
    {{"ScoreLoad/2000",
      "ScoreLoad/200",
      "opening a score, 2,000 bars over 200, times",
      {.goal = Goal::AtMost, .limit = 10}}}};

} // namespace
