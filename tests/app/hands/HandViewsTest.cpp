/*
 * Runs loaded hands through whole engine frames and checks what a player would see: strings
 * shaking after a stroke, the wrist reaching its keyframe, and the camera taking its presets,
 * following the hand and orbiting. The fixture's tests first call load(), then send a stroke,
 * chord or preset, and let frames run before they read positions, because the moves take time. The
 * string-shake test needs no engine, as it calls a static function of time.
 */
#include "app/hands/CameraPointSet.h"
#include "app/hands/GuitaBodyCtr.h"
#include "app/hands/HandCtr.h"
#include "app/hands/RightHandGestureFix.h"
#include "engine/graphics/Camera.h"
#include "engine/render/Screen.h"
#include "tests/app/hands/Chords.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

class HandViewsTest : public EngineTest {
protected:
    // HandCtr::Load hands its result to a callback instead of returning it, so two frames run
    // before the pointer is read. The callback writes to a local of this call, so it has to come
    // within those frames.
    HandCtr& load(HandCtr::InsType type = HandCtr::InsType::Guita) {
        HandCtr* loaded = nullptr;
        HandCtr::Load(type, owner().bind([&](HandCtr& hands) { loaded = &hands; }));
        runFrames(2);
        EXPECT_TRUE(loaded);
        return *loaded;
    }
    // Made at first use and then kept, so that the callback's owner lives as long as the fixture
    // holds it.
    Node& owner() {
        if (!_owner)
            _owner = Node::create("owner");
        return *_owner;
    }

    // Each frame, how far each string is from its rest.
    std::vector<std::vector<float>> strokeOffsets(HandCtr& hands, std::vector<int> strings, int signal, int frames) {
        const RightHandGestureFix& right = *hands.rightHandMgr;
        // The stroke is sent before the first frame runs, so row 0 already shows the strings one
        // frame into it.
        hands.SetRightHandData({}, strings, signal, 1);
        std::vector<std::vector<float>> offsets;
        for (int frame = 0; frame < frames; ++frame) {
            runFrames();
            auto& row = offsets.emplace_back();
            // A distance has no sign, so a swing to either side counts as positive, and 0 means
            // exactly at rest.
            for (int string = 0; string < std::ssize(right.stringObjArr); ++string)
                row.push_back(glm::distance(right.stringObjArr[string]->worldPosition(), right.stringRests()[string]));
        }
        return offsets;
    }

private:
    Ref<Node> _owner;
};

TEST_F(HandViewsTest, ADownStrumSetsEveryStringShakingAndEachComesBackAfterItsSixCycles) {
    HandCtr& hands = load();
    const auto offsets = strokeOffsets(hands, {5, 0}, 2, 90);
    // The strum names just strings 5 and 0, yet the four between them must shake too.
    for (int string = 0; string < 6; ++string) {
        int first = -1, last = -1;
        for (int frame = 0; frame < std::ssize(offsets); ++frame)
            if (offsets[frame][string] > 1e-6f) {
                first = first < 0 ? frame : first;
                last = frame;
            }
        // A string that never moved leaves both at -1, a span of 0 that the next check would
        // accept, so this one comes first.
        ASSERT_GE(first, 0) << string;
        EXPECT_LE(last - first, 30) << string; // the cycles take 0.47 s
        EXPECT_FLOAT_EQ(offsets.back()[string], 0) << string;
    }
}

// The first cycle lasts 0.16 s, with its peaks a quarter in, at 0.04, and three quarters in, at
// 0.12. The second peaks 0.028 s after its start, so it lasts 0.112 s, 0.7 of the first, and still
// reaches 0.002. Six cycles shrinking by that factor add up to about 0.4706 s, so at 0.48 the
// string is at rest.
TEST(StringShake, SixCyclesEachShorterOutToBothSides) {
    EXPECT_FLOAT_EQ(RightHandGestureFix::shakeOffset(0), 0);
    EXPECT_FLOAT_EQ(RightHandGestureFix::shakeOffset(0.04f), 0.002f);
    EXPECT_FLOAT_EQ(RightHandGestureFix::shakeOffset(0.12f), -0.002f);
    EXPECT_NEAR(RightHandGestureFix::shakeOffset(0.16f + 0.028f), 0.002f, 1e-6f);
    EXPECT_FLOAT_EQ(RightHandGestureFix::shakeOffset(0.48f), 0);
}

TEST_F(HandViewsTest, AnEmptyStrumMovesNoString) {
    HandCtr& hands = load();
    // The stroke differs from the down strum's in its signal alone, 3 instead of 2, so the signal
    // must be what keeps the strings still.
    for (const auto& row : strokeOffsets(hands, {5, 0}, 3, 60))
        for (float offset : row)
            EXPECT_FLOAT_EQ(offset, 0);
}

TEST_F(HandViewsTest, AStrokeMovesTheWristToItsKeyframes) {
    HandCtr& hands = load();
    const RightHandGestureFix& right = *hands.rightHandMgr;
    hands.SetRightHandData({}, {5, 0}, 2, 1);
    runSeconds(1.5);
    // The indexes are the signal, the keyframe and the joint: keyframe 1 ends the downward sweep,
    // and joint 0 is the wrist.
    const Vec3 play = right.gestures.gestureDataArr[2][1][0].posi;
    // The keyframe is an offset from the wrist's parent along the world's axes, so the parent's
    // world position is subtracted.
    EXPECT_LT(glm::distance(right.wristCtr->worldPosition() - right.wristCtr->parent()->worldPosition(), play), 1e-4f);
}

