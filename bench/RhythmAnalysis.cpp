// Analysing the catalogue's largest rhythm pattern and wording its beats, as the rhythm lesson does when it opens.
#include "app/native/score/BGTParse.h"
#include "app/score/rhythm/MeasureAnalysis.h"
#include "app/score/rhythm/explain/Sentence.h"
#include "base/Paths.h"
#include "bench/Table.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace app;

/// The pattern measure with the most beats in the catalogue's scores.
rhythm::Measure largestPattern() {
    rhythm::Measure largest;
    for (const auto& entry : std::filesystem::directory_iterator(base::contentFolder() / "scores")) {
        if (entry.path().extension() != ".bgt")
            continue;
        BGTParse::parse(entry.path().string());
        const MusicScoreRender whole = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
        const TrackRender excavated = BGTParse::excavete(0).trackRenderArr[0];
        const TrackRender& track = whole.trackRenderArr[0];
        for (const bool resolve : {false, true}) {
            for (const int index : resolve ? excavated.resolveTypeIndexArr : excavated.strokeTypeIndexArr) {
                const MeasureRender* measure = track.measureRenderArr.find(index);
                if (measure && measure->beatRenderArr.size() > largest.beatCount())
                    largest = rhythm::Measure::of(*measure, track.stringNum, resolve);
            }
        }
        BGTParse::bgt_free();
    }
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
