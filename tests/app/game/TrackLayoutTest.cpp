#include "app/game/TrackLayout.h"
#include "app/game/BallPath.h"
#include "tests/app/game/GameTrack.h"

#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>

namespace app {
namespace {

using testing::FloatNear;

class TrackLayoutTest : public testing::Test {
protected:
    TrackLayout layout(std::string_view bars, int strings = 6) {
        track = test::gameTrack(bars, strings);
        std::string error;
        auto laid = TrackLayout::of(track, &error);
        EXPECT_TRUE(laid) << error;
        return laid.value_or(TrackLayout{});
    }
    void TearDown() override { BGTParse::bgt_free(); }

    TrackRender track;
};

/// The rules that the ball's path keeps over any track: it lands on every beat at its beat's time, its samples lie
/// on one grid of time, and no arc rises more than 2 over its jump.
void expectBallOnBeats(const TrackRender& track, const TrackLayout& layout, const std::string& name) {
    for (size_t k = 0; k < layout.landingBeats.size(); ++k) {
        const int beat = layout.landingBeats[k];
        if (beat < 0)
            continue;
        const float x = layout.ballJumpToBeatPosList[k].x;
        ASSERT_NEAR(x / layout.speed, track.beatTimeOffsetArr[beat], 0.001) << name << " beat " << beat;
    }
    const BallPath path = BallPath::of(layout.ballJumpToBeatPosList, layout.speed, layout.middleZ());
    for (size_t i = 1; i < path.points.size(); ++i) {
        const double steps = path.points[i].x / layout.speed / BallPath::pathDetTime;
        ASSERT_NEAR(steps, std::round(steps), 0.01) << name << " sample " << i;
        ASSERT_GT(path.points[i].x, path.points[i - 1].x) << name << " sample " << i;
        ASSERT_LE(path.points[i].y, TrackLayout::nodeHeight + BallPath::highestArc + 1e-3) << name;
    }
}

TEST_F(TrackLayoutTest, LanesShareTheTracksDepthAndItsMiddleLine) {
    const TrackLayout six = layout("`4`, 1:0 2:1 3:2 6:3;");
    EXPECT_NEAR(six.spaceHeight, 1.0083f, 1e-4);
    EXPECT_NEAR(six.middleZ(), 3.025f, 1e-5);
    const TrackLayout four = layout("`4`, 1:0 2:1 3:2 4:3;", 4);
    EXPECT_NEAR(four.spaceHeight, 1.5125f, 1e-5);
    EXPECT_NEAR(four.middleZ(), 3.025f, 1e-5);
    // String 1 lies in the farthest lane, the one of the highest z.
    EXPECT_NEAR(four.laneMiddleZ(0), 3 * 1.5125f + 0.75625f, 1e-5);
    EXPECT_EQ(four.measureCount, track.measureRenderArr.size());
    EXPECT_EQ(four.chordCount, track.chordRenderArr.size());
    // Each beat's node stands on the middle line, halfway along its beat.
    ASSERT_EQ(std::ssize(four.beatPrefabPosList), four.beatCount);
    const auto& offsets = track.beatWidthOffsetArr;
    for (int i = 0; i < four.beatCount; ++i) {
        EXPECT_FLOAT_EQ(four.beatPrefabPosList[i].x, offsets[i] + track.beatWidthArr[i] * 0.5f) << i;
        EXPECT_NEAR(four.beatPrefabPosList[i].z, four.middleZ(), 1e-5) << i;
    }
}

TEST_F(TrackLayoutTest, TheBallHopsAlongTheMiddleOverRestsThenLandsOnEachStruckBeat) {
    const TrackLayout laid = layout("`4`, o 2:1 2:1 - ; `4`, 4:x+3:x+2:x(down) 1:0 o o;");
    const auto& landings = laid.ballJumpToBeatPosList;
    const auto& offsets = track.beatWidthOffsetArr;
    // Beat 0 is the lead-in bar's rest and beat 1 a rest: both on the middle line at height 0.
    ASSERT_EQ(laid.landingBeats, (std::vector<int>{0, 1, 2, 3, 5, 6, -1}));
    ASSERT_EQ(std::ssize(laid.landingOfBeat), laid.beatCount);
    EXPECT_EQ(laid.landingOfBeat[3], 3);
    EXPECT_EQ(laid.landingOfBeat[4], -1);
    EXPECT_EQ(laid.landingOfBeat[6], 5);
    for (int beat = 0; beat < 2; ++beat) {
        EXPECT_EQ(landings[beat].y, 0) << beat;
        EXPECT_NEAR(landings[beat].z, laid.middleZ(), 1e-5) << beat;
        EXPECT_FLOAT_EQ(landings[beat].x, offsets[beat]);
    }
    // Beat 4 is tied to beat 3 and gets no landing: the ball flies over it to the strum.
    EXPECT_NEAR(landings[2].z, laid.laneMiddleZ(1), 1e-5);
    EXPECT_EQ(landings[2].y, TrackLayout::nodeHeight);
    // The strum over strings 2 to 4 is landed in the middle of its block, the lane of string 3.
    EXPECT_NEAR(landings[4].z, laid.laneMiddleZ(2), 1e-5);
    // The last note is not the last beat: the ball ends at the track's end on the middle line.
    EXPECT_FLOAT_EQ(landings.back().x, laid.sumLength);
    EXPECT_EQ(landings.back().y, 0);
    expectBallOnBeats(track, laid, "rests");
}

TEST_F(TrackLayoutTest, ALastNoteOnTheLastBeatEndsThePathOneBeatAfterItAtNoteHeight) {
    const TrackLayout laid = layout("`4`, 1:0 1:0 1:0 1:0;");
    const glm::vec3 last = laid.ballJumpToBeatPosList[laid.ballJumpToBeatPosList.size() - 2];
    EXPECT_FLOAT_EQ(laid.ballJumpToBeatPosList.back().x, last.x + track.beatWidthArr[track.beatWidthArr.size() - 1]);
    EXPECT_EQ(laid.ballJumpToBeatPosList.back().y, TrackLayout::nodeHeight);
}

TEST_F(TrackLayoutTest, NoteBlocksStandOnTheLowerEdgeOfTheirLanes) {
    const TrackLayout laid = layout("`4`, 1:0+3:2(down) o 6:3 o;");
    const int strum = 1;
    ASSERT_EQ(laid.nodeRenderpossList[strum].size(), 2u);
    EXPECT_NEAR(laid.nodeRenderpossList[strum][0].z, laid.spaceHeight * 5, 1e-5);
    EXPECT_NEAR(laid.nodeRenderpossList[strum][1].z, laid.spaceHeight * 3, 1e-5);
    EXPECT_NEAR(laid.nodeRenderposzList[strum][0].z, laid.spaceHeight * 3, 1e-5);
    EXPECT_TRUE(laid.nodeRenderposzList[strum + 1].empty());
    EXPECT_NEAR(laid.nodeRenderpossList[strum + 2][0].z, 0, 1e-5);
}

TEST(BallPathTest, ALongJumpIsFlattenedAndALandingThatIsNotAheadIsPassedOver) {
    const float speed = 4, middle = 3;
    const std::vector<glm::vec3> landings = {{0, 0, middle}, {40, 0.6f, 1}, {40, 0.6f, 2}, {38, 0.6f, 2}, {41, 0, 3}};
    const BallPath path = BallPath::of(landings, speed, middle);
    // The first jump rises from height 0 to 0.6; its arc stands at most 2 over that line.
    float highest = 0;
    for (const glm::vec3& point : path.points) {
        ASSERT_FALSE(std::isnan(point.y));
        if (point.x <= 40)
            highest = std::max(highest, point.y - 0.6f * point.x / 40);
    }
    EXPECT_NEAR(highest, 2, 1e-3);
    // The 10 s jump has 2,000 samples, the last on its landing; the two landings that are not ahead are passed
    // over, and the 0.25 s jump goes on from the first landing.
    EXPECT_EQ(path.points.size(), 1u + 2000 + 50);
    EXPECT_THAT(path.points[2000].x, FloatNear(40, 1e-4));
    EXPECT_THAT(path.points[2000].y, FloatNear(0.6f, 1e-4));
}

TEST(BallPathTest, TheBallStepsForwardToTheNearerPointAndASeekTakesThePointAtOrBefore) {
    BallPath path;
    path.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    const std::vector<std::tuple<int, float, int>> steps = {{0, 0.4f, 0}, {0, 0.5f, 1}, {0, 1.6f, 2}, {2, 0.5f, 2},
                                                            {0, 9, 3},    {3, 9, 3},    {4, 9, 4}};
    for (const auto& [from, x, to] : steps)
        EXPECT_EQ(path.step(from, x), to) << from << " " << x;
    const std::vector<std::pair<float, int>> seeks = {{0, 0}, {0.99f, 0}, {1, 1}, {3.9f, 2}, {5, 3}};
    for (const auto& [x, index] : seeks)
        EXPECT_EQ(path.place(x), index) << x;
    EXPECT_EQ(BallPath{}.place(1), -1);
}

TEST(BallPathTest, DrawnSegmentsAreOverlappingWindowsThatSkipTheStart) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < 10; ++i)
        points.emplace_back(i, 0, 0);
    const auto kept = BallPath::calDrawPathArr(points, 4);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2].x, 8);

    const auto segments = BallPath::calDrawPathArrs(points, 3);
    ASSERT_EQ(segments.size(), 4u);
    const auto xs = [](const std::vector<glm::vec3>& segment) {
        std::vector<float> result;
        for (const glm::vec3& point : segment)
            result.push_back(point.x);
        return result;
    };
    EXPECT_THAT(xs(segments[0]), testing::ElementsAre(1, 2));
    EXPECT_THAT(xs(segments[1]), testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(xs(segments[3]), testing::ElementsAre(6, 7, 8, 9));
    EXPECT_EQ(BallPath::segmentIndex(segments, 7), 1);
    EXPECT_EQ(BallPath::segmentIndex(segments, 9), 2);
    EXPECT_EQ(BallPath::segmentIndex(segments, 12), 3);
    EXPECT_EQ(BallPath::segmentIndex(segments, 14), -1);
}

