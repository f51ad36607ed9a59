#include "Chords.h"
#include "app/hands/HandCtr.h"
#include "app/hands/LeftHandGestureFix.h"
#include "app/hands/LeftHandPose.h"
#include "app/hands/RightHandGestureFix.h"
#include "app/hands/rig/Gestures.h"
#include "base/Files.h"
#include "base/Paths.h"
#include "tests/support/EngineTest.h"

namespace app {
namespace {

class RigTest : public EngineTest {
protected:
    HandCtr& load(HandCtr::InsType type) {
        HandCtr* loaded = nullptr;
        Node& owner = Node::create("owner");
        HandCtr::Load(type, owner.bind([&](HandCtr& hands) { loaded = &hands; }));
        runFrames(2);
        EXPECT_TRUE(loaded);
        return *loaded;
    }
};

TEST(Gestures, ThePackagedKeyframesAreTheGeneratedOnes) {
    for (const GuitaType type : {GuitaType::Guita, GuitaType::Ukulele}) {
        const auto text = base::readTextFile(base::packagedFile(gestureFileOf(type)));
        ASSERT_TRUE(text) << gestureFileOf(type);
        EXPECT_EQ(*text, writeGestureText(gestureKeyframes(instrumentSpec(type)))) << gestureFileOf(type);
    }
}

TEST(Gestures, AStrumsTipsPassThroughTheStringsAndAnEmptyOnesStayAbove) {
    const InstrumentSpec& spec = instrumentSpec(GuitaType::Guita);
    const GestureData data = gestureKeyframes(spec);
    const float strings = spec.action - 0.06f; // the strings' height under the hand's root
    EXPECT_LT(data.gestureDataArr[2][1][2].posi.z, strings);
    EXPECT_GT(data.gestureDataArr[3][1][2].posi.z, strings);
    // Down from the last string's side to string 1's, and back.
    EXPECT_GT(data.gestureDataArr[2][0][0].posi.y, 0);
    EXPECT_LT(data.gestureDataArr[2][1][0].posi.y, 0);
}

TEST_F(RigTest, TheGeneratedHandsHaveWhatTheFrontAndItsControllersNeed) {
    for (const auto type : {HandCtr::InsType::Guita, HandCtr::InsType::Ukulele}) {
        HandCtr& hands = load(type);
        const int strings = type == HandCtr::InsType::Guita ? 6 : 4;
        ASSERT_TRUE(hands.leftHandMgr && hands.rightHandMgr && hands.cameraCtr);
        EXPECT_TRUE(hands.leftHandCamera1 && hands.leftHandCamera2 && hands.rightHandCamera);
        EXPECT_EQ(hands.node().worldPosition(), HandCtr::placeInWorld);
        const LeftHandGestureFix& left = *hands.leftHandMgr;
        EXPECT_EQ(left.handTypePointObjs.size(), 34u);
        EXPECT_EQ(left.fingerList.size(), 5u);
        EXPECT_EQ(std::ssize(left.chordObjs), strings);
        EXPECT_EQ(std::ssize(hands.rightHandMgr->stringObjArr), strings);
        EXPECT_TRUE(hands.node().find("hand_left/left_hand_position/fulcrum"));
        EXPECT_NE(hands.rightHandMgr->gestures.gestureDataArr[2][1][0].posi, Vec3(0));
    }
}

TEST_F(RigTest, FrettedFingertipsSettleOnTheirFretPoints) {
    struct Case {
        HandCtr::InsType type;
        ChordInfor chord;
    };
    const std::vector<Case> cases{
        {HandCtr::InsType::Guita, chordOf({3, 3, 0, 0, 2, 3}, {3, 2, -1, -1, 1, 4}, 2)},
        {HandCtr::InsType::Guita, chordOf({0, 1, 0, 2, 3, -1}, {-1, 1, -1, 2, 3, -1}, 1)},
        {HandCtr::InsType::Guita, chordOf({1, 1, 2, 3, 3, 1}, {1, 1, 2, 4, 3, 1}, 5)},
        {HandCtr::InsType::Guita, chordOf({8, 8, 9, 10, 10, 8}, {1, 1, 2, 4, 3, 1}, 5)},
        {HandCtr::InsType::Ukulele, chordOf({0, 2, 2, 2}, {-1, 3, 2, 1}, 3)},
        {HandCtr::InsType::Ukulele, chordOf({0, 1, 0, 2}, {-1, 1, -1, 2}, 4)},
    };
    for (const Case& c : cases) {
        HandCtr& hands = load(c.type);
        hands.SetFinger(c.chord, 0);
        runSeconds(0.3);
        const LeftHandGestureFix& left = *hands.leftHandMgr;
        const InstrumentSpec& spec = instrumentSpec(left.guitaType);
        const Node& neck = *left.guitaObj;
        for (const Ref<C_Finger>& finger : left.fingerList) {
            if (!finger->hasTarget())
                continue;
            EXPECT_LT(glm::distance(finger->fingerTip->worldPosition(), finger->targetPosi), 0.003f)
                << finger->fingerIndex;
            // Between the wires of the fret it presses, whatever the spread.
            const auto press = LeftHandPose::pressesOf(c.chord)[finger->fingerIndex];
            const float along = neck.toLocal(finger->targetPosi).x;
            EXPECT_GT(along, fretDistance(spec, static_cast<float>(press->fret - 1))) << finger->fingerIndex;
            EXPECT_LT(along, fretDistance(spec, static_cast<float>(press->fret))) << finger->fingerIndex;
        }
    }
}

} // namespace
} // namespace app
