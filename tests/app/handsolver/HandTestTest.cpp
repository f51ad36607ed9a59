/*
 * Drives the hand test component inside a real scene, from a chord table through the solve to the
 * icons, string lines and fingertips that show it. The helper builds the rig with its grid before
 * the hand becomes active, and the tests then let time run so that the moves can finish. Solved
 * positions come from the finger states, displayed ones from the nodes, and most checks compare
 * the two.
 */
#include "app/handsolver/HandTest.h"
#include "app/handsolver/OldHandRigs.h"
#include "engine/scene/Scenes.h"
#include "engine/world/IkChain.h"
#include "engine/world/LineRenderer3D.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

constexpr std::array<int, 2> open{0, -1};

class HandTestTest : public EngineTest {
protected:
    // The holder stays inactive until the component is added and its string count set, so the hand
    // wakes up with its fields filled and the rig already in place.
    HandTest& makeHand() {
        Node& scene = Node::create("scene", {}, engine::NodeKind::Plain);
        buildHandTestRig(scene, GuitaType::Guita).setActive(true);
        Node& holder = Node::create("HandTest", scene, engine::NodeKind::Plain);
        holder.setActive(false);
        HandTest& hand = holder.addComponent<HandTest>();
        hand.currentChordTotalNum = 6;
        holder.setActive(true);
        return hand;
    }
    static std::shared_ptr<ChordTable> table(ChordTable rows) { return std::make_shared<ChordTable>(std::move(rows)); }
    // Counts the visible lines alone, because lines that are not in use stay in the list, switched
    // off.
    static int shownLines(const HandTest& hand) {
        return int(std::ranges::count_if(hand.chordLines(), [](const Ref<Node>& line) { return line->activeSelf(); }));
    }
};

TEST_F(HandTestTest, TheThumbsRowIsIgnored) {
    HandTest& hand = makeHand();
    // With the thumb's row dropped nothing is pressed, and no earlier chord exists to lift the
    // hand from, so the call reports failure.
    EXPECT_FALSE(hand.SetHandPosition(table({open, open, open, open, open, {3, 0}}), 0));
    EXPECT_EQ(hand.lastSolve().outcome, HandSolve::Outcome::NothingSolvedYet);
}

TEST_F(HandTestTest, AOneStringFingerGetsAChordLineThroughItsIconUntilTheNextSolve) {
    HandTest& hand = makeHand();
    ASSERT_TRUE(hand.SetHandPosition(table({open, open, {2, 1}, open, open, open}), 0));
    const HandTest::FingerKey& index = hand.fingerStateList()[1];
    ASSERT_TRUE(index.fingerIconObj);
    ASSERT_TRUE(index.fingerLineRender);
    EXPECT_EQ(shownLines(hand), 1);
    const std::vector<Vec3>& points = index.fingerLineRender->points;
    // The line has three points, from one end of the string over the icon to the other end, so it
    // bends where the finger presses.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_LT(glm::distance(points[1], index.fingerIconObj->worldPosition()), 1e-4f);
    const Ref<PointCtr> grid = Scenes::findComponent<PointCtr>();
    const auto ends = grid->GetLinePointPoss(2);
    ASSERT_TRUE(ends);
    // Compared exactly, since the ends should be the grid's own points and not something computed
    // from them.
    EXPECT_EQ(points[0], (*ends)[0]);
    EXPECT_EQ(points[2], (*ends)[1]);

    // Held separately, because the next solve clears the index finger's reference to its line.
    const Ref<engine::LineRenderer3D> first = index.fingerLineRender;
    ASSERT_TRUE(hand.SetHandPosition(table({open, open, open, open, {3, 2}, open}), 0));
    EXPECT_EQ(shownLines(hand), 1);
    EXPECT_FALSE(hand.fingerStateList()[1].fingerLineRender);
    EXPECT_EQ(hand.fingerStateList()[2].fingerLineRender, first); // the pooled line is taken again
}

TEST_F(HandTestTest, TheFingertipsMoveWithoutJoints) {
    HandTest& hand = makeHand();
    ASSERT_TRUE(hand.SetHandPosition(table({open, {1, 1}, {2, 2}, {3, 3}, open, open}), 0));
    // Long enough for the moves to end; right after the call the tips may still be on their way.
    runSeconds(0.2);
    for (int k = 0; k < 5; ++k)
        EXPECT_LT(glm::distance(hand.fingerList[size_t(k)].fingerTip->worldPosition(),
                                hand.fingerStateList()[size_t(k)].fingerPos),
                  1e-4f);
    // The thumb hovers at its reference point by the test rig's own offset.
    const Ref<PointCtr> grid = Scenes::findComponent<PointCtr>();
    // The thumb presses nothing here, so its place is the point at fret 0 on string 5 plus the
    // offset.
    const Vec3 thumb = grid->GetPoint(0, 5)->worldPosition() + handTestParams(GuitaType::Guita).thumbAndGuitaDisDamping;
    EXPECT_LT(glm::distance(hand.fingerStateList()[0].fingerPos, thumb), 1e-4f);
}

// The rig is seen as a hand: each finger's skin ends at its tip target, at rest apart from the others and on the
// frets of a chord once the tips have moved there.
TEST_F(HandTestTest, TheHandsFingersReachTheirTips) {
    HandTest& hand = makeHand();
    std::array<Ref<Node>, 5> skinEnds;
    // A chain is matched to its finger by the target it follows, not by the names of its bones.
    // The thumb is left out, as its entry stays empty.
    for (const Ref<engine::IkChain>& chain : Scenes::find("hand")->componentsInChildren<engine::IkChain>())
        for (size_t finger = 1; finger < 5; ++finger)
            if (chain->target == hand.fingerList[finger].fingerTip)
                skinEnds[finger] = chain->bones.back();
    // An ASSERT in here leaves the lambda and not the test, so a finger without a chain ends this
    // round and the later checks still run.
    const auto reached = [&](const char* when) {
        for (size_t finger = 1; finger < 5; ++finger) {
            ASSERT_TRUE(skinEnds[finger]) << "finger " << finger;
            EXPECT_LT(
                glm::distance(skinEnds[finger]->worldPosition(), hand.fingerList[finger].fingerTip->worldPosition()),
                0.005f)
                << "finger " << finger << " " << when;
        }
    };
    runSeconds(0.2);
    // No chord has been set yet, so this checks the pose the rig was built in.
    reached("at rest");
    // Starts at 2 because each fingertip is compared with the one before it.
    for (size_t finger = 2; finger < 5; ++finger)
        EXPECT_GT(glm::distance(hand.fingerList[finger].fingerTip->worldPosition(),
                                hand.fingerList[finger - 1].fingerTip->worldPosition()),
                  0.01f)
            << "finger " << finger;
    ASSERT_TRUE(hand.SetHandPosition(table({open, {1, 1}, open, {2, 2}, {3, 3}, open}), 0));
    runSeconds(0.5);
    reached("on a chord");
}

TEST_F(HandTestTest, AskedForTheOtherInstrumentItKeepsItsOwn) {
    HandTest& hand = makeHand();
    // The request for four strings must leave both the type and the parameters of the six-string
    // hand alone.
    hand.SetGuitaType(GuitaType::Ukulele);
    EXPECT_EQ(hand.guitaType, GuitaType::Guita);
    EXPECT_EQ(hand.params().guitaChordTotalNum, 6);
}

} // namespace
} // namespace app
