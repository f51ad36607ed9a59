#include "app/score/services/MusicScorePlayer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using testing::ElementsAre;

class MusicScorePlayerTest : public EngineTest {
protected:
    MusicScorePlayerTest() {
        canvas();
        BGTParse::parseStr("@Tab @M {\\tempo 60}, `2 4 4`, d d d, C;");
        // Laid out as a stave of the lessons, whose first beat stands after the time signature.
        render = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40, .type = 1}, {0});
        EXPECT_GT(render.trackRenderArr[0].beatWidthOffsetArr[0], 0);
        BGTParse::bgt_free();
        player().SetData(render, 0, nullptr);
        player().onBeatCollisionCallback = [this](int beat) { beats.push_back(beat); };
        player().onGameOverCallback = [this] { ++ends; };
    }

    static MusicScorePlayer& player() { return MusicScorePlayer::Instance(); }

    MusicScoreRender render;
    std::vector<int> beats;
    int ends = 0;
};

TEST_F(MusicScorePlayerTest, ReportsBeatsAtTheChosenTempoAndHoldsWhilePaused) {
    player().setTempo(120);
    player().Play();
    runSeconds(1.25);
    player().Pause();
    runSeconds(2);
    EXPECT_THAT(beats, ElementsAre(0, 1));
    EXPECT_NEAR(player().curPlayTime, 2.5, 0.1);

    player().Resume();
    runSeconds(1);
    EXPECT_THAT(beats, ElementsAre(0, 1, 2));
    EXPECT_EQ(ends, 1);
}

TEST_F(MusicScorePlayerTest, APatternStartedAgainAtItsEndKeepsTime) {
    // The chord sheet and the rhythm lesson loop a measure so, and the learner plays along.
    std::vector<double> times;
    player().onBeatCollisionCallback = [&](int) { times.push_back(Time::now()); };
    player().onGameOverCallback = [] {
        player().Reset();
        player().Play();
    };
    player().Reset();
    player().Play();
    runSeconds(9);
    // Two, one and one seconds, over and over: the bar's last beat is held no frame longer than the others.
    ASSERT_GE(times.size(), 7);
    for (size_t i = 1; i < 7; ++i) {
        EXPECT_NEAR(times[i] - times[i - 1], i % 3 == 1 ? 2 : 1, 0.002) << i;
    }
}

TEST_F(MusicScorePlayerTest, ARangeMayStartAnother) {
    bool isDone = false;
    player().PlayRange(1, 1, [&] { player().PlayRange(0, 1, [&] { isDone = true; }); });
    runSeconds(5);
    EXPECT_THAT(beats, ElementsAre(1, 0));
    EXPECT_TRUE(isDone);
    EXPECT_EQ(ends, 0);
}

TEST_F(MusicScorePlayerTest, PassesABeatWithoutTimeAtOnce) {
    render.trackRenderArr[0].beatRenderArr[0].beatTime = 0;
    player().Play();
    runFrames(4);
    EXPECT_THAT(beats, ElementsAre(0, 1));
    EXPECT_EQ(ends, 0);
}

} // namespace
} // namespace app
