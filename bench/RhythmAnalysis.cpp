// Analysing the catalogue's largest rhythm pattern and planning its spoken explanation, as the rhythm lesson does when
// it opens.
#include "app/score/rhythm/developer/CataloguePatterns.h"
#include "app/score/rhythm/developer/ExplanationPlan.h"
#include "bench/Table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace app;

/// The pattern measure with the most beats in the catalogue's scores.
struct Pattern {
    MeasureRender measure;
    int stringNum = 6;
    bool resolve = false;
};

Pattern largestPattern() {
    Pattern largest;
    developer::forEachCataloguePattern(
        [&](const std::string&, const TrackRender& track, const MeasureRender& measure, bool resolve) {
            if (measure.beatRenderArr.size() > largest.measure.beatRenderArr.size())
                largest = {measure, track.stringNum, resolve};
        });
    return largest;
}

void RhythmAnalysis(benchmark::State& state) {
    static const Pattern pattern = largestPattern();
    if (pattern.measure.beatRenderArr.empty())
        state.SkipWithError("The catalogue has no rhythm pattern");
    for (auto _ : state) {
        // The plan analyses the measure first, as the lesson does.
        const developer::ExplanationPlan plan =
            developer::ExplanationPlan::of(pattern.measure, pattern.stringNum, pattern.resolve);
        benchmark::DoNotOptimize(plan);
    }
    state.counters["beats"] = pattern.measure.beatRenderArr.size();
}

BENCHMARK(RhythmAnalysis)->Unit(benchmark::kMillisecond);

using bench::Goal;
const bench::RowNames names{{{"RhythmAnalysis",
                              "",
                              "analysing the catalogue's largest rhythm pattern and planning its explanation, ms",
                              {{.goal = Goal::AtMost, .limit = 1}}},
                             {"RhythmAnalysis", "beats", "beats of that pattern", {}}}};

} // namespace