TEST(TrackLayoutRulesTest, TracksThatCannotBePlayedAreRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(TrackLayout::of(TrackRender{}, &error));
    EXPECT_EQ(error, "this track has no beats");
}

TEST(TrackLayoutRulesTest, BackgroundParticlesDriftFasterWithTheTempo) {
    const std::vector<std::pair<int, float>> cases = {{80, 0.2f}, {81, 0.4f}, {121, 0.6f}, {160, 0.6f}, {161, 0.8f}};
    for (const auto& [tempo, speed] : cases)
        EXPECT_FLOAT_EQ(TrackLayout::calBackgroundParticleSpeed(tempo), speed) << tempo;
}

TEST(TrackLayoutCatalogueTest, TheBallLandsOnEveryBeatOfEveryCatalogueScore) {
    int tracks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GAME_SCORES_DIR)) {
        if (entry.path().extension() != ".bgt")
            continue;
        const BgtInfor info = BGTParse::parse(entry.path().string(), BgtConfig(1));
        ASSERT_GT(info.trackNum, 0) << entry.path();
        const MusicScoreRender render = test::gameRender(info);
        for (const TrackRender& track : render.trackRenderArr) {
            const auto laid = TrackLayout::of(track);
            if (!laid)
                continue;
            // The lead-in measure holds rests: beat 0 is never reached, so nothing may be asked of it.
            EXPECT_TRUE(track.beatRenderArr[0].noteRenderArr.empty()) << entry.path();
            expectBallOnBeats(track, *laid, entry.path().filename().string());
            ++tracks;
        }
        BGTParse::bgt_free();
    }
    EXPECT_GT(tracks, 30);
}

} // namespace
} // namespace app
