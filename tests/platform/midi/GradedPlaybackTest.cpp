/*
 * Plays short pieces through the score player and the synthesiser, then has the resulting sound
 * graded against the beats it was made from. playBack places the notes on a time grid and renders
 * them, and countOnTime rebuilds the same grid as expected beats. The two must agree on the
 * lead-in and the beat length, or right notes would count as mistimed.
 */
#include "devtools/takes/Figures.h"
#include "platform/midi/Phrasing.h"
#include "platform/midi/ScorePlayer.h"
#include "tests/platform/midi/Listening.h"

#include <gtest/gtest.h>

namespace platform::midi {
namespace {

using Piece = std::vector<std::vector<int>>;

constexpr double LeadIn = 0.5;

// The outer list of a piece holds beats, the inner one the pitches of a beat in the order they are
// struck. Twelve beats of 0.375 s give 0.5 + 4.5 = 5 s of sound.
takes::Sound playBack(const Piece& piece, double beatSeconds, int ringingBeats) {
    Sequence sequence{.patches = {{25, 0}, {115, 0}}, .notes = {}, .length = LeadIn + beatSeconds * std::ssize(piece)};
    for (int beat = 0; beat < std::ssize(piece); ++beat) {
        for (int string = 0; string < std::ssize(piece[beat]); ++string) {
            Note& note = sequence.notes.emplace_back();
            note.start = LeadIn + beatSeconds * beat + StrumSpacing * string;
            // Later strings start later but are shortened by the same amount, so the whole chord
            // ends together.
            note.length = beatSeconds * ringingBeats - StrumSpacing * string;
            note.pitch = piece[beat][string];
            note.velocity = beat % 4 == 0 ? 100 : 80;
        }
    }
    // Read before the sequence is moved into the player.
    const double length = sequence.length;
    ScorePlayer player(std::move(sequence), Synth::open(soundFont()));
    player.start(0);
    return engine::converted({engine::MixRate, 1, engine::outputOf(length)}, audio::AnalysisRate, 1).samples;
}

// The shift is applied to the expected pitches, not to the sound, so one take serves both the
// right and the wrong grading.
int countOnTime(const takes::Sound& take, const Piece& piece, double beatSeconds, int transposition) {
    std::vector<audio::ExpectedBeat> beats;
    for (int beat = 0; beat < std::ssize(piece); ++beat) {
        beats.push_back({beat, LeadIn + beatSeconds * beat, beatSeconds, piece[beat]});
        for (int& pitch : beats.back().pitches) {
            pitch += transposition;
        }
    }
    return static_cast<int>(std::ranges::count_if(takes::gradeTake(take, beats), [](const audio::BeatResult& result) {
        return result.heard && std::abs(result.offsetSteps) <= audio::BeatResult::OnTimeSteps;
    }));
}

TEST(GradedPlayback, IsRightAtAnyTempoAndWrongWhenTransposed) {
    const std::vector<int> c{48, 52, 55, 60, 64}, cUp{64, 60, 55}, g{43, 47, 50, 55, 59, 67}, gUp{67, 59, 55, 50};
    const std::vector<int> f{41, 48, 53, 57, 60, 65}, aMinor{45, 52, 57, 60, 64};
    // The last number is how many beats a note rings: with 2, each broken chord note still sounds
    // under the next one.
    const std::tuple<const char*, Piece, int> pieces[] = {
        {"strums", {c, c, cUp, c, g, g, gUp, g, aMinor, aMinor, f, f}, 1},
        {"broken chords", {{48}, {55}, {60}, {55}, {64}, {55}, {40}, {55}, {59}, {55}, {64}, {59}}, 2},
        {"melody", {{60}, {60}, {67}, {67}, {69}, {69}, {67}, {65}, {65}, {64}, {62}, {72}}, 1}};
    for (const auto& [name, piece, ringingBeats] : pieces) {
        // Quarters at 60 BPM, quarters and eighths at 160.
        for (const double beatSeconds : {1.0, 0.375, 0.1875}) {
            SCOPED_TRACE(testing::Message() << name << ", " << beatSeconds << " s a beat");
            const takes::Sound take = playBack(piece, beatSeconds, ringingBeats);
            EXPECT_EQ(countOnTime(take, piece, beatSeconds, 0), std::ssize(piece));
            // One semitone off must fail every beat, not just lower the count.
            EXPECT_EQ(countOnTime(take, piece, beatSeconds, 1), 0);
        }
    }
}

} // namespace
} // namespace platform::midi
