// Analysing the catalogue's largest rhythm pattern and wording its beats, as the rhythm lesson does when it opens.
#include "app/score/rhythm/MeasureAnalysis.h"
#include "app/score/rhythm/developer/CataloguePatterns.h"
#include "app/score/rhythm/explain/Sentence.h"
#include "bench/Table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace app;

/// The pattern measure with the most beats in the catalogue's scores.
rhythm::Measure largestPattern() {
    rhythm::Measure largest;
    developer::forEachCataloguePattern(
        [&](const std::string&, const TrackRender& track, const MeasureRender& measure, bool resolve) {
            if (measure.beatRenderArr.size() > largest.beatCount())
                largest = rhythm::Measure::of(measure, track.stringNum, resolve);
        });
    return largest;
}

void RhythmAnalysis(benchmark::State& state) {
    static const rhythm::Measure measure = largestPattern();
    if (measure.beatCount() == 0)
        state.SkipWithError("The catalogue has no rhythm pattern");
    for (auto _ : state) {
        const rhythm::MeasureAnalysis analysis = rhythm::analyseMeasure(measure);
        std::vector<std::string> words;
        for (const BeatRender& beat : measure.beatRenderArr)
            words.push_back(measure.isResolve ? explain::getAnalyzeWrods(beat) : explain::getBeatTone(beat));
        std::vector<rhythm::Run> runs;
        rhythm::deduplication(words, runs);
        benchmark::DoNotOptimize(analysis);
        benchmark::DoNotOptimize(runs);
    }
    state.counters["beats"] = measure.beatCount();
}

BENCHMARK(RhythmAnalysis)->Unit(benchmark::kMillisecond);

using bench::Goal;
const bench::RowNames names{{{"RhythmAnalysis",
                              "",
                              "analysing and wording the catalogue's largest rhythm pattern, ms",
                              {{.goal = Goal::AtMost, .limit = 1}}},
                             {"RhythmAnalysis", "beats", "beats of that pattern", {}}}};

} // namespace
