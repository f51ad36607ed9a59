/*
 * Checks the calculations behind stave playback: the height of the jumping ball, the right hand's
 * move for a beat, and the grading of passes. No scene is needed, as the functions take plain
 * numbers or beats that beatsOf renders from a written bar. judgePass keeps its counts in the
 * PassCounters it is given, so the order of those calls matters.
 */
#include "app/score/rhythm/StavePlayback.h"

#include "app/native/score/BGTParse.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::ElementsAre;

List<BeatRender> beatsOf(const std::string& bar) {
    BGTParse::parseStr("@Tab @M " + bar + ";");
    const MusicScoreRender render = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
    BGTParse::bgt_free();
    return render.trackRenderArr[0].beatRenderArr;
}

TEST(StavePlayback, JumpsTheBallOverEachBeat) {
    // The heights lie on a curve 10 high over a beat 40 wide: a quarter of the way gives 130 + 4 *
    // 10 * 0.25 * 0.75 = 137.5.
    EXPECT_FLOAT_EQ(StavePlayback::ballY(110, 100, 40), 137.5);
    EXPECT_FLOAT_EQ(StavePlayback::ballY(120, 100, 40), 140);
    EXPECT_FLOAT_EQ(StavePlayback::ballY(100, 100, 40), 130);
    EXPECT_FLOAT_EQ(StavePlayback::ballY(140, 100, 40), 130);
    // A beat of no width leaves the ball at its resting height.
    EXPECT_FLOAT_EQ(StavePlayback::ballY(5, 0, 0), 130);
}

TEST(StavePlayback, MovesTheRightHandAsTheBeatIsPlayed) {
    // "d" strums from the thick strings, which the score marks as an up stroke; "u" from the thin ones.
    const List<BeatRender> strums = beatsOf("`4`, d u xs 123, E");
    EXPECT_EQ(StavePlayback::rightHandMove(strums[0]), (RightHandMove{{2}, {5, 0}, 2}));
    EXPECT_EQ(StavePlayback::rightHandMove(strums[1]), (RightHandMove{{2}, {0, 5}, 2}));
    EXPECT_EQ(StavePlayback::rightHandMove(strums[2]).signal, 6);
    // Each finger slot holds a string index, or -1 when idle: strings 3, 2 and 1 go to slots 1, 2
    // and 3 as 2, 1 and 0.
    EXPECT_EQ(StavePlayback::rightHandMove(strums[3]), (RightHandMove{{-1, 2, 1, 0, -1}, {0, 1, 2}, 0}));

    const List<BeatRender> held = beatsOf("`4`, d - o 5, E");
    EXPECT_TRUE(StavePlayback::isPlayedBeat(held[0]));
    EXPECT_FALSE(StavePlayback::isPlayedBeat(held[1]));
    EXPECT_FALSE(StavePlayback::isPlayedBeat(held[2]));
    EXPECT_THAT(StavePlayback::rightHandMove(held[3]).fingers, ElementsAre(4, -1, -1, -1, -1));
}

TEST(StavePlayback, GradesPassesByTheGameRules) {
    const GameRules rules = GameRules::from(base::Json());
    PassCounters counters;
    // B passes and C+ fails; two passes end the step.
    EXPECT_EQ(StavePlayback::judgePass(3, rules, counters, 60, 40), (PassVerdict{false, true, 60}));
    // A failure lowers the tempo to 50 but keeps the pass already counted, so the next good pass
    // is the second and ends the step.
    EXPECT_EQ(StavePlayback::judgePass(4, rules, counters, 60, 40), (PassVerdict{false, false, 50}));
    EXPECT_EQ(StavePlayback::judgePass(2, rules, counters, 50, 40), (PassVerdict{true, true, 50}));

    // Failed passes fall by 10 to the lowest tempo and no further.
    PassCounters failing;
    const GameRules lenient{.degradeCount = 3};
    EXPECT_EQ(StavePlayback::judgePass(8, lenient, failing, 60, 40).tempo, 50);
    EXPECT_EQ(StavePlayback::judgePass(8, lenient, failing, 50, 40).tempo, 40);
    // The third failure reaches degradeCount and ends the step, with the tempo held at 40.
    EXPECT_EQ(StavePlayback::judgePass(8, lenient, failing, 40, 40), (PassVerdict{true, false, 40}));

    EXPECT_EQ(StavePlayback::minTempoFor(120), 50);
    EXPECT_EQ(StavePlayback::minTempoFor(61), 40);
    EXPECT_EQ(GameRules::from(base::Json::parse(R"({"completed_count": 3})")).completedCount, 3);
}

TEST(StavePlayback, GradesAPassFromItsBeatCounts) {
    GameScore score{.involveCount = 10, .statusExclusiveCountArr = {2, 1, 6}};
    const PassGrade passed = StavePlayback::grade(score);
    // Right beats are the sum 2 + 1 + 6, and the one left of 10 is wrong.
    EXPECT_EQ(passed.right, 9);
    EXPECT_EQ(passed.wrong, 1);
    EXPECT_LE(passed.levelIndex, 3);
    const PassGrade silent = StavePlayback::grade(GameScore{});
    EXPECT_EQ(silent.level, "F");
    EXPECT_EQ(silent.right, 0);
}

} // namespace
} // namespace app
