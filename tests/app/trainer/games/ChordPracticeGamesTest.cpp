/*
 * Plays the recognition and chord-play games with detector results dealt by hand: `dealTuneData`
 * gives a single pitch, `dealChordToneData` a strum. Recognition first asks for strings one by
 * one, then for the whole chord, and repeated failures send it back to the strings. The play game
 * counts accepted chords with a wait after each one. Time must be run between answers, because the
 * games are deaf while they prompt or wait. What was said is read from the shared player's list of
 * started clips.
 */
#include "app/trainer/games/AITChordPlayPractice.h"
#include "app/trainer/games/AITChordRecognizePractice.h"
#include "app/voice/AITTSPlayer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using AITTS::AITTSPlayer;

const List<uint8_t> guitar{64, 59, 55, 50, 45, 40};
// String 1 first: C is x32010, Em 022000.
const ChordNodeInfor chordC{
    .name = "C", .baseFret = 1, .fretArr = {0, 1, 0, 2, 3, -1}, .fingerArr = {-1, 1, -1, 2, 3, -1}};
const ChordNodeInfor chordEm{
    .name = "Em", .baseFret = 1, .fretArr = {0, 0, 0, 2, 2, 0}, .fingerArr = {-1, -1, -1, 3, 2, -1}};
// No string is fretted, so there is nothing to ask for string by string; tests use this chord to
// reach the strum phase at once.
const ChordNodeInfor chordOpen{.name = "Open", .baseFret = 1, .fretArr = {0, 0, 0, 0, 0, -1}, .fingerArr = {}};

// One entry per tone, four in all, matching the count of 4 passed with them; a non-zero entry is a
// string that rang.
const List<int> heard{2, 2, 2, 2};
const List<float> frequencies{1, 1, 1, 1};

// Collects what the game asks for in `asked` and its passes in `passed`.
class RecognitionTest : public EngineTest {
protected:
    // The player is shared, so its speech is stopped before the next test starts listening for
    // clips.
    ~RecognitionTest() override { AITTSPlayer::Instance().stopSpeak(); }

    // Both handlers are attached before `startGame`, so the first request is recorded too. The
    // default hand names no disturbed string.
    AITChordRecognizePractice& recognition(const ChordNodeInfor& chord, HandModel hand = {}) {
        Node& node = build(R"(<include src="Chord/ChordNodeItem" with="AITChordRecognizePractice"/>)");
        AITChordRecognizePractice& game = *node.component<AITChordRecognizePractice>();
        game.onAITChordStringIndex = [this](const std::vector<int>& strings) { asked.push_back(strings); };
        game.onAITRecognizePracticeGameOver = [this] { ++passed; };
        game.setData(chord, hand, guitar);
        game.startGame();
        runSeconds(8); // the prompt, after which the game listens
        return game;
    }

    /// Whether a clip whose name holds `part` started after the one the last call found.
    bool spoke(std::string_view part) {
        const std::vector<std::string>& clips = AITTSPlayer::Instance().startedClips();
        // The mark is capped at the list's size, so a list that has become shorter is searched
        // from its end and not beyond it.
        const auto found = std::find_if(clips.begin() + static_cast<long>(std::min(_seen, clips.size())), clips.end(),
                                        [&](const std::string& clip) { return clip.find(part) != std::string::npos; });
        if (found == clips.end())
            return false;
        _seen = static_cast<size_t>(found - clips.begin()) + 1;
        return true;
    }

    std::vector<std::vector<int>> asked;
    int passed = 0;

private:
    size_t _seen = 0;
};

