/*
 * Checks how a beat is named for speech and how beats and chord shapes sound when played. The
 * naming test compares keys only, while the playing test renders audio and measures its pitch and
 * level. Both build their beats through beatOf, which keeps the length and empty flag in step with
 * the notes.
 */
#include "app/sounds/MidiUtil.h"
#include "app/sounds/BeatMarks.h"
#include "tests/platform/midi/Listening.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using com::brisolt::BGT::structs::BeatRender;
using com::brisolt::BGT::structs::NoteRender;
using platform::midi::pitchOf;

BeatRender beatOf(List<NoteRender> notes, uint8_t upStroke = 0, uint8_t downStroke = 0) {
    BeatRender beat;
    beat.length = notes.size();
    beat.isEmpty = notes.empty();
    beat.noteRenderArr = notes;
    beat.upStroke = upStroke;
    beat.downStroke = downStroke;
    return beat;
}

using MidiUtilTest = EngineTest;

TEST_F(MidiUtilTest, NamesABeatByItsFirstMark) {
    const NoteRender plain{.index = 2};
    // The rows fix the precedence: empty, tied, staccato, dead, stroke, then the note count. A
    // mark on the second note is enough for "tied", an upStroke value gives "strokeDown" and a
    // downStroke value "strokeUp". A single plain note is named by index plus one, so index 2
    // gives "number3".
    const std::pair<BeatRender, const char*> cases[] = {
        {beatOf({}), "empty"},
        {beatOf({plain, {.isTied = 1, .isDead = 1}}), "tied"},
        {beatOf({{.isDead = 1, .isStaccato = 1}}, 64), "statcato"},
        {beatOf({{.isDead = 1}}, 64), "dead"},
        {beatOf({plain, plain}, 64), "strokeDown"},
        {beatOf({plain, plain}, 0, 4), "strokeUp"},
        {beatOf({plain}), "number3"},
        {beatOf({plain, plain}), "more"},
    };
    for (const auto& [beat, key] : cases) {
        EXPECT_EQ(MidiUtil::spokenKeyOf(beat), key);
    }
    EXPECT_TRUE(BeatMarks::canStroke({3, -1, 2, 0, 1, -1}));
    EXPECT_FALSE(BeatMarks::canStroke({3, 0, -1, 2, 1, 0}));
}

TEST_F(MidiUtilTest, PlaysAShapeFromItsThickestStringAndABeatAsItIsMarked) {
    MidiUtil& midi = MidiUtil::Instance();
    midi.InitMidi({64, 59, 55, 50, 45, 40}, 0, 80);
    midi.PlayChordInforInterval({.fretArr = {0, 1, 0, 2, 3, -1}}, 1);
    // The sixth string is muted by -1, so the fifth sounds first: 45 + 3 = 48.
    EXPECT_NEAR(pitchOf(outputOf(0.5)), 48, 0.15);

    BeatRender strum = beatOf({{.index = 2}}, 64);
    strum.soundArr = {3, 2};
    strum.dynamicArr = {100};
    midi.PlayMidiBeat(strum);
    // The third string is tuned to 55, and fret 2 makes 57.
    EXPECT_NEAR(pitchOf(outputOf(1)), 57, 0.15);
    const double ringing = levelOf(outputOf(0.1));

    strum.noteRenderArr[0].isStaccato = 1;
    midi.PlayMidiBeat(strum);
    // Skips one second, as the pitch check did for the ringing beat, so both levels are taken
    // equally late.
    outputOf(1);
    EXPECT_LT(levelOf(outputOf(0.1)), ringing / 10);
}

} // namespace
} // namespace app
