/*
 * Drives the static MidiToolbox calls against a packaged SoundFont and judges them by the track
 * count and the level of the rendered output. The calls share one player: create sets it up,
 * tracks and notes need it, and midiToolbox_free ends it.
 */
#include "app/native/midi/MidiToolbox.h"
#include "base/Paths.h"
#include "tests/engine/audio/TestSounds.h"

#include <gtest/gtest.h>

namespace app::com::brisolt::Midi {
namespace {

const std::string SoundFont = base::packagedFile("MIDI/default.sf2");

TEST(MidiToolbox, CountsTracksOnlyWhileThereIsAPlayer) {
    // This path gives no player, so the track added next isn't counted.
    MidiToolbox::create("/no/such/font.sf2", 0, 25);
    MidiToolbox::addTrack(115, 0);
    EXPECT_EQ(MidiToolbox::midiToolbox_getTrackCount(), 0);

    MidiToolbox::create(SoundFont, 0, 25);
    MidiToolbox::addTrack(115, 0);
    MidiToolbox::create(SoundFont, 0, 24);
    EXPECT_EQ(MidiToolbox::midiToolbox_getTrackCount(), 2);

    // Without velocities the chord is silent, while a single velocity is enough for three notes to
    // be heard.
    MidiToolbox::midiToolbox_playNode({60, 64, 67}, {}, 0, 0);
    EXPECT_EQ(engine::levelOf(engine::outputOf(0.1)), 0);
    MidiToolbox::midiToolbox_playNode({60, 64, 67}, {100}, 0, 0);
    EXPECT_GT(engine::levelOf(engine::outputOf(0.1)), 0.005);
    MidiToolbox::midiToolbox_free();
    EXPECT_EQ(engine::levelOf(engine::outputOf(0.1)), 0);
}

TEST(MidiToolbox, MayBeFreedWhileAnotherThreadPlays) {
    // The thread goes on through the spells with no player, and jthread stops and joins it when
    // the test ends.
    const std::jthread accompaniment([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            MidiToolbox::midiToolbox_playNode({60}, {100}, 0, 0);
            MidiToolbox::midiToolbox_stopNode({60}, {100}, 0);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    for (int round = 0; round < 10; ++round) {
        MidiToolbox::create(SoundFont, 0, 25);
        engine::outputOf(0.05);
        MidiToolbox::midiToolbox_free();
    }
    EXPECT_EQ(MidiToolbox::midiToolbox_getTrackCount(), 0);
}

} // namespace
} // namespace app::com::brisolt::Midi
