// Opening a score: parsing, a wrapped layout, and the conversion into the app's records.
#include "app/native/score/RenderConversion.h"
#include "platform/score/ScoreEntries.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

using namespace platform::score;

/// Bars of eight eighth notes, two of them chords.
std::string scoreText(int bars) {
    std::string text = "@Tab @M\n";
    for (int bar = 0; bar < bars; ++bar) {
        text += fmt::format("`8`, 1:{0}+2:{1}+3:{0} 3:{0} 2:{1} 1:{0} 2:{1}+3:{0}+4:{2} 4:{2} 3:{0} 2:{1};\n", bar % 7,
                            bar % 7 + 1, bar % 7 + 2);
    }
    return text;
}

void ScoreLoad(benchmark::State& state) {
    const std::string text = scoreText(state.range(0));
    const raw::RenderInfor sizes{.spaceHeight = 15, .baseNoteWidth = 25, .type = 1};
    const float lineWidth = 710;
    for (auto _ : state) {
        BgtRender* handle = nullptr;
        bgtRender_new(&handle);
        bgtInfor_free(bgtRender_parseStr(handle, text.c_str(), nullptr));
        const auto* tree = bgtRender_render(handle, &sizes, nullptr, nullptr, nullptr, nullptr, &lineWidth, nullptr);
        if (app::com::brisolt::BGT::convertMusicScoreRender(tree, {0}, false).measureRenderLength != state.range(0))
            state.SkipWithError("The score was not laid out whole");
        bgtRender_free(handle);
    }
}

BENCHMARK(ScoreLoad)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