TEST_F(HandViewsTest, TheBackViewHidesTheBodyOnceAndForAll) {
    HandCtr& hands = load();
    CameraPointSet& presets = *hands.cameraCtr;
    const auto bodyShown = [&] { return presets.guitaBodyCtr->qinshen[0]->activeSelf(); };
    ASSERT_TRUE(bodyShown());
    presets.ChangeCameraPoint(4);
    // No frame has run since the call, so the body must vanish at once and not when the camera
    // arrives.
    EXPECT_FALSE(bodyShown());
    // Leaving the back view must not leave the body to be shown again on the second visit.
    presets.ChangeCameraPoint(2);
    presets.ChangeCameraPoint(4);
    runSeconds(1.2);
    EXPECT_FALSE(bodyShown());
    EXPECT_LT(glm::distance(presets.cameraTrans->worldPosition(), presets.back->worldPosition()), 1e-4f);
}

// A still view costs nothing only while the camera stands exactly still: one that creeps by a rounding, far from the
// origin, has the whole view drawn again every frame.
TEST_F(HandViewsTest, TheFollowingCameraStandsStillOnceTheHandHasSettledAndWhenTheSameChordComesAgain) {
    HandCtr& hands = load();
    const Node& camera = *hands.cameraCtr->cameraTrans;
    const ChordInfor g = chordOf({3, 3, 0, 0, 2, 3}, {3, 2, -1, -1, 1, 4}, 2);
    hands.SetFinger(g, 0.1f);
    runSeconds(1.5);
    // Kept in doubles and compared exactly, so that a drift too small to show in a float still
    // fails.
    const DMat4 settled = camera.preciseWorldMatrix();
    for (int frame = 0; frame < 30; ++frame) {
        runFrames();
        ASSERT_EQ(camera.preciseWorldMatrix(), settled) << "settled, frame " << frame;
    }
    // The wrist and the camera go again to where they are, which moves neither.
    hands.SetFinger(g, 0.1f);
    // Checked at each frame, since a camera that left and came back would end on the same matrix.
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        ASSERT_EQ(camera.preciseWorldMatrix(), settled) << "placed again, frame " << frame;
    }
}

TEST_F(HandViewsTest, EachPresetTakesTheCameraToItsViewpoint) {
    HandCtr& hands = load();
    CameraPointSet& presets = *hands.cameraCtr;
    // The orbit, 1, and the back view, 4, have tests of their own. Each move here starts from the
    // viewpoint before it.
    const std::vector<std::pair<int, Ref<Node>>> views{
        {0, presets.top}, {2, presets.front}, {5, presets.distance}, {6, presets.right}, {3, presets.topFollow}};
    for (const auto& [preset, viewpoint] : views) {
        presets.ChangeCameraPoint(preset);
        runSeconds(1.1);
        EXPECT_LT(glm::distance(presets.cameraTrans->worldPosition(), viewpoint->worldPosition()), 1e-3f) << preset;
        EXPECT_LT(base::angleBetween(presets.cameraTrans->worldRotation(), viewpoint->worldRotation()), 0.5f) << preset;
    }
}

TEST_F(HandViewsTest, TheStartViewAndTheOrbitKeepTheHandInSight) {
    HandCtr& hands = load();
    CameraPointSet& presets = *hands.cameraCtr;
    hands.SetFinger(chordOf({3, 3, 0, 0, 2, 3}, {3, 2, -1, -1, 1, 4}, 2), 0.1f);
    const engine::Camera& view = *presets.cameraTrans->component<engine::Camera>();
    for (const int preset : {3, 1}) {
        presets.ChangeCameraPoint(preset);
        runSeconds(1.5);
        // A point behind the camera can also project into the middle band of the screen, so the
        // depth in z is checked along with the height.
        const Vec3 seen = view.worldToScreenPoint(presets.finger0TipTrans->worldPosition());
        EXPECT_GT(seen.z, 0) << preset;
        EXPECT_GT(seen.y / Screen::size().y, 0.2f) << preset;
        EXPECT_LT(seen.y / Screen::size().y, 0.8f) << preset;
    }
}

TEST_F(HandViewsTest, TheOrbitTurnsOnlyForDragsThatStartOutsideTheLowerLeft) {
    HandCtr& hands = load();
    CameraPointSet& presets = *hands.cameraCtr;
    presets.ChangeCameraPoint(1);
    runSeconds(1);
    const Vec2 screen = Screen::size();
    // Serves both drags, since the first must leave the camera within half a degree of it. The
    // drags are equally long, so just their starting points differ.
    const Quat before = presets.cameraTrans->worldRotation();
    drag(screen * Vec2(0.2f, 0.2f), {200, 0});
    EXPECT_LT(base::angleBetween(presets.cameraTrans->worldRotation(), before), 0.5f);
    drag(screen * Vec2(0.7f, 0.7f), {200, 0});
    EXPECT_GT(base::angleBetween(presets.cameraTrans->worldRotation(), before), 5.0f);
}

} // namespace
} // namespace app
