/*
 * Checks tweens of position and rotation, their easing curves, punches and shakes by running
 * frames of a fixed length and looking at the node in between and at the end. With 60 frames a
 * second, 15 frames are a quarter of a second, from which the expected progress follows.
 * runFrames() advances the tweens itself, between the update and the late update of the frame.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class TweenTest : public testing::Test {
protected:
    void TearDown() override { Frame::shutDown(); }

    // The division uses 60.0, as whole numbers would give a step of 0.
    static void runFrames(int count, double seconds = 1 / 60.0) {
        while (count-- > 0) {
            Frame::begin(seconds);
            Frame::update();
            updateTweens();
            Frame::lateUpdate();
            Frame::end();
        }
    }

    static Node& plain(std::string name, const Ref<Node>& parent = {}) {
        return Node::create(std::move(name), parent, NodeKind::Plain);
    }
};

TEST_F(TweenTest, MovesInTheWorldAndTurnsTheShortWay) {
    Node& parent = plain("parent");
    // A parent that is far away and turned makes the world target differ from the local one, so a
    // mix-up of the two shows.
    parent.setLocalPosition({0, -1000, 0});
    parent.setLocalEulerAngles({0, 90, 0});
    Node& node = plain("node", parent);
    tween(node).worldPosition({1, -999, 2}, 0.5f);
    tween(node).worldRotation(fromEulerAngles({0, 0, 40}), 0.5f);
    // After 0.25 of 0.5 seconds the node must still be on its way; the 20 further frames take it
    // past the end.
    runFrames(15);
    EXPECT_GT(glm::distance(node.worldPosition(), Vec3(1, -999, 2)), 0.01f);
    runFrames(20);
    EXPECT_LT(glm::distance(node.worldPosition(), Vec3(1, -999, 2)), 1e-4f);
    EXPECT_LT(angleBetween(node.worldRotation(), fromEulerAngles({0, 0, 40})), 1e-3f);

    // From 350 to 10 degrees about y goes through 0, not round by 180.
    node.setLocalEulerAngles({0, 350, 0});
    float largest = 0;
    tween(node).localRotation(fromEulerAngles({0, 10, 0}), 0.5f).ease(Ease::Linear).onUpdate([&] {
        largest = std::max(largest, angleBetween(node.localRotation(), fromEulerAngles({0, 0, 0})));
    });
    runFrames(15);
    // Halfway through a linear turn of 20 degrees, from 350, the node stands at 0, the identity
    // rotation.
    EXPECT_LT(angleBetween(node.localRotation(), Quat(1, 0, 0, 0)), 0.5f);
    runFrames(20);
    EXPECT_LT(angleBetween(node.localRotation(), fromEulerAngles({0, 10, 0})), 1e-3f);
    // On the short way the angle from 0 is at most 10 degrees; the long way would pass 180.
    EXPECT_LE(largest, 10.01f);
}

TEST_F(TweenTest, TakesTheDefaultEaseAndOutCirc) {
    EXPECT_EQ(defaultEase, Ease::OutQuad);
    Node& plainMove = plain("plain");
    Node& namedMove = plain("named");
    tween(plainMove).localPosition({1, 0, 0}, 1);
    // Naming the default ease must change nothing, so the two nodes are compared for exact
    // equality.
    tween(namedMove).localPosition({1, 0, 0}, 1).ease(defaultEase);
    runFrames(15);
    EXPECT_EQ(plainMove.localPosition(), namedMove.localPosition());
    EXPECT_NEAR(plainMove.localPosition().x, eased(Ease::OutQuad, 0.25f), 1e-4f);

    // The curve is a quarter circle: at t = 0.5 it gives the root of 1 - 0.25, about 0.866.
    for (const float t : {0.0f, 0.25f, 0.5f, 1.0f})
        EXPECT_NEAR(eased(Ease::OutCirc, t), std::sqrt(1 - (1 - t) * (1 - t)), 1e-6f) << t;
    EXPECT_GT(eased(Ease::OutCirc, 0.1f), eased(Ease::OutQuad, 0.1f));
}

TEST(EaseTest, InOutBackOvershootsByATenthAtBothEndsAndIsSymmetric) {
    EXPECT_NEAR(eased(Ease::InOutBack, 0), 0, 1e-6f);
    EXPECT_NEAR(eased(Ease::InOutBack, 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(eased(Ease::InOutBack, 1), 1, 1e-6f);
    float lowest = 0;
    for (float t = 0; t <= 1; t += 0.001f) {
        lowest = std::min(lowest, eased(Ease::InOutBack, t));
        // By this symmetry a dip to -0.1 near the start means a rise to 1.1 near the end, so
        // checking the lowest value covers both.
        EXPECT_NEAR(eased(Ease::InOutBack, t), 1 - eased(Ease::InOutBack, 1 - t), 1e-5f) << t;
    }
    EXPECT_NEAR(lowest, -0.1f, 0.01f);
}

TEST_F(TweenTest, FinishesTheShortestDurationsInOneFrame) {
    Node& node = plain("tip");
    int completed = 0;
    // Both durations are shorter than a frame of about 0.0167 seconds. The duration also serves as
    // the target height, so the second tween has a new place to reach.
    for (const float duration : {0.002f, 0.001f}) {
        tween(node).worldPosition({0, duration, 0}, duration).onComplete([&] { ++completed; });
        runFrames(1);
        EXPECT_EQ(node.worldPosition(), Vec3(0, duration, 0));
    }
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, PunchesAndComesBack) {
    Node& node = plain("ball");
    node.setLocalPosition({1, 2, 3});
    float furthest = 0, behind = 0;
    tween(node).punchPosition({0, 0.5f, 0}, 0.3f).onUpdate([&] {
        furthest = std::max(furthest, node.localPosition().y - 2);
        behind = std::min(behind, node.localPosition().y - 2);
    });
    // A shake at the same time adds to it, and both end where they began.
    tween(node).shake(0.25f, {0.1f, 0.1f});
    runFrames(30);
    EXPECT_LT(glm::distance(node.localPosition(), Vec3(1, 2, 3)), 1e-5f);
    EXPECT_GT(furthest, 0.4f);
    // The punch of 0.5 and the shake of 0.1 may add up to 0.6, with a little left over for
    // rounding.
    EXPECT_LT(furthest, 0.61f);
    EXPECT_LT(behind, -0.2f);
}

} // namespace
} // namespace engine
