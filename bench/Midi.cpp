// How fast the synthesiser plays: a second of eighth-note strums for each iteration.
#include "base/Paths.h"
#include "bench/Table.h"
#include "engine/audio/AudioSystem.h"
#include "platform/midi/NotePlayer.h"

#include <benchmark/benchmark.h>

namespace {

void SecondOfStrumming(benchmark::State& state) {
    auto synth = platform::midi::Synth::open(base::packagedFile("MIDI/default.sf2"));
    // Without a font the row fails here, before the synthesiser is moved into the player.
    if (!synth) {
        state.SkipWithError("There is no sound font");
        return;
    }
    platform::midi::NotePlayer player(std::move(synth));
    player.addTrack({25});
    constexpr uint8_t Chord[] = {64, 59, 56, 52, 47, 40};
    for (auto _ : state) {
        // Four strokes, each followed by 0.25 s of sound, make up the second; even ones pass true
        // and odd ones false. Opening the font and adding the track stay outside the timing.
        for (int eighth = 0; eighth < 4; ++eighth) {
            player.playStroke(0, Chord, eighth % 2 == 0, -1, false);
            engine::audioSystem().advance(0.25);
        }
    }
}
BENCHMARK(SecondOfStrumming)->Unit(benchmark::kMillisecond);

const bench::RowNames names{{{"SecondOfStrumming", "", "synthesising a second of strumming, ms", {}}}};

} // namespace
