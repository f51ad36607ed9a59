/*
 * Runs the path animations frame by frame and checks where the moved node ends up. One component
 * flies a bird in a loop over arcs built from markers; the other classes steer a node along a
 * shared list of points and report the end through a callback. Loops that wait for that callback
 * stop after 600 frames, so an animation that never ends fails the test instead of hanging it.
 */
#include "app/toolkit/motion/CPathAnimation.h"
#include "tests/app/toolkit/PlainNode.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app::ToolkitUtils {
namespace {

using namespace testing;

class MotionTest : public EngineTest {
protected:
    // The path classes take their points through a shared pointer, which this builds from a plain
    // list.
    static Points points(std::vector<Vec3> list) { return std::make_shared<std::vector<Vec3>>(std::move(list)); }
};

TEST_F(MotionTest, TheBirdLoopsOverTwentyPointsOfArcs) {
    Node& host = plain("path");
    CPathAnimation& path = host.addComponent<CPathAnimation>();
    path.o_飞行的小鸟 = plain("bird");
    path.o_目标点数组 = {plain("a", {0, 0, 0}), plain("b", {4, 0, 0}), plain("c", {2, 0, 2})};
    // Three markers give two arcs of ten points each. The third marker is the centre of the first
    // arc, and its distance to either of the others is √(2² + 2²) = √8.
    const std::vector<Vec3> arcs = CPathAnimation::S_生成路径点(path.o_目标点数组);
    ASSERT_THAT(arcs, SizeIs(20));
    // The first arc turns round the third marker, from the first towards the second.
    for (int k = 0; k < 10; ++k)
        EXPECT_NEAR(glm::distance(arcs[size_t(k)], Vec3(2, 0, 2)), std::sqrt(8.0f), 1e-4f) << k;
    EXPECT_LT(glm::distance(arcs[9], Vec3(4, 0, 0)), 0.1f);

    // Set above the limit on purpose: after one frame the component has brought the speed down to
    // 10.
    path.o_飞行速度 = 50;
    runFrames();
    EXPECT_EQ(path.o_飞行速度, 10);
    // One frame a leg at this speed: the bird comes round to the first point after the last.
    std::vector<Vec3> seen;
    for (int frame = 0; frame < 40; ++frame) {
        seen.push_back(path.o_飞行的小鸟->worldPosition());
        runFrames();
    }
    // The flight repeats after 19 frames, so positions 0 and 19 match, and so do 5 and 24.
    // Checking a second pair shows that the whole round repeats, not just its start.
    EXPECT_LT(glm::distance(seen[0], seen[19]), 1e-3f);
    EXPECT_LT(glm::distance(seen[5], seen[24]), 1e-3f);
}

TEST_F(MotionTest, ABirdWithoutPathOrSpeedStaysPut) {
    // Each pair lacks one thing: two markers are too few for a path even at speed 1, and three
    // markers at speed 0 give a path with no movement. The bird waits at (9, 9, 9), away from the
    // markers, so any step would show.
    for (const auto& [markers, speed] : {std::pair{2, 1.0f}, {3, 0.0f}}) {
        CPathAnimation& path = plain("path").addComponent<CPathAnimation>();
        Node& bird = plain("bird", {9, 9, 9});
        path.o_飞行的小鸟 = bird;
        for (int i = 0; i < markers; ++i)
            path.o_目标点数组.push_back(plain("m", {float(i), 0, float(i * i)}));
        path.o_飞行速度 = speed;
        runFrames(3);
        EXPECT_EQ(bird.worldPosition(), Vec3(9, 9, 9));
    }
}

TEST_F(MotionTest, TheSteeredPathSlowsInTurnsAndReportsItsEnd) {
    Node& root = plain("root");
    auto path = CExtend_路径动画3::S_PathAnimction(root, points({{0, 0, 0}, {0, 0, 5}, {5, 0, 5}}), 4, 0.5f);
    int ends = 0;
    path->d_AnimEndEvent = [&] { ++ends; };
    for (int frame = 0; frame < 600 && ends == 0; ++frame) {
        runFrames();
    }
    EXPECT_EQ(ends, 1);
    // This path ends near its last point, not exactly on it, hence the wide tolerance.
    EXPECT_LT(glm::distance(root.worldPosition(), Vec3(5, 0, 5)), 0.5f);
    // A scale of 0.3 is raised to 0.5, while a full scale of 1 passes unchanged.
    EXPECT_EQ(CPathAnimction::S_ModifySpeedScale(0.3f, 4), 0.5f);
    EXPECT_EQ(CPathAnimction::S_ModifySpeedScale(1, 4), 1);
}

TEST_F(MotionTest, OnlyTheLatestRunMovesAndAStopEndsIt) {
    Node& root = plain("root");
    const auto path = std::make_shared<CPathAnimction>(root, CHost::host());
    int ends = 0;
    path->d_AnimEndEvent = [&] { ++ends; };
    path->S_Play(points({{0, 0, 10}}), 2, 0.5f);
    // The second call replaces the first run. Were both alive, the node would drift along z as
    // well as x, which the check on z rules out.
    path->S_Play(points({{10, 0, 0}}), 2, 0.5f);
    runFrames(30);
    EXPECT_GT(root.worldPosition().x, 0.5f);
    EXPECT_NEAR(root.worldPosition().z, 0, 1e-3f);
    path->S_Stop();
    const Vec3 stopped = root.worldPosition();
    runFrames(30);
    EXPECT_EQ(root.worldPosition(), stopped);
    // Neither the replaced run nor the stopped one counts as reaching the end, so the callback
    // stays silent for both.
    EXPECT_EQ(ends, 0);

    // An animation that is not owned by a shared pointer leaves the node where it is, even after
    // S_Play and several frames.
    CPathAnimction onStack(root, CHost::host());
    onStack.S_Play(points({{0, 0, 10}}), 2, 0.5f);
    runFrames(3);
    EXPECT_EQ(root.worldPosition(), stopped);
}

TEST_F(MotionTest, TheSecondPathLandsOnEachPointAndAdjustsTheGivenSpeeds) {
    Node& root = plain("root");
    auto path = std::make_shared<CPathAnimction2>();
    path->S_Init(root);
    CPathAnimction2* ended = nullptr;
    path->onEndEvent = [&](CPathAnimction2& which) { ended = &which; };
    // The list is shared with the animation, which writes its adjusted speeds back into it; that
    // is how the test can read the change afterwards.
    const auto speeds = std::make_shared<std::vector<float>>(std::vector{3.0f, 100.0f, 3.0f});
    const auto lerps = std::make_shared<std::vector<float>>(3, 0.5f);
    path->Play({}, points({{0, 0, 2}, {0, 0, 3}, {2, 0, 3}}), speeds, lerps);
    for (int frame = 0; frame < 600 && !ended; ++frame)
        runFrames();
    EXPECT_EQ(ended, path.get());
    // Exact equality is meant: unlike the steered path, this one puts the node on its last point.
    EXPECT_EQ(root.worldPosition(), Vec3(2, 0, 3));
    // The near second point could not be reached at its speed in ten frames, so that speed was lowered.
    EXPECT_LT((*speeds)[1], 100);

    path->Play({}, nullptr, 1, 0.5f);
    path->Play({}, points({{0, 0, 0}}), speeds, lerps);
    EXPECT_EQ(path->o_PathId, 1);
}

} // namespace
} // namespace app::ToolkitUtils
