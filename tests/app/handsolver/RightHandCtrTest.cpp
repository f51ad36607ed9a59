/*
 * Exercises the picking hand at two levels: the static line-and-sphere intersection by itself,
 * then a whole hand on a rig that is driven frame by frame. The fixture builds the rig, SetData
 * hands over a stroke, and the tests either read the fields it sets at once or run frames and
 * measure the rig's nodes and the strings' shaking. The hand tests run at least one frame before
 * their first SetData, because the hand plays a demonstration of its own in that frame. The last
 * test drives a separate timer component that needs no rig.
 */
#include "app/handsolver/RightHandCtr.h"
#include "app/handsolver/OldHandRigs.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/world/IkChain.h"
#include "tests/support/EngineTest.h"

#include <functional>

using namespace engine;

namespace app {
namespace {

using Signal = RightHandCtr::SignalType;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The cross product with a unit direction has the length of the perpendicular offset, so this
// measures to the endless line through a and b, not to the segment between them. The two must
// differ, or there is no direction to normalise.
float distanceToLine(Vec3 point, Vec3 a, Vec3 b) {
    return glm::length(glm::cross(point - a, glm::normalize(b - a)));
}

TEST(CalQ, MeetsTheLineAndTheSphere) {
    const Vec3 centre = rigStand;
    // Each line below passes well inside this radius. The first is at centre + (0, -0.005, 0.015)
    // halfway along, about 0.016 from the centre, so two crossings must exist.
    const float radius = 0.05f;
    // Slanted, then with x held, then with x and y held.
    const std::array<Vec3, 2> lines[] = {
        {centre + Vec3(-0.1f, 0.01f, 0.02f), centre + Vec3(0.1f, -0.02f, 0.01f)},
        {centre + Vec3(0.01f, -0.1f, 0.02f), centre + Vec3(0.01f, 0.1f, -0.01f)},
        {centre + Vec3(0.01f, 0.02f, -0.1f), centre + Vec3(0.01f, 0.02f, 0.1f)},
    };
    for (const auto& [bp, sp] : lines) {
        const std::array<Vec3, 2> q = RightHandCtr::cal_q(centre, radius, bp, sp);
        // Without this, one crossing returned twice would pass the checks below.
        EXPECT_NE(q[0], q[1]);
        for (const Vec3& point : q) {
            EXPECT_NEAR(distanceToLine(point, bp, sp), 0, 1e-4f);
            EXPECT_NEAR(glm::distance(point, centre), radius, 1e-4f);
        }
    }
    // Two equal points give no direction, and the answer is then exactly two zero vectors.
    EXPECT_THAT(RightHandCtr::cal_q(centre, radius, centre, centre), ElementsAre(Vec3(0), Vec3(0)));
}

TEST(CalQ, AMissInAnyCaseGivesTheFallbackPair) {
    const Vec3 centre{0, 0, 0};
    // The lines vary in x, in y alone and in z alone, one for each way of solving. They pass the
    // unit sphere at distances 2, 2 and about 2.83, so none has a crossing.
    const std::array<Vec3, 2> misses[] = {
        {Vec3(-1, 2, 0), Vec3(1, 2, 0)},
        {Vec3(0, -1, 2), Vec3(0, 1, 2)},
        {Vec3(2, 2, -1), Vec3(2, 2, 1)},
    };
    for (const auto& [bp, sp] : misses)
        EXPECT_THAT(RightHandCtr::cal_q(centre, 1, bp, sp), ElementsAreArray(RightHandCtr::cal_qFallback));
}

class RightHandCtrTest : public EngineTest {
protected:
    RightHandCtr& makeHand() {
        Node& scene = Node::create("scene", {}, engine::NodeKind::Plain);
        rig = buildRightHandRig(scene);
        return addRightHand(rig);
    }
    /// Runs frames until `seconds` pass, noting the order in which the strings start.
    std::vector<int> stringsStarted(const RightHandCtr& hand, double seconds) {
        std::vector<int> started;
        // All strings count as still at first, so one that is already ringing when the call begins
        // is reported as started in the first frame. Callers have to let earlier strings die away.
        std::vector<bool> was(6, false);
        for (double t = 0; t < seconds; t += frameSeconds) {
            runFrames(1);
            // Strings that start within the same frame are listed by rising index, so the order is
            // only as fine as one frame.
            for (int string = 0; string < 6; ++string) {
                const bool shaking = hand.guitarBody()->isShaking(string);
                if (shaking && !was[size_t(string)])
                    started.push_back(string);
                was[size_t(string)] = shaking;
            }
        }
        return started;
    }

