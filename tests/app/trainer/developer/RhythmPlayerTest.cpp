/*
 * Checks the beat clock of the rhythm trainer at two levels. BeatLoop gets its time as an
 * argument, so run() can step it through exact seconds; RhythmPlayer runs in real time and
 * delivers its beats while frames run.
 */
#include "app/trainer/developer/RhythmPlayer.h"
#include "tests/support/EngineTest.h"

namespace app::AITrainer {
namespace {

using testing::ElementsAre;

/// The beats handed out from `from` to `to` seconds, a tick at a time.
std::vector<std::pair<int, double>> run(BeatLoop& loop, double from, double to) {
    std::vector<std::pair<int, double>> beats;
    // Adding the tick repeatedly gathers rounding errors; the small margin keeps the final tick
    // from being lost. Times are returned relative to `from`.
    for (double now = from; now <= to + 1e-9; now += RhythmPlayer::tickMilliseconds / 1000.0)
        for (const int beat : loop.advance(now))
            beats.emplace_back(beat, now - from);
    return beats;
}

TEST(BeatLoop, HandsOutEachBeatOnItsTimeAndLoops) {
    BeatLoop loop;
    loop.setBeats({0, 0.5f, 1.0f, 1.5f}, 10);
    loop.play(0);
    const auto beats = run(loop, 0, 1.6);
    ASSERT_EQ(beats.size(), 5);
    for (int beat = 0; beat < 4; ++beat) {
        EXPECT_EQ(beats[beat].first, beat);
        EXPECT_NEAR(beats[beat].second, 0.5 * beat, 0.011) << beat;
    }
    EXPECT_EQ(beats[4].first, 0); // the next round, a tick after the last beat
}

TEST(BeatLoop, GoesOnAfterAPauseAndRunsTwiceAsFastAtSpeedTwo) {
    BeatLoop loop;
    loop.setBeats({0, 0.5f, 1.0f, 1.5f}, 10);
    loop.play(0);
    run(loop, 0, 0.7);
    loop.pause(0.7);
    EXPECT_TRUE(run(loop, 0.7, 5).empty());
    loop.play(5);
    const auto resumed = run(loop, 5, 5.35);
    ASSERT_EQ(resumed.size(), 1);
    EXPECT_EQ(resumed[0].first, 2);
    // The pause came at 0.7 and beat 2 is due at 1.0, so 0.3 remain after resuming, however long
    // the pause was.
    EXPECT_NEAR(resumed[0].second, 0.3, 0.011);

    BeatLoop fast;
    fast.setBeats({0, 0.5f, 1.0f, 1.5f}, 10);
    fast.setSpeed(2);
    fast.play(0);
    const auto beats = run(fast, 0, 0.8);
    ASSERT_GE(beats.size(), 4);
    // At double speed the beat at 1.5 is due after 0.75 seconds.
    EXPECT_NEAR(beats[3].second, 0.75, 0.011);
}

TEST(BeatLoop, AnEmptyTrackHandsOutNothing) {
    BeatLoop loop;
    loop.setBeats({}, 0);
    loop.play(0);
    EXPECT_TRUE(run(loop, 0, 1).empty());
}

class RhythmPlayerTest : public engine::EngineTest {};

TEST_F(RhythmPlayerTest, CallsBackOnTheUiThreadAndStopsWithThePlayer) {
    MusicScoreRender render;
    TrackRender track;
    track.beatTimeOffsetArr = {0, 0.5f};
    render.trackRenderArr = {track};
    render.totalTime = 10;
    std::vector<int> heard;
    {
        // The inner scope ends the player before `heard`, which its callback refers to.
        RhythmPlayer player;
        player.SetData(render, 0, [&heard](int beat) { heard.push_back(beat); });
        player.Play();
        // Waits in real time but gives up after 60 rounds, so a silent player fails the test
        // instead of hanging it. The frames run after each sleep let the callbacks arrive on this
        // thread.
        for (int frame = 0; frame < 60 && heard.size() < 2; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3 * RhythmPlayer::tickMilliseconds));
            runFrames(3);
        }
        player.Pause();
    }
    ASSERT_GE(heard.size(), 2);
    EXPECT_THAT(std::vector(heard.begin(), heard.begin() + 2), ElementsAre(0, 1));
}

} // namespace
} // namespace app::AITrainer
