/*
 * Checks the hands as a whole on a test rig: a chord given to the front object moves the left
 * hand's wrist, places cursors on the pressed points and lights the strings. A chord is either
 * posed at once, with step time 0, or placed finger by finger as time runs. In the second case the
 * hand remembers the whole chord until the last step, and most of the later tests interrupt that
 * state with another call. The capo, highlights and loading are checked at the end.
 */
#include "Chords.h"
#include "TestRig.h"
#include "app/hands/StringColor.h"
#include "engine/templates/Templates.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using testing::ElementsAre;

class HandCtrTest : public EngineTest {
protected:
    // Reads the lit strings from their line colour, in ascending order, so tests can compare the
    // list directly.
    std::vector<int> litStrings(const TestRig& rig) const {
        std::vector<int> lit;
        for (int string = 0; string < std::ssize(rig.left->chordObjs); ++string)
            if (lineColorOf(*rig.left->chordObjs[string]) == litString)
                lit.push_back(string);
        return lit;
    }
    int shownCursors(const TestRig& rig) const {
        return static_cast<int>(
            std::ranges::count_if(rig.left->cursors(), [](const Ref<Node>& cursor) { return cursor->activeSelf(); }));
    }
};

TEST_F(HandCtrTest, APoseAtOnceMarksThePressedPointsAndLightsTheirStrings) {
    const TestRig rig;
    rig.front->SetFinger(chordOf({3, 3, 0, 0, 2, 3}, {3, 2, -1, -1, 1, 4}), 0);
    EXPECT_EQ(rig.left->animTime, 0.002f);
    EXPECT_THAT(litStrings(rig), ElementsAre(0, 1, 4, 5));
    EXPECT_EQ(shownCursors(rig), 4);
    // String 4 at fret 2 is the third pressed string after 0 and 1, so it has cursor 2, although
    // finger 1 presses it. Cursors follow string order, not finger numbers.
    const auto point = rig.left->GetFingerOffect(4, 2, 0, 0);
    ASSERT_TRUE(point);
    EXPECT_LT(glm::distance(rig.left->cursors()[2]->worldPosition(), *point), 1e-6f);
    rig.front->SetFinger(chordOf({0, 1, 0, 2, 3, -1}, {-1, 1, -1, 2, 3, -1}), 0);
    EXPECT_THAT(litStrings(rig), ElementsAre(1, 3, 4));
    EXPECT_EQ(shownCursors(rig), 3);
    // The second chord needs three cursors; the fourth is hidden and kept for reuse.
    EXPECT_EQ(rig.left->cursors().size(), 4u);
}

TEST_F(HandCtrTest, TheWristSlidesToTheChordsPoseAtItsCoreFret) {
    const TestRig rig;
    rig.front->SetFinger(chordOf({1, 1, 2, 3, 3, 1}, {1, 1, 2, 4, 3, 1}, 5), 0);
    runSeconds(0.1);
    // The chord's hand type is 5 but the pose is 24, so a hand type must not be used directly as a
    // pose index.
    EXPECT_EQ(rig.left->test_handType, 24);
    EXPECT_FLOAT_EQ(rig.left->coreFret, 2.25f);
    // A quarter of the way from fret 2's points to fret 3's, from fret 1's.
    const auto at = [&](int row) { return rig.points->GetPoint(row, 0)->worldPosition(); };
    // Rows count from 0, so at(1) and at(2) are frets 2 and 3. The pose is moved by the distance
    // from fret 1, which is why at(0) is subtracted.
    const Vec3 expected = rig.left->handTypePointObjs[24]->worldPosition() + glm::mix(at(1), at(2), 0.25f) - at(0);
    EXPECT_LT(glm::distance(rig.left->wristObj->worldPosition(), expected), 1e-5f);
}

TEST_F(HandCtrTest, AHandTypeWithoutAnAuthoredPoseTakesPoseZero) {
    const TestRig rig(GuitaType::Guita, 26);
    rig.front->SetFinger(chordOf({0, 1, 0, 2, 3, -1}, {-1, 1, -1, 2, 3, -1}, 31), 0);
    EXPECT_EQ(rig.left->test_handType, 0);
}

TEST_F(HandCtrTest, AChordWithNothingFrettedLeavesTheWristAndClearsTheMarks) {
    const TestRig rig;
    rig.front->SetFinger(chordOf({3, 3, 0, 0, 2, 3}, {3, 2, -1, -1, 1, 4}), 0);
    // Lets the wrist finish its slide, so that the saved position is a settled one.
    runSeconds(0.1);
    const Vec3 wrist = rig.left->wristObj->worldPosition();
    rig.front->RaiseFinger();
    runSeconds(0.1);
    EXPECT_EQ(rig.left->wristObj->worldPosition(), wrist);
    EXPECT_TRUE(litStrings(rig).empty());
    EXPECT_EQ(shownCursors(rig), 0);
}