    RightHandRig rig{};
};

TEST_F(RightHandCtrTest, TheFirstFramePlaysTheDemonstrationAndRestsTheHand) {
    RightHandCtr& hand = makeHand();
    runFrames(1);
    EXPECT_TRUE(hand.initOk);
    EXPECT_EQ(hand._currentType, Signal::e0_Single);
    // The slot is the finger and the value its string, with -1 for a finger that has none: here
    // finger 1 takes string 2.
    EXPECT_THAT(hand.needShowStrIndexArr, ElementsAre(-1, 2, -1, -1, -1));
    // Rest shows as two coincidences: the controller lies on the wrist, and tips 1 and 2 share one
    // point.
    runSeconds(0.12);
    EXPECT_LT(glm::distance(rig.controller->worldPosition(), rig.wrist->worldPosition()), 1e-4f);
    EXPECT_LT(glm::distance(rig.tips[1]->worldPosition(), rig.tips[2]->worldPosition()), 1e-4f);
}

TEST_F(RightHandCtrTest, EachSignalPicksItsStrikingFingerAndDirection) {
    struct Case {
        Signal type;
        std::vector<int> strings;
        // The direction is +1 towards lower string numbers and -1 towards higher ones, so {5, 2}
        // gives +1 and {2, 5} gives -1. For two equal strings the type decides: the arpeggio gives
        // -1, the others listed here +1.
        int finger, direction;
        // The striking finger's slot mostly holds the stroke's second string, as {5, 2} shows 2,
        // but the cut over {1, 4} shows its first, 1.
        std::vector<int> shown;
    };
    const Case cases[] = {
        {Signal::e1_Arp, {5, 2}, 0, +1, {2, -1, -1, -1, -1}},
        {Signal::e1_Arp, {2, 5}, 1, -1, {-1, 5, -1, -1, -1}},
        {Signal::e1_Arp, {3, 3}, 1, -1, {-1, 3, -1, -1, -1}},
        {Signal::e2_Sweep, {0, 1}, 1, -1, {-1, 1, -1, -1, -1}},
        {Signal::e2_Sweep, {4, 1}, 1, +1, {-1, 1, -1, -1, -1}},
        {Signal::e4_Cutting, {1, 4}, 0, -1, {1, -1, -1, -1, -1}},
        {Signal::e4_Cutting, {3, 3}, 1, +1, {-1, 3, -1, -1, -1}},
        {Signal::e5_Muting, {3, 3}, 1, +1, {-1, 3, -1, -1, -1}},
        {Signal::e6_BeatTone, {3, 3}, 1, +1, {-1, 3, -1, -1, -1}},
    };
    RightHandCtr& hand = makeHand();
    runFrames(1);
    // One hand takes all the cases with no frame in between, so each SetData must fully replace
    // what the one before it left in these fields.
    for (const Case& c : cases) {
        hand.SetData({}, c.strings, c.type, 0.2f);
        EXPECT_EQ(hand.sweepFingerIndex, c.finger) << int(c.type);
        EXPECT_EQ(hand.sweepDir, c.direction) << int(c.type);
        EXPECT_EQ(hand.needShowStrIndexArr, c.shown) << int(c.type);
    }
    // For a sweep, {0, 0} means all six strings, not string 0 alone.
    hand.SetData({}, {0, 0}, Signal::e2_Sweep, 0.2f);
    EXPECT_EQ(hand.sweepStart, 0);
    EXPECT_EQ(hand.sweepEnd, 5);
}

TEST_F(RightHandCtrTest, AThumbPluckAimsAtItsStringsFirstPluckPoint) {
    RightHandCtr& hand = makeHand();
    runFrames(1);
    hand.SetData({0, -1, -1, -1, -1}, {}, Signal::e0_Single, 0.3f);
    const Ref<PointCtr> points = Scenes::findComponent<PointCtr>();
    const Ref<Node> pluck = points->GetPizzicatoPoint(0)[0];
    const Vec3 forward = glm::normalize(points->node().forward());
    ASSERT_TRUE(hand.targetTipPos);
    // The target is not the pluck point itself: it lies 0.0105 back along the point's own up axis
    // and 0.01 out along the forward axis of the PointCtr node.
    EXPECT_LT(glm::distance(*hand.targetTipPos, pluck->worldPosition() - 0.0105f * pluck->up() + 0.01f * forward),
              1e-4f);
}

TEST_F(RightHandCtrTest, APluckWithNoFingerLeavesTheHandWhereItIs) {
    RightHandCtr& hand = makeHand();
    runSeconds(0.2);
    // The demonstration's movement must be over by now, since any rest of it would show up as
    // drift in the comparison below.
    const Vec3 at = rig.controller->worldPosition();
    hand.SetData({-1, -1, -1, -1, -1}, {}, Signal::e0_Single, 0.3f);
    // With no finger plucking there is no tip to aim, so the target is empty rather than a
    // position at the origin.
    EXPECT_FALSE(hand.targetTipPos);
    runSeconds(0.4);
    EXPECT_LT(glm::distance(rig.controller->worldPosition(), at), 1e-4f);
    EXPECT_TRUE(base::isFinite(rig.controller->worldPosition()));
}

TEST_F(RightHandCtrTest, ASweepStartsTheStringsInOrderAndANullSweepNone) {
    RightHandCtr& hand = makeHand();
    runSeconds(1.2); // past the demonstration's string
    hand.SetData({}, {0, 0}, Signal::e2_Sweep, 0.6f);
    EXPECT_THAT(stringsStarted(hand, 0.7), ElementsAre(0, 1, 2, 3, 4, 5));
    // The swept strings must fall still first, or stringsStarted would count them as started by
    // the null sweep.
    runSeconds(1.2);
    hand.SetData({}, {0, 0}, Signal::e3_NullSweep, 0.6f);
    EXPECT_THAT(stringsStarted(hand, 0.7), ElementsAre());
}

TEST_F(RightHandCtrTest, ACutStopsEveryStringAtItsEnd) {
    RightHandCtr& hand = makeHand();
    runSeconds(0.2);
    hand.SetData({}, {0, 5}, Signal::e4_Cutting, 0.6f);
    runSeconds(0.5);
    // At 0.5 s the 0.6 s stroke is still under way. This shows that the cut does strike, so the
    // silence at 0.7 s is its doing and not a stroke that never sounded.
    EXPECT_TRUE(hand.guitarBody()->isShaking(0));
    runSeconds(0.2);
    for (int string = 0; string < 6; ++string)
        EXPECT_FALSE(hand.guitarBody()->isShaking(string)) << string;
}

// The hand's fingers reach their tips all through the strokes, the tips rest just above the strings, a pluck brings the
// plucking tips down onto them, and a sweep carries the striking tip across all of them.
TEST_F(RightHandCtrTest, TheFingersReachTheirTipsOverTheStrings) {
    RightHandCtr& hand = makeHand();
    // The strings at rest, before a stroke sets any of them vibrating.
    const Ref<GuitaBodyCtr> body = Scenes::findComponent<GuitaBodyCtr>();
    const Vec3 forward = body->node().forward(), up = body->node().up();
    // The extremes start far outside the scene so that the first string replaces both. Bass
    // becomes the largest coordinate along up and treble the smallest, while plane averages the
    // six heights along forward.
    float plane = 0, bass = -1e9f, treble = 1e9f;
    for (const Ref<Node>& string : body->qinxian) {
        plane += glm::dot(string->worldPosition(), forward) / 6;
        bass = std::max(bass, glm::dot(string->worldPosition(), up));
        treble = std::min(treble, glm::dot(string->worldPosition(), up));
    }
    // The skin of each finger ends at the last bone of the chain that reaches for its tip.
    std::array<Ref<Node>, 5> skinEnds;
    // A chain belongs to a finger when its target is that finger's tip. All five slots must be
    // filled, because play reads each of them in every frame.
    for (const Ref<engine::IkChain>& chain : rig.root->componentsInChildren<engine::IkChain>())
        for (size_t finger = 0; finger < 5; ++finger)
            if (chain->target.get() == rig.tips[finger])
                skinEnds[finger] = chain->bones.back();
    auto height = [&](int finger) { return glm::dot(rig.tips[size_t(finger)]->worldPosition(), forward) - plane; };
    auto across = [&](int finger) { return glm::dot(rig.tips[size_t(finger)]->worldPosition(), up); };
    // Runs frames for `seconds`, each finger's skin ending at its tip in every one.
    auto play = [&](double seconds, const std::function<void()>& eachFrame) {
        for (double t = 0; t < seconds; t += frameSeconds) {
            runFrames(1);
            // A failed ASSERT here leaves only this lambda, so the rest of that play call is
            // skipped but the test goes on.
            for (int finger = 0; finger < 5; ++finger)
                ASSERT_LT(
                    glm::distance(skinEnds[size_t(finger)]->worldPosition(), rig.tips[size_t(finger)]->worldPosition()),
                    0.005f)
                    << "finger " << finger << " at " << t;
            eachFrame();
        }
    };
    play(0.5, [] {});
    for (int finger = 0; finger < 5; ++finger) {
        EXPECT_GT(height(finger), 0) << finger;
        EXPECT_LT(height(finger), 0.03f) << finger;
        EXPECT_GT(across(finger), treble - 0.02f) << finger;
        EXPECT_LT(across(finger), bass + 0.02f) << finger;
    }
    std::array<float, 5> lowest{};
    // The zeros from the initialiser would already lie under the 0.01 limit and let a hand that
    // never came down pass. Starting at 1 makes a real low height necessary.
    lowest.fill(1);
    hand.SetData({-1, 2, 3, -1, -1}, {}, Signal::e0_Single, 0.6f);
    play(0.7, [&] {
        for (int finger = 0; finger < 5; ++finger)
            lowest[size_t(finger)] = std::min(lowest[size_t(finger)], height(finger));
    });
    EXPECT_LT(lowest[1], 0.01f);
    EXPECT_LT(lowest[2], 0.01f);
    // Zero is below the lower limit checked later, so a sweep with no frame that counts as
    // crossing fails instead of passing unmeasured.
    float from = 1e9f, to = -1e9f, overStrings = 0;
    hand.SetData({}, {0, 0}, Signal::e2_Sweep, 0.6f);
    play(0.7, [&] {
        from = std::min(from, across(1));
        to = std::max(to, across(1));
        // Once the stroke has wound up past the treble string, the striking tip brushes the strings as it crosses.
        if (from < treble - 0.02f && across(1) > treble && across(1) < bass)
            overStrings = std::max(overStrings, height(1));
    });
    EXPECT_LT(from, treble);
    EXPECT_GT(to, bass);
    EXPECT_GT(overStrings, 0.003f);
    EXPECT_LT(overStrings, 0.016f);
    // An arpeggio's tips may pass between the strings, but not into the top of the body, 11 mm under them.
    float deepest = 1;
    hand.SetData({}, {5, 2}, Signal::e1_Arp, 0.6f);
    play(0.7, [&] {
        for (int finger = 0; finger < 5; ++finger)
            deepest = std::min(deepest, height(finger));
    });
    // The strings' plane is height 0, so the tips may sink 6.5 mm below it, which leaves 4.5 mm
    // above the body.
    EXPECT_GT(deepest, -0.0065f);
}

TEST_F(RightHandCtrTest, TheBeatToneSwingsAndComesBackAfterItsTime) {
    RightHandCtr& hand = makeHand();
    runSeconds(0.2);
    hand.SetData({}, {3, 3}, Signal::e6_BeatTone, 0.4f);
    const Quat target = hand.targetArtificeRot;
    runSeconds(0.2);
    // Halfway through the 0.4 s the controller must be clearly away from its target, otherwise a
    // hand that never swung would pass the last check.
    EXPECT_GT(base::angleBetween(rig.controller->localRotation(), target), 10.f);
    // A task-stopping signal does not end the swing.
    hand.StartMoveSweep(0, false);
    // This brings the time since the signal to 0.45 s, just past the 0.4 s of the swing.
    runSeconds(0.25);
    EXPECT_LT(base::angleBetween(rig.controller->localRotation(), target), 0.01f);
}

} // namespace
} // namespace app

namespace app {
namespace {

class RightHandTestUtilTest : public EngineTest {};

TEST_F(RightHandTestUtilTest, FiresOnce2Point2SecondsAfterItsTimeAndNeverUnarmed) {
    Node& holder = Node::create("util", {}, engine::NodeKind::Plain);
    RightHandGestureFix_TestUtil& armed = holder.addComponent<RightHandGestureFix_TestUtil>();
    RightHandGestureFix_TestUtil& unarmed = holder.addComponent<RightHandGestureFix_TestUtil>();
    // The firing is due 0.5 + 2.2 = 2.7 s from now, so the checks at 2.5 s and 2.8 s close in on
    // it from both sides.
    armed.lastSignalTime = float(Time::now()) + 0.5f;
    unarmed.lastSignalTime = 0;
    runSeconds(2.5);
    EXPECT_GT(armed.lastSignalTime, 0);
    runSeconds(0.3);
    // Firing sets the time to -1, while a time of 0 counts as unarmed and stays as it is.
    EXPECT_EQ(armed.lastSignalTime, -1);
    EXPECT_EQ(unarmed.lastSignalTime, 0);
}

} // namespace
} // namespace app
