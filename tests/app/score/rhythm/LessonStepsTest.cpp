/*
 * Checks the settings playStepSettings derives for one step of a lesson: number of passes, tempo,
 * what sounds, which prompts are spoken and whether the hand is shown. The first test follows a
 * demonstration through its repeats by altering one request step by step, so the order of those
 * changes matters; the second covers playing along, practice and the graded modes.
 */
#include "app/score/rhythm/LessonSteps.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LessonSteps, DemonstratesAtSixtyEightyAndThePatternsTempo) {
    const PlayStepRequest first{.mode = MSPlayMode::Demo, .tempo = 60, .staveTempo = 100};
    const PlayStepSettings at60 = playStepSettings(first);
    EXPECT_EQ(at60.maxTimes, 2);
    EXPECT_EQ(at60.readMode, TTS | MIDI);
    EXPECT_THAT(at60.speech, ElementsAre("music_score_text1", "music_score_text7"));
    EXPECT_TRUE(at60.handShown);

    PlayStepRequest again = first;
    again.playAgain = true;
    // Repeating the demonstration at 60 moves on to 80, and repeating at 80 moves on to the
    // pattern's own tempo, 100 in this request.
    const PlayStepSettings at80 = playStepSettings(again);
    EXPECT_EQ(at80.tempo, 80);
    EXPECT_EQ(at80.readMode, MIDI | Metronome);

    again.tempo = 80;
    EXPECT_EQ(playStepSettings(again).tempo, 100);
    EXPECT_EQ(playStepSettings(again).maxTimes, 3);
    again.isChordRoaming = true;
    again.chordCount = 2;
    // Two chords get four passes and three chords get three, so in both cases the passes are a
    // whole multiple of the chord count.
    EXPECT_EQ(playStepSettings(again).maxTimes, 4);
    EXPECT_THAT(playStepSettings(again).speech, ElementsAre("stroke_listen_change_chord"));
    again.chordCount = 3;
    EXPECT_EQ(playStepSettings(again).maxTimes, 3);

    // Any other tempo has nothing to say, so the pass starts at once.
    again.tempo = 70;
    EXPECT_THAT(playStepSettings(again).speech, IsEmpty());
    // An empty optional means that the settings name no read mode, which differs from naming one
    // with no flags.
    EXPECT_EQ(playStepSettings(again).readMode, std::nullopt);
}

TEST(LessonSteps, PlaysAlongAndPractisesWithTheirOwnPrompts) {
    const PlayStepSettings hands = playStepSettings({.mode = MSPlayMode::HandByHand, .tempo = 60, .isStroke = false});
    EXPECT_EQ(hands.maxTimes, 3);
    EXPECT_EQ(hands.readMode, TTS | Rhythm);
    EXPECT_THAT(hands.speech, ElementsAre("music_score_text2"));
    EXPECT_FALSE(hands.handShown);

    const PlayStepSettings practice = playStepSettings({.mode = MSPlayMode::Practice, .tempo = 60});
    EXPECT_EQ(practice.maxTimes, 5);
    EXPECT_EQ(practice.readMode, TTS | Metronome);
    ASSERT_EQ(practice.speech.size(), 6);
    EXPECT_EQ(practice.speech.back(), "stroke_ready_go");
    // The prompt for the number of passes must not be this raw phrase.
    EXPECT_NE(practice.speech[1], "5遍");

    // Practising again drops from five passes to three and from six prompts to the closing one
    // alone.
    const PlayStepSettings again = playStepSettings({.mode = MSPlayMode::Practice, .tempo = 50, .playAgain = true});
    EXPECT_EQ(again.maxTimes, 3);
    EXPECT_EQ(again.readMode, std::nullopt);
    EXPECT_THAT(again.speech, ElementsAre("stroke_ready_go"));
    EXPECT_TRUE(isGradedMode(MSPlayMode::ChordChangePractice));
    EXPECT_FALSE(isGradedMode(MSPlayMode::RSTypeChangeDemo));
}

} // namespace
} // namespace app