TEST_F(HandCtrTest, ATimedPlacementPutsAFingerDownAStepThenCallsBack) {
    const TestRig rig;
    int calls = 0;
    rig.front->SetFinger(chordOf({1, 1, 2, 3, 0, -1}, {1, 1, 2, 3, -1, -1}), 1, [&] { ++calls; });
    EXPECT_TRUE(litStrings(rig).empty());
    EXPECT_FALSE(rig.left->_infor_delay.fingerArr.empty());
    // Waiting half a step keeps the checks away from the step boundaries. Fingers land at 1, 2 and
    // 3 s and are checked at 1.5, 2.5 and 3.5 s; the callback comes one further step later.
    runSeconds(0.5);
    EXPECT_TRUE(litStrings(rig).empty());
    // Finger 1 holds strings 0 and 1, so the first step lights both.
    const std::vector<std::vector<int>> lit{{0, 1}, {0, 1, 2}, {0, 1, 2, 3}};
    for (const auto& strings : lit) {
        runSeconds(1);
        EXPECT_EQ(litStrings(rig), strings);
    }
    EXPECT_EQ(calls, 0);
    runSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(rig.left->_infor_delay.fingerArr.empty());
    EXPECT_FALSE(rig.front->isPlacing());
}

TEST_F(HandCtrTest, ANewChordMidwayCancelsThePlacementAndLetsGoOfItsChord) {
    const TestRig rig;
    int calls = 0;
    rig.front->SetFinger(chordOf({1, 1, 2, 3, 0, -1}, {1, 1, 2, 3, -1, -1}), 1, [&] { ++calls; });
    runSeconds(1.5);
    rig.front->SetFinger(chordOf({0, 2, 0, 0, 0, 0}, {-1, 1, -1, -1, -1, -1}), 0);
    EXPECT_TRUE(rig.left->_infor_delay.fingerArr.empty());
    EXPECT_EQ(rig.left->coreFret, 1); // its own wrist, not the stopped chord's
    // Long enough for the remaining steps of the first chord and its callback, had they not been
    // cancelled.
    runSeconds(4);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(litStrings(rig), ElementsAre(1));
}

TEST_F(HandCtrTest, AnImmediatePoseDuringAPlacementTakesTheWristFromTheWholeChord) {
    const TestRig rig;
    rig.front->SetFinger(chordOf({1, 1, 2, 3, 0, -1}, {1, 1, 2, 3, -1, -1}), 1);
    // While a placement runs, the wrist follows the chord being placed, whatever chord is passed
    // here.
    rig.left->SetHandPosition(chordOf({0, 0, 0, 5, 0, 0}, {-1, -1, -1, 1, -1, -1}), 0.001f);
    EXPECT_FLOAT_EQ(rig.left->coreFret, 2); // the given chord alone would give 2.5
}

TEST_F(HandCtrTest, RaisingDuringAPlacementIsUndoneByItsNextStep) {
    const TestRig rig;
    rig.front->SetFinger(chordOf({1, 1, 2, 0}, {1, 1, 2, -1}), 1);
    runSeconds(1.5);
    rig.front->RaiseFinger();
    EXPECT_TRUE(litStrings(rig).empty());
    runSeconds(1);
    // The next step presses the earlier fingers again as well as its own, so strings 0 and 1
    // return together with string 2.
    EXPECT_THAT(litStrings(rig), ElementsAre(0, 1, 2));
}

TEST_F(HandCtrTest, TheCapoStandsAtItsFretAndShowsAgainAfterHiding) {
    const TestRig rig;
    rig.front->ShowCapo(4);
    const Ref<Node> capo = rig.left->capo();
    ASSERT_TRUE(capo);
    // Fret 4 is row 3, because rows count from 0.
    EXPECT_EQ(capo->worldPosition(), rig.points->GetPoint(3, 0)->worldPosition());
    rig.front->HideCapo();
    EXPECT_FALSE(capo->activeSelf());
    rig.front->ShowCapo(2);
    EXPECT_TRUE(capo->activeSelf());
    EXPECT_EQ(capo->worldPosition(), rig.points->GetPoint(1, 0)->worldPosition());
}

TEST_F(HandCtrTest, HighlightsAreForwardedAndBadStringsSkipped) {
    const TestRig rig;
    rig.front->ShowHighlightLines({2, 9, -1}, true);
    EXPECT_THAT(litStrings(rig), ElementsAre(2));
    // With false, string 2 stays lit beside string 4.
    rig.front->ShowHighlightLines({4}, false);
    EXPECT_THAT(litStrings(rig), ElementsAre(2, 4));
}

TEST_F(HandCtrTest, LoadAnswersInALaterFrameAndNotAfterItsOwnerIsGone) {
    Node& owner = Node::create("owner");
    HandCtr* loaded = nullptr;
    // The callback is bound to the owner node, which decides whether it may still run. It must not
    // run inside Load itself, so a caller cannot use the hands straight after this line.
    HandCtr::Load(HandCtr::InsType::Guita, owner.bind([&](HandCtr& hands) { loaded = &hands; }));
    EXPECT_FALSE(loaded);
    runFrames(2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->node().worldPosition(), HandCtr::placeInWorld);
    EXPECT_TRUE(loaded->leftHandMgr && loaded->rightHandMgr);

    // Cleared so that the last check can tell whether the second callback ran.
    loaded = nullptr;
    HandCtr::Load(HandCtr::InsType::Ukulele, owner.bind([&](HandCtr& hands) { loaded = &hands; }));
    // The owner goes before a frame has run, while the load is still pending.
    owner.destroy();
    runFrames(2);
    EXPECT_FALSE(loaded);
}

} // namespace
} // namespace app
