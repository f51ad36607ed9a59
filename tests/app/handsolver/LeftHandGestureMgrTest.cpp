/*
 * Plays chords on the complete left hand and watches the scene over time: the arm moves first, the
 * fingers follow, and a technique such as the paddle or the pizzicato starts after a wait. Checks
 * come in pairs around the moment something should happen, one just before and one after it, so
 * the durations in the tests are tied to those of the hand. Tests that build several hands destroy
 * each scene before the next, because nodes are looked up by path. The last two fixtures build
 * their hands themselves, as they need other preparations.
 */
#include "app/handsolver/LeftHandGestureMgr.h"
#include "app/hands/StringColor.h"
#include "app/handsolver/OldHandRigs.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

using namespace engine;

namespace app {
namespace {

using Table = LeftHandGestureMgr::SharedTable;

class LeftHandGestureMgrTest : public EngineTest {
protected:
    // The instrument and the string count are set while the holder is inactive, so that the hand
    // becomes active with both in place. The guitar body is remembered for the check of the lit
    // strings.
    LeftHandGestureMgr& makeHand(GuitaType type = GuitaType::Guita) {
        Node& scene = Node::create("scene", {}, engine::NodeKind::Plain);
        Node& rig = buildLeftHandRig(scene, type);
        rig.setActive(true);
        Node& holder = Node::create("LeftHand", scene, engine::NodeKind::Plain);
        holder.setActive(false);
        LeftHandGestureMgr& hand = holder.addComponent<LeftHandGestureMgr>();
        hand.guitaType = type;
        hand.currentChordTotalNum = stringCountOf(type);
        holder.setActive(true);
        body = scene.componentInChildren<GuitaBodyCtr>();
        return hand;
    }
    // A string counts as lit when its line has exactly the highlight colour; the result lists the
    // string numbers in rising order.
    std::vector<int> litStrings() const {
        std::vector<int> lit;
        for (int string = 0; string < std::ssize(body->qinxian); ++string)
            if (lineColorOf(*body->qinxian[size_t(string)]) == litString)
                lit.push_back(string);
        return lit;
    }
    // Icons not in use stay in the list but are switched off, so the length of the list would say
    // nothing.
    static int shownIcons(const LeftHandGestureMgr& hand) {
        return int(std::ranges::count_if(hand.cursorIcons(), [](const Ref<Node>& icon) { return icon->activeSelf(); }));
    }
    // The table is shared with the hand, which lets a test see what the hand writes into it.
    static Table table(ChordTable rows) { return std::make_shared<ChordTable>(std::move(rows)); }

