// How fast the listeners are and, when STRUMBOOK_RECORDINGS names the recordings' folder, how well they hear.
#include "devtools/takes/ChordFigures.h"
#include "devtools/takes/Recordings.h"
#include "platform/audio/analysis/ChordChecker.h"
#include "platform/audio/analysis/PitchTracker.h"

#include "bench/Table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform::audio;

// Times one listener over the same 40 strums, 0.375 s apart, which span 15 s. The sound is made
// before the loop, so only listening is timed.
void hearingSpeed(benchmark::State& state, void (*listen)(const takes::Sound&, std::span<const ExpectedBeat>)) {
    constexpr double Spacing = 0.375;
    takes::Sound take;
    std::vector<ExpectedBeat> beats;
    for (int index = 0; index < 40; ++index) {
        // Beat 5 starts at 1.875 s, and the last one at 14.625 s.
        beats.push_back({index, Spacing * index, Spacing, {64, 59, 56, 52, 47, 40}});
        takes::mix(take, takes::damped(takes::strum(beats.back().pitches, index), Spacing), Spacing * index);
    }
    for (auto _ : state) {
        listen(take, beats);
    }
    // The library multiplies this by the iterations and divides by the time taken: 15 s of sound
    // heard in 0.1 s gives 150.
    state.counters["timesRealTime"] = {secondsIn(std::ssize(take)), benchmark::Counter::kIsIterationInvariantRate};
}

// The beats go unused; they are there to fit the signature that hearingSpeed calls. A new tracker
// each time carries nothing over.
void tune(const takes::Sound& take, std::span<const ExpectedBeat>) {
    benchmark::DoNotOptimize(PitchTracker().feed(take));
}

void checkChords(const takes::Sound& take, std::span<const ExpectedBeat> beats) {
    ChordChecker checker;
    // The first beat's pitches stand for the whole take, because hearingSpeed gives every beat the
    // same chord. The beats must not be empty.
    checker.expect(beats.front().pitches);
    benchmark::DoNotOptimize(checker.feed(take));
}

void gradeBeats(const takes::Sound& take, std::span<const ExpectedBeat> beats) {
    benchmark::DoNotOptimize(takes::gradeTake(take, beats));
}

// Here the loop is a place to report figures from, and its time matters little. The recordings are
// read before it; the varied chords need none and are reported either way.
void hearingFigures(benchmark::State& state) {
    try {
        const std::optional<takes::RecordedGuitars> guitars = takes::readRecordings();
        for (auto _ : state) {
            if (guitars) {
                bench::report(takes::tunerFigures(guitars->notes));
                bench::report(takes::chordFigures(guitars->chords));
                bench::report(takes::chordFiguresAcross(guitars->chords));
                bench::report(takes::beatFigures(guitars->notes, guitars->chords));
            } else {
                state.SetLabel("skipped: STRUMBOOK_RECORDINGS is not set");
            }
            bench::report(takes::variedChordFigures());
        }
    } catch (const std::runtime_error& error) {
        // A runtime error fails this row alone, and the other benchmarks still run.
        state.SkipWithError(error.what());
    }
}

BENCHMARK_CAPTURE(hearingSpeed, tuner, tune)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hearingSpeed, chords, checkChords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hearingSpeed, beats, gradeBeats)->Unit(benchmark::kMillisecond);
// One iteration, as each pass reports all its rows again. It also puts "iterations:1" into the
// name that the table looks for below.
BENCHMARK(hearingFigures)->Iterations(1)->Unit(benchmark::kSecond);

using bench::Goal;
constexpr bench::Figure fastEnough{.goal = Goal::AtLeast, .limit = 50};
const bench::RowNames names{{{"hearingSpeed/tuner", "", "", {}},
                             {"hearingSpeed/chords", "", "", {}},
                             {"hearingSpeed/beats", "", "", {}},
                             {"hearingSpeed/tuner", "timesRealTime", "tuner, times real time", fastEnough},
                             {"hearingSpeed/chords", "timesRealTime", "chord checker, times real time", fastEnough},
                             {"hearingSpeed/beats", "timesRealTime", "beat grader, times real time", fastEnough},
                             {"hearingFigures/iterations:1", "", "", {}}}};

} // namespace