TEST_F(RecognitionTest, AsksForTheFrettedStringsAndTheOpenOnesBesideThemThinnestLast) {
    AITChordRecognizePractice& game = recognition(chordC);
    // C: strings 5, 4 and 2 are fretted; 3 is open under the fretted 4th, 1 open under the fretted 2nd.
    std::vector<int> order;
    // The cap of five steps ends the loop even if the game stays on one string; the order check
    // then fails instead of the test hanging.
    for (int step = 0; step < 5 && game.PlayMode() == AITChordRecognizePractice::StringMode; ++step) {
        order.push_back(game.currentString());
        // The pitch lies exactly on the upper edge of the tolerance, so this also shows that the
        // edge counts as right.
        game.dealTuneData(game.targetFrequency() + AITChordRecognizePractice::toleranceOf(game.targetFrequency()), 0);
        runSeconds(8);
    }
    // Indices count from 0 at string 1, so this runs from string 5 to string 1. String 6 is not
    // played in C and is left out.
    EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(game.PlayMode(), AITChordRecognizePractice::ChordMode);
    EXPECT_EQ(asked.back(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(spoke("chord_practice9"));
}

TEST_F(RecognitionTest, AChordWithoutFretsGoesStraightToTheStrum) {
    AITChordRecognizePractice& game = recognition(chordOpen);
    EXPECT_EQ(game.PlayMode(), AITChordRecognizePractice::ChordMode);
    // The two deals differ in the last argument alone: the chord is recognised in both, and a
    // status of 0 is what makes it a pass.
    game.dealChordToneData(heard, frequencies, 1, 4, 1);
    EXPECT_EQ(passed, 0) << "a recognised chord with a valid status of 1 is no pass";
    game.dealChordToneData(heard, frequencies, 1, 4, 0);
    runSeconds(3);
    EXPECT_EQ(passed, 1);
}

TEST_F(RecognitionTest, ToleranceGrowsWithThePitch) {
    struct Case {
        float target, tolerance;
    };
    // The values sit on both sides of the steps: 261 allows 5 and 260 allows 4, 124 allows 4 and
    // 123 allows 3. At 440 it is still 5.
    for (const Case c : {Case{500, 8}, {440, 5}, {261, 5}, {260, 4}, {124, 4}, {123, 3}, {82, 3}})
        EXPECT_EQ(AITChordRecognizePractice::toleranceOf(c.target), c.tolerance) << c.target;
}

TEST_F(RecognitionTest, ThreeWrongPitchesInARowCallForHelpButSilenceBreaksTheRow) {
    AITChordRecognizePractice& game = recognition(chordEm);
    // 20 is well past the widest tolerance tested above, so this pitch is wrong whichever string
    // is asked for.
    const float wrong = game.targetFrequency() + 20;
    game.dealTuneData(wrong, 0);
    game.dealTuneData(wrong, 0);
    // A frequency of 0 is silence and restarts the count. Two wrong, silence and one wrong make a
    // row of one, so no help is given; two more below make it three.
    game.dealTuneData(0, 0);
    game.dealTuneData(wrong, 0);
    runSeconds(1);
    EXPECT_FALSE(spoke("chord_practice2"));
    game.dealTuneData(wrong, 0);
    game.dealTuneData(wrong, 0);
    runSeconds(1);
    EXPECT_TRUE(spoke("chord_practice2"));
    EXPECT_EQ(game.currentString(), 4) << "the same string is asked for again";
}

TEST_F(RecognitionTest, FailedStrumRoundsNameTheDisturbedStringThenGoBackToTheStrings) {
    HandModel hand{};
    // The jam index counts from the other end: 6 - 3 = 3, so the prompt is to name string 3.
    hand.isJam = 1;
    hand.jamIndex = 3;
    AITChordRecognizePractice& game = recognition(chordOpen, hand);
    // One round is four failed strums; the time run after them lets the prompt finish and the game
    // listen again.
    const auto failRound = [&] {
        // A result in which at most one string rang is noise, and does not count.
        game.dealChordToneData({2, 0, 0, 0}, frequencies, 0, 4, 1);
        for (int strum = 0; strum < 4; ++strum)
            game.dealChordToneData(heard, frequencies, 0, 4, 1);
        runSeconds(10);
    };
    // Each round escalates: the first gives a general hint, the second names the disturbed string,
    // and the third returns to testing single strings.
    failRound();
    EXPECT_TRUE(spoke("chord_practice7"));
    failRound();
    EXPECT_TRUE(spoke("chord_practice4"));
    EXPECT_TRUE(spoke("strings3")) << "six strings less the jam index";
    EXPECT_EQ(game.failedChordRounds(), 2);
    failRound();
    EXPECT_TRUE(spoke("chord_practice3"));
    // With no string to test, the chord phase comes back at once with a fresh count.
    EXPECT_EQ(game.PlayMode(), AITChordRecognizePractice::ChordMode);
    EXPECT_EQ(game.failedChordRounds(), 0);
}

TEST_F(RecognitionTest, APausedGameTakesNoAnswer) {
    AITChordRecognizePractice& game = recognition(chordOpen);
    game.PauseGame();
    // An answer during the pause is dropped, not queued: after resuming, one more answer brings
    // the passes to one, not two.
    game.dealChordToneData(heard, frequencies, 1, 4, 0);
    runSeconds(3);
    EXPECT_EQ(passed, 0);
    game.ResumeGame();
    game.dealChordToneData(heard, frequencies, 1, 4, 0);
    runSeconds(3);
    EXPECT_EQ(passed, 1);
}

// Builds the play game in a small layout of its own and notes the tempo and count of each finished
// game in `ends`.
class ChordPlayTest : public EngineTest {
protected:
    // With `started` false the game is left as it is while being introduced, with its data set but
    // not yet listening.
    AITChordPlayPractice& game(const List<ChordNodeInfor>& chords, bool started = true) {
        Node& node = build(R"(
<box script="AITChordPlayPractice" size="900 400">
  <text ref="countText" name="countText" anchor="top fill-x" height="50"/>
  <row ref="chords" name="chords" anchor="fill">
    <include src="Chord/ChordNodeItem" name="item0"/>
    <include src="Chord/ChordNodeItem" name="item1"/>
  </row>
</box>)");
        AITChordPlayPractice& play = *node.component<AITChordPlayPractice>();
        play.onChordGameOver = [this](Component*, int tempo, int count, int, int, int, int) {
            ends.push_back({tempo, count});
        };
        play.setData(chords, guitar);
        play.resetGame();
        if (started)
            play.startGame();
        return play;
    }

    // Plays one chord and sits out the wait after it. `pause` must match the game's own gap, 2 s
    // for one chord and 1 s for a pair, because the check falls 0.1 s before its end and the call
    // returns 0.1 s after it.
    void accept(AITChordPlayPractice& play, double pause) {
        play.dealChordToneData({1, 1, 1}, {0, 0, 0}, 1, 3, 0);
        // A result still on its way during the pause is not the next chord.
        play.dealChordToneData({1, 1, 1}, {0, 0, 0}, 1, 3, 0);
        runSeconds(pause - 0.1);
        // In a pair the next chord is already current during the wait: one chord played gives 1 %
        // 2 = 1. Otherwise the remainder by 1 is 0, the first chord.
        EXPECT_EQ(play.currentChord(), play.playedCount() % (chordCount == 2 ? 2 : 1));
        runSeconds(0.2);
    }

    std::vector<std::pair<int, int>> ends;
    // A test with a pair sets this to 2 before it calls `accept`.
    int chordCount = 1;
};

TEST_F(ChordPlayTest, OneChordFiveTimesTwoSecondsApart) {
    AITChordPlayPractice& play = game({chordC});
    EXPECT_EQ(play.counterText(), "0 / 5");
    play.dealChordToneData({1, 1, 1}, {0, 0, 0}, 1, 3, 1);
    EXPECT_EQ(play.playedCount(), 0) << "a non-zero valid status is no chord";
    for (int time = 1; time <= 5; ++time) {
        accept(play, 2);
        EXPECT_EQ(play.counterText(), fmt::format("{} / 5", time));
    }
    // The end is reported once, with tempo 0 and a count of 10, although the counter shows five
    // plays.
    EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{0, 10}}));
}