    Ref<GuitaBodyCtr> body;
};

constexpr std::array<int, 2> open{0, -1};

TEST_F(LeftHandGestureMgrTest, ABarreMarksSixPointsThenMovesArmAndFingersInTurn) {
    LeftHandGestureMgr& hand = makeHand();
    ASSERT_TRUE(hand.SetHandPosition(table({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}), {}, 0));
    EXPECT_EQ(hand.fingerStateList()[1]._chord, 612345);
    EXPECT_EQ(shownIcons(hand), 6);
    EXPECT_THAT(litStrings(), testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(hand.chordHasHandNum(), 612345);

    const Ref<Node> arm = Scenes::find("hands/hand_left/left_hand_position");
    const Ref<Node> middleTip = hand.fingerList[2].fingerTip;
    // The arm's move takes 0.05 seconds; the extra frame makes sure that the last step has been
    // taken.
    runSeconds(0.05 + frameSeconds);
    EXPECT_LT(glm::distance(arm->worldPosition(), hand.artificeTargetPosition()), 1e-4f);
    EXPECT_TRUE(hand.beginMoveHand);
    // The middle finger has not arrived when the arm has, which shows that the two moves run in
    // turn and not together.
    EXPECT_GT(glm::distance(middleTip->worldPosition(), hand.fingerStateList()[2].fingerPos), 1e-4f);
    // The fingers get the same time again, and after it nothing may be moving.
    runSeconds(0.05 + frameSeconds);
    EXPECT_FALSE(hand.moving());
    for (int k = 0; k < 5; ++k)
        EXPECT_LT(glm::distance(hand.fingerList[size_t(k)].fingerTip->worldPosition(),
                                hand.fingerStateList()[size_t(k)].fingerPos),
                  1e-4f)
            << k;
}

TEST_F(LeftHandGestureMgrTest, TheWristFollowsTheArmTargetUpTheNeckAndTheFingersStillReach) {
    LeftHandGestureMgr& hand = makeHand();
    const Ref<Node> arm = Scenes::find("hands/hand_left/left_hand_position");
    const Ref<Node> wrist = Scenes::find("hands/hand_left/upperarm_l/lowerarm1_l/lowerarm2_l/lowerarm3_l/fulcrum");
    ASSERT_TRUE(arm && wrist);
    // Values rather than references, since the nodes move on and the way they went is measured
    // against these.
    const Vec3 armBefore = arm->worldPosition(), wristBefore = wrist->worldPosition();
    // A barre at the fifth fret: the arm target goes some ten centimetres along the neck.
    ASSERT_TRUE(hand.SetHandPosition(table({{5, 1}, {5, 1}, {6, 2}, {7, 4}, {7, 3}, {5, 1}}), {}, 0));
    runSeconds(0.3);
    const Vec3 armMove = arm->worldPosition() - armBefore, wristMove = wrist->worldPosition() - wristBefore;
    ASSERT_GT(glm::length(armMove), 0.08f);
    // The arm's end is on its target, and the wrist, which the arm turns a little on the way, has come nearly as far.
    EXPECT_LT(glm::distance(wrist->at("arm_reach").worldPosition(), arm->worldPosition()), 1e-3f);
    // The part of the wrist's way that goes in the arm's direction must be at least nine tenths of
    // the arm's own: a move of 0.1 needs 0.09.
    EXPECT_GT(glm::dot(wristMove, glm::normalize(armMove)), 0.9f * glm::length(armMove));
    for (int k = 1; k < 5; ++k)
        EXPECT_LT(glm::distance(hand.fingerList[size_t(k)].fingerTip->worldPosition(),
                                hand.fingerStateList()[size_t(k)].fingerPos),
                  1e-4f)
            << k;
}

// The rig must pose a hand, not a tangle: every finger's chain ends on its target, arching up over the strings
// rather than bending sideways, and no finger crosses its neighbour on the way there, so that the middle joints keep
// the knuckles' order along the neck; the thumb stays behind the neck rather than poking through it.
TEST_F(LeftHandGestureMgrTest, TheFingersArchOntoTheirPointsWithoutCrossingAndTheThumbStaysBehind) {
    struct Case {
        const char* name;
        GuitaType type;
        ChordTable chord;
    };
    const Case cases[] = {
        {"guitar G", GuitaType::Guita, {{3, 3}, open, open, open, {2, 1}, {3, 2}}},
        {"guitar C", GuitaType::Guita, {open, {1, 1}, open, {2, 2}, {3, 3}, {0, -1}}},
        {"guitar F", GuitaType::Guita, {{1, 1}, {1, 1}, {2, 2}, {3, 4}, {3, 3}, {1, 1}}},
        {"ukulele G", GuitaType::Ukulele, {{2, 2}, {3, 3}, {2, 1}, open}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LeftHandGestureMgr& hand = makeHand(test.type);
        ASSERT_TRUE(hand.SetHandPosition(table(test.chord), {}, 0));
        // Gives the arm and the fingers ample time to settle before the pose is measured.
        runSeconds(0.5);
        const Ref<Node> palm =
            Scenes::find("hands/hand_left/upperarm_l/lowerarm1_l/lowerarm2_l/lowerarm3_l/fulcrum/rotateCtr/hand_l");
        ASSERT_TRUE(palm);
        const Ref<Node> guitar = Scenes::find("hands/qinPoint/guitar");
        // The guitar's own axes serve as directions along the neck and out of it, so the checks
        // hold however the guitar is turned.
        const Vec3 along = guitar->right(), out = guitar->forward();
        // Lower than any position, so the first finger passes the order check.
        float lastMiddle = -INFINITY;
        for (int k = 1; k < 5; ++k) {
            // For finger 2 the path is 2_1/2_2, and the tip below it is 2_3/2_4.
            Node& middle = palm->at(fmt::format("{0}_1/{0}_2", k));
            Node& tip = middle.at(fmt::format("{0}_3/{0}_4", k));
            EXPECT_LT(glm::distance(tip.worldPosition(), hand.fingerStateList()[size_t(k)].fingerPos), 0.003f) << k;
            // How far the middle joint stands off the midpoint between knuckle and tip, and in
            // which direction. Its share along the outward axis must be above 0.7 of its length,
            // so the arch may lean by about 45 degrees at most.
            const Vec3 bend = middle.worldPosition() - 0.5f * (middle.parent()->worldPosition() + tip.worldPosition());
            EXPECT_GT(glm::dot(bend, out), 0.7f * glm::length(bend)) << k;
            // The middle joints must follow each other along the neck from the index to the little
            // finger; a crossing would break the order.
            const float at = glm::dot(middle.worldPosition(), along);
            EXPECT_GT(at, lastMiddle) << k;
            lastMiddle = at;
        }
        // The last thumb joint must lie at least 0.01 behind the guitar's origin, measured along
        // the outward axis.
        EXPECT_LT(glm::dot(palm->at("0_1/0_2/0_3").worldPosition() - guitar->worldPosition(), out), -0.01f);
        // Removes the whole scene and lets a frame pass, so that the next case does not find this
        // hand under the same paths.
        hand.node().parent()->destroy();
        runFrames(1);
    }
}

TEST_F(LeftHandGestureMgrTest, ThePaddleRaisesTheCallersFretsAndSolvesAgain) {
    LeftHandGestureMgr& hand = makeHand();
    const Table chord = table({open, {1, 1}, {2, 2}, open, open, open});
    // 21 asks for a paddle by 2 frets.
    hand.SetHandPosition(chord, {}, 21);
    runSeconds(0.45);
    // Still the first solve: table fret 1 is solver fret 0, and the wait is not over.
    EXPECT_EQ(hand.fingerStateList()[1]._fret, 0);
    runSeconds(0.1);
    // The hand writes into the caller's table, 1 + 2 = 3 and 2 + 2 = 4, and then solves it again,
    // which puts the index finger on solver fret 2.
    EXPECT_EQ((*chord)[1][0], 3);
    EXPECT_EQ((*chord)[2][0], 4);
    EXPECT_EQ(hand.fingerStateList()[1]._fret, 2);
}

TEST_F(LeftHandGestureMgrTest, APizzicatoSlidesTheFingertipAndItsIcon) {
    // Both numbers ask for a pizzicato of finger 2; the sign gives the direction of the slide.
    for (const int special : {25, -25}) {
        LeftHandGestureMgr& hand = makeHand();
        hand.SetHandPosition(table({open, {1, 1}, {2, 2}, open, open, open}), {}, special);
        // The moves are over, the wait is not.
        runSeconds(0.25);
        // Taken when the finger has reached its string but has not begun to slide, so the
        // difference below is the slide alone.
        const Vec3 start = hand.fingerList[2].fingerTip->worldPosition();
        runSeconds(0.3);
        // At this moment the finger must still be short of its full way of 0.01; a jump to the end
        // would fail here.
        EXPECT_LT(glm::distance(hand.fingerList[2].fingerTip->worldPosition(), start), 0.009f);
        runSeconds(0.4);
        const Vec3 moved = hand.fingerList[2].fingerTip->worldPosition() - start;
        const float step = special > 0 ? 0.01f : -0.01f;
        EXPECT_NEAR(moved.x, 0, 1e-4f);
        EXPECT_NEAR(moved.y, step, 1e-4f);
        EXPECT_NEAR(moved.z, 0, 1e-4f);
        const Ref<Node> icon = hand.fingerStateList()[2].fingerIconObj;
        ASSERT_TRUE(icon);
        // The icon has to travel with the fingertip, or it would mark a place the finger has left.
        EXPECT_LT(glm::distance(icon->worldPosition(), start + Vec3(0, step, 0)), 1e-4f);
        hand.node().parent()->destroy();
        runFrames(1);
    }
}

TEST_F(LeftHandGestureMgrTest, ANewSolveDuringTheWaitCancelsTheTechnique) {
    LeftHandGestureMgr& hand = makeHand();
    const Table chord = table({open, {1, 1}, {2, 2}, open, open, open});
    hand.SetHandPosition(chord, {}, 21);
    // Falls within the wait, before the paddle would raise the frets.
    runSeconds(0.2);
    hand.SetHandPosition(table({open, {1, 1}, open, open, open, open}), {}, 0);
    runSeconds(0.6);
    // By now the wait of the first call would be long over, yet its table is unchanged and the
    // index finger stands where the second chord put it.
    EXPECT_EQ((*chord)[1][0], 1);
    EXPECT_EQ(hand.fingerStateList()[1]._fret, 0);
}

TEST_F(LeftHandGestureMgrTest, TheCapoStandsAtItsFretAndTheSkinFollowsHideHandOnly) {
    LeftHandGestureMgr& hand = makeHand();
    hand.ShowCapo(3);
    ASSERT_TRUE(hand.capoObj());
    const Ref<PointCtr> points = Scenes::findComponent<PointCtr>();
    // Capo fret 3 is fret 2 in the grid's count from 0.
    EXPECT_LT(glm::distance(hand.capoObj()->worldPosition(), points->GetPoint(2, 0)->worldPosition()), 1e-4f);
    hand.HideCapo();
    // The capo is switched off and not destroyed, so the object can still be asked.
    EXPECT_FALSE(hand.capoObj()->activeSelf());
}

TEST_F(LeftHandGestureMgrTest, APizzicatoPastTheLittleFingerStartsNothing) {
    LeftHandGestureMgr& hand = makeHand();
    // 55 asks for a pizzicato of finger 5, but the fingers are numbered 0 to 4.
    hand.SetHandPosition(table({open, {1, 1}, open, open, open, open}), {}, 55);
    runSeconds(0.2);
    // Recorded once the ordinary moves are over, so that any later change could come from the
    // technique alone.
    const std::vector<Vec3> tips = [&] {
        std::vector<Vec3> at;
        for (const auto& finger : hand.fingerList)
            at.push_back(finger.fingerTip->worldPosition());
        return at;
    }();
    runSeconds(1);
    // Exact equality is meant: a fingertip that nobody moves keeps its position to the last bit.
    for (size_t k = 0; k < tips.size(); ++k)
        EXPECT_EQ(hand.fingerList[k].fingerTip->worldPosition(), tips[k]);
}

} // namespace
} // namespace app

namespace app {
namespace {

class LeftHandSkinTest : public EngineTest {};

TEST_F(LeftHandSkinTest, TheSkinHidesAtCreationShowsWithASolveAndFollowsHideHandOnly) {
    Node& scene = Node::create("scene", {}, engine::NodeKind::Plain);
    buildLeftHandRig(scene, GuitaType::Guita).setActive(true);
    Node& skin = Node::create("skin", scene, engine::NodeKind::Plain);
    Node& holder = Node::create("LeftHand", scene, engine::NodeKind::Plain);
    holder.setActive(false);
    LeftHandGestureMgr& hand = holder.addComponent<LeftHandGestureMgr>();
    // The skin must be known before the hand becomes active, because it is hidden at that point;
    // this is why the hand is built here step by step.
    hand.handSkinObj = skin;
    hand.currentChordTotalNum = 6;
    holder.setActive(true);
    EXPECT_FALSE(skin.activeSelf());
    hand.SetHandPosition(std::make_shared<ChordTable>(ChordTable{{0, -1}, {1, 1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}}),
                         {}, 0);
    EXPECT_TRUE(skin.activeSelf());
    hand.HideHandOnly(true);
    EXPECT_FALSE(skin.activeSelf());
    // Hiding twice must have the same effect as hiding once, and a single call with false must
    // bring the skin back.
    hand.HideHandOnly(true);
    EXPECT_FALSE(skin.activeSelf());
    hand.HideHandOnly(false);
    EXPECT_TRUE(skin.activeSelf());
}

} // namespace
} // namespace app

namespace app {
namespace {

/// Opens the paddle's own arm move, which nothing in the hand starts.
struct PaddlingHand : LeftHandGestureMgr {
    using LeftHandGestureMgr::StartPaddleArtifice;
};

class PaddleMoveTest : public EngineTest {};

TEST_F(PaddleMoveTest, ThePaddlesArmMoveTakesThePaddleTimeAndHidesTheIcons) {
    Node& scene = Node::create("scene", {}, engine::NodeKind::Plain);
    buildLeftHandRig(scene, GuitaType::Guita).setActive(true);
    // The node is active already, so here the component is added first and its string count set
    // afterwards.
    PaddlingHand& hand = Node::create("LeftHand", scene, engine::NodeKind::Plain).addComponent<PaddlingHand>();
    hand.currentChordTotalNum = 6;
    // The 3 at the end of the call names no technique, so no wait or slide gets mixed up with the
    // move under test.
    hand.SetHandPosition(std::make_shared<ChordTable>(ChordTable{{0, -1}, {1, 1}, {2, 2}, {0, -1}, {0, -1}, {0, -1}}),
                         {}, 3);
    const Ref<Node> arm = Scenes::find("hands/hand_left/left_hand_position");
    hand.StartPaddleArtifice();
    EXPECT_TRUE(hand.isPaddle);
    // Checked before a frame has run: the icons go with the call itself and not with the end of
    // the move.
    EXPECT_TRUE(std::ranges::none_of(hand.cursorIcons(), [](const Ref<Node>& icon) { return icon->activeSelf(); }));
    // An ordinary arm move would have ended after 0.05 seconds; this one is still under way after
    // 0.5 and ends within the next 0.1.
    runSeconds(0.5);
    EXPECT_TRUE(hand.isPaddle);
    EXPECT_GT(glm::distance(arm->worldPosition(), hand.artificeTargetPosition()), 1e-4f);
    runSeconds(0.1 + frameSeconds);
    EXPECT_FALSE(hand.isPaddle);
    EXPECT_LT(glm::distance(arm->worldPosition(), hand.artificeTargetPosition()), 1e-4f);
}

} // namespace
} // namespace app
