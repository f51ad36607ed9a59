/*
 * Plays notes through the MIDI entry points and measures the level, peak or pitch of the mixed
 * output. Tracks are numbered from zero in the order they are added. Pulling output is what moves
 * time on, so a call to outputOf whose result is dropped serves as a wait, often to let earlier
 * notes die away before the next measurement.
 */
#include "platform/midi/MidiEntries.h"
#include "platform/midi/Synth.h"
#include "tests/platform/midi/Listening.h"

#include <gtest/gtest.h>

namespace platform::midi {
namespace {

using engine::levelOf;
using engine::outputOf;
using engine::peakOf;

// Gives each test a player of its own and frees it afterwards, even when an expectation fails.
class NotePlayerTest : public testing::Test {
protected:
    ~NotePlayerTest() override { midiProcess_free(_player); }

    // An interval of 0 strikes the pitches together, and a duration of 0 lets them ring until they
    // are stopped.
    void play(int track, std::vector<uint8_t> pitches, float interval = 0, float duration = 0) {
        const std::vector<uint8_t> velocities(pitches.size(), 120);
        midiProcess_playArpeggio(_player, track, pitches.data(), velocities.data(), std::ssize(pitches), interval,
                                 duration);
    }

    void* _player = midiProcess_new(soundFont().c_str());
};

TEST_F(NotePlayerTest, EveryBankOfTheAppSoundsOnAnyOfManyTracks) {
    const std::pair<int, int> presetsAndBanks[] = {{25, 0},  {115, 0}, {120, 1}, {28, 0}, {120, 2},
                                                   {0, 126}, {1, 126}, {0, 0},   {106, 0}};
    int track = 0;
    // Two rounds of nine presets make eighteen tracks, more than the sixteen channels of a MIDI
    // port.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [preset, bank] : presetsAndBanks) {
            midiProcess_addTrack(_player, preset, bank);
            play(track++, {50}, 0, 0.1f);
            EXPECT_GT(levelOf(outputOf(0.1)), 0.004) << preset << "/" << bank;
            // Lets the note fade, so that its tail cannot pass for the sound of the next preset.
            outputOf(3);
        }
    }
}

TEST_F(NotePlayerTest, ANoteRingsUntilItIsStoppedButADeadNoteDoesNot) {
    midiProcess_addTrack(_player, 25, 0);
    midiProcess_addTrack(_player, 120, 1);
    // The dead note goes first, while track 0 is still quiet, and must fall silent without a stop.
    play(1, {57});
    outputOf(0.5);
    EXPECT_LT(levelOf(outputOf(0.1)), Silence);

    const uint8_t pitch = 57;
    play(0, {pitch});
    EXPECT_NEAR(pitchOf(outputOf(1.2)), pitch, 0.15);
    EXPECT_GT(levelOf(outputOf(0.1)), Silence);
    midiProcess_stopNote(_player, 0, &pitch, &pitch, 1);
    outputOf(0.7);
    EXPECT_LT(levelOf(outputOf(0.1)), Silence);
}

TEST_F(NotePlayerTest, AnArpeggioKeepsItsOrderAndSpacing) {
    midiProcess_addTrack(_player, 25, 0);
    // The first note sounds from 0 to 0.3 s and the second from 0.8 to 1.1 s; the two measured
    // windows match these spans.
    play(0, {64, 57}, 0.8f, 0.3f);
    EXPECT_NEAR(pitchOf(outputOf(0.3)), 64, 0.15);
    outputOf(0.5);
    EXPECT_NEAR(pitchOf(outputOf(0.3)), 57, 0.15);
}

// A lesson speaks each beat's name as it strums it: the two together must stay clear of the mix's limit.
TEST_F(NotePlayerTest, AStrumOfSixStringsPeaksWellBelowFullScale) {
    midiProcess_addTrack(_player, 25, 0);
    midiProcess_addTrack(_player, 120, 1);
    const std::vector<uint8_t> chord{67, 59, 55, 50, 47, 43};
    for (const int orientation : {0, 1}) {
        midiProcess_playStroke(_player, 0, chord.data(), std::ssize(chord), orientation, 1, 0);
        const std::vector<float> strum = outputOf(1);
        EXPECT_LT(peakOf(strum), 0.5f) << "orientation " << orientation;
        // The lower bound keeps a silent strum from passing the peak check.
        EXPECT_GT(levelOf(strum), 0.03);
        outputOf(3);
    }
}

TEST_F(NotePlayerTest, AChordStruckAtOnceOrInTurnPeaksWellBelowFullScale) {
    midiProcess_addTrack(_player, 25, 0);
    const std::vector<uint8_t> chord{43, 47, 50, 55, 59, 67};
    const std::vector<uint8_t> velocities(chord.size(), 126);
    for (const float interval : {0.0f, 0.05f, 0.5f}) {
        midiProcess_playArpeggio(_player, 0, chord.data(), velocities.data(), std::ssize(chord), interval, 0);
        // Covers all six notes and a tail: at 0.5 s apart the last one starts at 2.5 s, within a
        // window of 4 s. The earlier ones still ring then, so their peaks add up.
        const std::vector<float> sound = outputOf(interval * 6 + 1);
        EXPECT_LT(peakOf(sound), 0.7f) << "apart by " << interval;
        EXPECT_GT(levelOf(sound), 0.03);
        // With a duration of 0 the chord would otherwise ring on into the next interval's
        // measurement.
        midiProcess_stopNote(_player, 0, chord.data(), chord.data(), std::ssize(chord));
        outputOf(3);
    }
}

TEST_F(NotePlayerTest, RemovingATrackLeavesTheOthersTheirNumbers) {
    for (int track = 0; track < 3; ++track) {
        midiProcess_addTrack(_player, 25, 0);
    }
    midiProcess_removeTrack(_player, 1);
    // Track 1 has been removed and track 7 never existed: playing on either is ignored, and the
    // output stays exactly zero.
    play(1, {60});
    play(7, {60});
    EXPECT_EQ(levelOf(outputOf(0.1)), 0);
    play(2, {60});
    EXPECT_GT(levelOf(outputOf(0.1)), Silence);
    EXPECT_EQ(midiProcess_new("/no/such/font.sf2"), nullptr);
}

TEST(SoundFontTest, AFontReadAheadOnAnotherThreadPlaysAndABadOneIsStillRefused) {
    // Reading ahead reports nothing here; a bad path is refused when the font is opened. Asking
    // twice for the same font must do no harm either.
    Synth::readAhead("/no/such/font.sf2");
    Synth::readAhead(soundFont());
    Synth::readAhead(soundFont());
    EXPECT_EQ(Synth::open("/no/such/font.sf2"), nullptr);
    void* player = midiProcess_new(soundFont().c_str());
    // Ends the test here on failure, before the null player is used.
    ASSERT_NE(player, nullptr);
    midiProcess_addTrack(player, 25, 0);
    const std::vector<uint8_t> pitches{50}, velocities{120};
    midiProcess_playArpeggio(player, 0, pitches.data(), velocities.data(), 1, 0, 0.1f);
    EXPECT_GT(levelOf(outputOf(0.1)), Silence);
    midiProcess_free(player);
}

} // namespace
} // namespace platform::midi
