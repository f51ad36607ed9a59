/*
 * Follows a score text on its way to notes and on to sound. The Sequence tests lay out one bar,
 * turn it into notes and compare their times, pitches and touches. The player tests load a layout
 * into the player that the free functions share, start it, and measure the output pulled from it,
 * which also moves the score's clock.
 */
#include "platform/midi/MidiEntries.h"
#include "platform/midi/Sequence.h"
#include "tests/platform/midi/LaidOutScore.h"
#include "tests/platform/midi/Listening.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace platform::midi {
namespace {

using engine::levelOf;
using engine::outputOf;
using engine::peakOf;
using testing::ElementsAre;

/// The notes of one bar of a guitar, a second to the quarter.
std::vector<Note> notesOf(std::string_view bar) {
    std::vector<Note> notes = sequenceOf(*LaidOutScore(fmt::format("@Tab @M {{\\tempo 60}}, {};", bar))).notes;
    // Keeps the first track and drops the rest, such as the click track that follows the score's
    // own.
    std::erase_if(notes, [](const Note& note) { return note.track != 0; });
    return notes;
}

std::string timingOf(std::string_view bar) {
    std::string text;
    for (const Note& note : notesOf(bar)) {
        text += fmt::format("{}@{:.3g}-{:.3g} ", note.pitch, note.start, note.end());
    }
    return text;
}

TEST(Sequence, TimesTheNotesAsTheyAreMarked) {
    // A quarter lasts one second. In the first case the dash holds the half note for one more
    // quarter, 0 to 3, and the dot cuts the last note to 0.4 s. Strummed strings start 9 ms apart,
    // from the third string on a down stroke and from the first on an up stroke, yet end together.
    // A ringing note lasts until its string is struck again, here at 2, or the ringing ends. The
    // grace note borrows 0.07 s from before its beat.
    const std::pair<const char*, const char*> cases[] = {
        {"`2 4 4`, 1:0 - .1:0", "64@0-3 64@3-3.4 "},
        {"`2`, d13 u13, Em", "55@0-2 59@0.009-2 64@0.018-2 64@2-4 59@2.01-4 55@2.02-4 "},
        {"`1`, w12, Em", "59@0-4 64@0.05-4 "},
        {"`4`, 3:0(+ring) 2:0 3:2(-ring) 1:0", "55@0-2 59@1-3 57@2-3 64@3-4 "},
        {"`4 2.`, 1:0(tremolo=8) o", "64@0-0.5 64@0.5-1 "},
        {"`2`, o 1:5(grace=-2)", "67@1.93-2 69@2-4 "},
    };
    for (const auto& [bar, timing] : cases) {
        EXPECT_EQ(timingOf(bar), timing) << bar;
    }
}

TEST(Sequence, PlaysDynamicsAndTechniques) {
    const auto levels = notesOf("`4`, 1:0(p) 1:0(f) >1:0 1:0(ghost)");
    EXPECT_LT(levels[0].velocity, levels[1].velocity);
    EXPECT_GT(levels[2].velocity, levels[1].velocity);
    EXPECT_LT(levels[3].velocity, levels[1].velocity);

    const auto notes = notesOf("`4`, 3:5(slide) 3:9(mute) 3:x 3:12(harmonic)");
    // The slide holds its fret for the first half of the note and has risen by 4 semitones, from
    // fret 5 to 9, at its end.
    EXPECT_EQ(notes[0].bendAt(0.5), 0);
    EXPECT_EQ(notes[0].bendAt(1), 4);
    EXPECT_THAT((std::array{notes[1].touch, notes[2].touch, notes[3].touch}),
                ElementsAre(Touch::PalmMuted, Touch::Dead, Touch::Harmonic));

    // A harmonic sounds the overtone whose node is at its fret.
    const auto harmonics = notesOf("`4`, 3:12(harmonic) 3:7(harmonic) 3:5(harmonic) 3:2(artificial)");
    // The open string is 55. Frets 12, 7 and 5 add 12, 19 and 24 semitones; the artificial
    // harmonic sounds an octave above its fretted 57.
    EXPECT_THAT((std::array{harmonics[0].pitch, harmonics[1].pitch, harmonics[2].pitch, harmonics[3].pitch}),
                ElementsAre(67, 74, 79, 69));

    // A vibrato pushes the string up from its fret and lets it back.
    const Note vibrato = notesOf("`1`, 2:5(vibrato)").at(0);
    // Both start at 0, so a lowest value of 0 means that no sample dipped below the fretted pitch.
    float lowest = 0, highest = 0;
    for (double time = 0; time < 1; time += 0.01) {
        lowest = std::min(lowest, vibrato.bendAt(time));
        highest = std::max(highest, vibrato.bendAt(time));
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_GT(highest, 0.2f);
}

class ScorePlayerTest : public testing::Test {
protected:
    // The player is shared between tests, so its score must be let go even after a failed
    // expectation.
    ~ScorePlayerTest() override { release(); }

    /// The layout is gone before anything plays.
    static void load(const std::string& text) { setMuiscScoreRender(&*LaidOutScore(text), soundFont().c_str()); }
};

TEST_F(ScorePlayerTest, SeeksAndKeepsScoreTimeAtAnySpeed) {
    load("@Tab {\\capo 2} @M {\\tempo 60}, `4`, 3:0 3:2 3:4 3:5(bend);");
    startAtTime(1);
    changeSpeed(2);
    // At double speed 0.4 s of output covers 0.8 s of score, from 1 to 1.8. The pitch stays that
    // of the note: 55 + 2 for the fret + 2 for the capo.
    EXPECT_NEAR(pitchOf(outputOf(0.4)), 59, 0.15);
    EXPECT_NEAR(getCurrentPlayTime(), 1.8, 0.005);
    stop();
    outputOf(1);
    EXPECT_NEAR(getCurrentPlayTime(), 1.8, 0.005);

    changeSpeed(1);
    start();
    // Resumes at 1.8 and ends at 3.9, late in the last note, where the bend has lifted 62 to 64.
    EXPECT_NEAR(pitchOf(outputOf(2.1)), 64, 0.15);
    outputOf(3);
    EXPECT_EQ(getCurrentPlayTime(), 4);
    EXPECT_LT(levelOf(outputOf(0.1)), Silence);
}

TEST_F(ScorePlayerTest, HarmonicsSoundAtTheirOvertone) {
    for (const auto& [fret, pitch] : {std::pair{12, 62}, {7, 69}, {5, 74}}) {
        load(fmt::format("@Tab @M {{\\tempo 60}}, `1`, 4:{}(harmonic);", fret));
        start();
        EXPECT_NEAR(pitchOf(outputOf(0.5)), pitch, 0.3) << "fret " << fret;
        release();
    }
}

TEST_F(ScorePlayerTest, MutesTracksAndVoicesAtOnce) {
    // At this tempo a whole note lasts 8 s, so a silence found below comes from muting and not
    // from a note's end.
    load("@Tab @M {\\tempo 30}, `1`, 1:0, `1`, 3:2; @Tab {\\instrument 40} @M `1`, C5;");
    const int32_t firstVoice = 0;
    start();
    outputOf(0.1);
    turnOffTrack(1, nullptr);
    // A voice index mutes that voice alone, which leaves the 57 of the second voice; a null
    // pointer mutes the whole track.
    turnOffTrack(0, &firstVoice);
    EXPECT_NEAR(pitchOf(outputOf(0.8)), 57, 0.15);
    turnOffTrack(0, nullptr);
    outputOf(0.3);
    EXPECT_LT(levelOf(outputOf(0.1)), Silence);
}

TEST_F(ScorePlayerTest, TheClickTrackFollowsTheScoresTracksAndIsOnTime) {
    load("@Tab @M {\\time 6/8 \\tempo 60}, `1`, o;");
    start();
    // Clicks are off until their track is turned on, so a bar of rest gives exact silence.
    EXPECT_EQ(levelOf(outputOf(2.25)), 0);
    turnOnTrack(1, nullptr);
    const std::vector<float> output = outputOf(0.5);
    const auto onset = std::ranges::find_if(output, [](float sample) { return std::abs(sample) > Silence; });
    // The track is turned on at 2.25 s and the next click falls at 2.5 s.
    EXPECT_NEAR(engine::secondsOf(onset - output.begin()), 0.25, 0.004);
}

TEST_F(ScorePlayerTest, StrikesNothingFromTheEndOfAPassageUntilStartedAgain) {
    // Two bars of rest, and so a click each second; the passage is the first bar, whose end is the second's first beat.
    load("@Tab @M {\\tempo 60}, `1`, o; `1`, o;");
    turnOnTrack(1, nullptr);
    const auto peakAt = [](std::span<const float> output, double from) {
        return peakOf(output.subspan(engine::framesIn(from), engine::framesIn(0.2)));
    };
    startAtTime(2.5);
    setEndTime(4);
    // Two seconds from 2.5 run past the end at 4: offset 0.5 is the beat at 3, and offset 1.5 is
    // the beat at 4, which must stay silent.
    const std::vector<float> passage = outputOf(2);
    const float lastBeat = peakAt(passage, 0.5);
    EXPECT_GT(lastBeat, 0.05f);
    EXPECT_LT(peakAt(passage, 1.5), lastBeat / 10);

    // Starting again lifts the end time, so the beat at 4, now at offset 0.5, is struck.
    startAtTime(3.5);
    EXPECT_GT(peakAt(outputOf(1), 0.5), lastBeat / 2);
}

} // namespace
} // namespace platform::midi