TEST_F(ChordPlayTest, APairAlternatesAndCountsPairs) {
    chordCount = 2;
    AITChordPlayPractice& play = game({chordC, chordEm});
    std::vector<int> expected;
    // Five pairs take ten accepted chords, and the counter moves by pairs while `playedCount`
    // moves by chords.
    for (int time = 0; time < 10; ++time) {
        EXPECT_EQ(play.currentChord(), time % 2);
        accept(play, 1);
    }
    EXPECT_EQ(play.counterText(), "5 / 5");
    EXPECT_EQ(ends.size(), 1);
}

TEST_F(ChordPlayTest, ThreeChordsAskOnlyForTheFirst) {
    // `chordCount` stays at 1, so `accept` also checks that the first chord remains current during
    // the wait.
    AITChordPlayPractice& play = game({chordC, chordEm, chordOpen});
    EXPECT_EQ(play.counterText(), "0 / 5");
    accept(play, 2);
    EXPECT_EQ(play.currentChord(), 0);
    EXPECT_EQ(play.playedCount(), 1);
}

TEST_F(ChordPlayTest, APauseResumesOnlyTheListeningThatItStopped) {
    // Paused and played on while it is introduced, the game is deaf until it starts.
    AITChordPlayPractice& play = game({chordC}, false);
    // Resuming must not open the game by itself, since it was not listening when it was paused.
    play.PauseGame();
    play.ResumeGame();
    play.dealChordToneData({1, 1, 1}, {0, 0, 0}, 1, 3, 0);
    EXPECT_EQ(play.playedCount(), 0);
    play.startGame();
    // Paused while it listens, it listens again; paused twice, it still does.
    play.PauseGame();
    // The second pause finds the game already deaf; it must not overwrite the note that listening
    // is to be resumed.
    play.PauseGame();
    play.dealChordToneData({1, 1, 1}, {0, 0, 0}, 1, 3, 0);
    EXPECT_EQ(play.playedCount(), 0);
    play.ResumeGame();
    accept(play, 2);
    EXPECT_EQ(play.playedCount(), 1);
    // Paused between two chords, it waits for the next one as before.
    play.dealChordToneData({1, 1, 1}, {0, 0, 0}, 1, 3, 0);
    // This pause falls in the wait after an accepted chord. Resuming goes back to the wait, so the
    // chord dealt next is ignored and the count stays at 2.
    play.PauseGame();
    play.ResumeGame();
    play.dealChordToneData({1, 1, 1}, {0, 0, 0}, 1, 3, 0);
    EXPECT_EQ(play.playedCount(), 2) << "no chord is taken before the next is asked for";
}

} // namespace
} // namespace app
