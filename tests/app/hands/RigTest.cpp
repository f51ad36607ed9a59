#include "Chords.h"
#include "app/hands/HandCtr.h"
#include "app/hands/LeftHandData.h"
#include "app/hands/LeftHandGestureFix.h"
#include "app/hands/LeftHandPose.h"
#include "app/hands/RightHandGestureFix.h"
#include "app/hands/StringColor.h"
#include "app/hands/rig/FingerJoints.h"
#include "app/hands/rig/Gestures.h"
#include "app/hands/rig/HandGeometry.h"
#include "app/hands/rig/HandsRig.h"
#include "app/hands/rig/InstrumentModel.h"
#include "app/hands/rig/LibraryShapes.h"
#include "app/hands/rig/WristPoses.h"
#include "base/Files.h"
#include "base/Paths.h"
#include "engine/graphics/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "tests/support/EngineTest.h"

#include <functional>

using namespace engine;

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

    using PoseCheck = std::function<void(const LeftHandGestureFix&, const ChordInfor&, bool guitar)>;

    // Holds every shape of each instrument's chord library for a while and hands each pose to the check.
    void poseEveryLibraryShape(double seconds, const PoseCheck& check) {
        for (const bool guitar : {true, false}) {
            HandCtr& hands = load(guitar ? HandCtr::InsType::Guita : HandCtr::InsType::Ukulele);
            const LeftHandGestureFix& left = *hands.leftHandMgr;
            const std::vector<ChordInfor> shapes = libraryShapes(left.guitaType);
            EXPECT_GT(shapes.size(), 60u);
            for (const ChordInfor& chord : shapes) {
                hands.SetFinger(chord, 0);
                runSeconds(seconds);
                check(left, chord, guitar);
            }
        }
    }
};

TEST(Gestures, ThePackagedKeyframesAreTheGeneratedOnes) {
    for (const GuitaType type : {GuitaType::Guita, GuitaType::Ukulele}) {
        const auto text = base::readTextFile(base::packagedFile(gestureFileOf(type)));
        ASSERT_TRUE(text) << gestureFileOf(type);
        EXPECT_EQ(*text, writeGestureText(gestureKeyframes(instrumentMetrics(type)))) << gestureFileOf(type);
    }
}

// How deep the leading tip's skin reaches below each string's line as a play blend, from one keyframe to another,
// carries it across that string (negative: above it); and how high the skin stays over the body's top.
struct Sweep {
    std::vector<float> depths;
    float lowestOverTop = INFINITY;
};
Sweep sweepOf(const InstrumentMetrics& metrics, const Keyframe& from, const Keyframe& to) {
    const Vec3 root = HandGeometry::rightHandRoot(metrics);
    const Vec3 start = from[2].posi + root, end = to[2].posi + root;
    const float radius = HandGeometry::rightTipRadius(1);
    Sweep sweep;
    for (int string = 0; string < metrics.strings; ++string) {
        const float t = (stringOffset(metrics, string, start.x) - start.y) / (end.y - start.y);
        EXPECT_GT(t, 0) << string;
        EXPECT_LT(t, 1) << string;
        const float skin = glm::mix(start.z, end.z, t) - radius;
        sweep.depths.push_back(metrics.action - skin);
        sweep.lowestOverTop = std::min(sweep.lowestOverTop, skin - InstrumentModel::bodyTop);
    }
    return sweep;
}

TEST(Gestures, AStrokesTipBrushesEveryStringAboveTheTopAndAnEmptyStrumPassesOverThem) {
    for (const GuitaType type : {GuitaType::Guita, GuitaType::Ukulele}) {
        const InstrumentMetrics& metrics = instrumentMetrics(type);
        const auto& frames = gestureKeyframes(metrics).gestureDataArr;
        for (const int signal : {1, 2, 3}) {
            for (const int phase : {0, 2}) {
                const Sweep sweep = sweepOf(metrics, frames[signal][phase], frames[signal][phase + 1]);
                for (int string = 0; string < metrics.strings; ++string) {
                    if (signal == 3)
                        EXPECT_LT(sweep.depths[size_t(string)], 0) << "string " << string;
                    else
                        EXPECT_GT(sweep.depths[size_t(string)], 0) << signal << " " << phase << " string " << string;
                }
                EXPECT_GT(sweep.lowestOverTop, 0.004f) << signal << " " << phase;
            }
        }
        // Down from the last string's side to string 1's, and back.
        EXPECT_GT(frames[2][0][2].posi.y, 0);
        EXPECT_LT(frames[2][1][2].posi.y, 0);
        EXPECT_LT(frames[2][2][2].posi.y, 0);
        EXPECT_GT(frames[2][3][2].posi.y, 0);
    }
}

TEST(Gestures, AStrumComesFromTheWristTurningMoreThanFromTheArmMoving) {
    for (const GuitaType type : {GuitaType::Guita, GuitaType::Ukulele}) {
        const GestureData keyframes = gestureKeyframes(instrumentMetrics(type));
        const auto& strum = keyframes.gestureDataArr[2];
        const float tips = std::abs(strum[1][2].posi.y - strum[0][2].posi.y);
        const float wrist = std::abs(strum[1][0].posi.y - strum[0][0].posi.y);
        EXPECT_GT(tips, 2 * wrist);
        EXPECT_GT(base::angleBetween(strum[0][0].angle, strum[1][0].angle), 20.0f);
    }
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
        hands.SetFinger(chordOf({0, 1, 0, 2}, {-1, 1, -1, 2}), 0);
        runFrames(2);
        EXPECT_EQ(lineColorOf(*left.chordObjs[1]), litString);
        ASSERT_TRUE(left.chordObjs[1]->findComponent<MeshRenderer>());
        EXPECT_EQ(left.chordObjs[1]->findComponent<MeshRenderer>()->material().shownColor(), litString);
        EXPECT_EQ(lineColorOf(*left.chordObjs[0]), plainString);
    }
}

TEST_F(RigTest, EveryLibraryShapePutsItsTipsInTheirFrets) {
    poseEveryLibraryShape(0.2, [](const LeftHandGestureFix& left, const ChordInfor& chord, bool) {
        const InstrumentMetrics& metrics = instrumentMetrics(left.guitaType);
        for (const Ref<C_Finger>& finger : left.fingerList) {
            if (!finger->hasTarget())
                continue;
            const auto press = LeftHandPose::pressesOf(chord)[finger->fingerIndex];
            const float along = left.guitaObj->toLocal(finger->fingerTip->worldPosition()).x;
            EXPECT_GT(along, fretDistance(metrics, press->fret - 1.0f))
                << testing::PrintToString(chord.fretArr) << testing::PrintToString(chord.fingerArr) << " finger "
                << finger->fingerIndex << " target " << left.guitaObj->toLocal(finger->targetPosi).x;
            EXPECT_LT(along, fretDistance(metrics, static_cast<float>(press->fret)))
                << testing::PrintToString(chord.fretArr);
            // The joints' chain has brought the finger's own tip to its handle.
            EXPECT_LT(glm::distance(finger->tip->worldPosition(), finger->fingerTip->worldPosition()), 0.005f)
                << testing::PrintToString(chord.fretArr) << " finger " << finger->fingerIndex;
        }
    });
}

// A finger's skin is a capsule a bone; each after the first is cut flat at its joint, which lies in the round end of
// the bone before. However far the joint bends, the cut must stay inside that round end, or the finger shows a
// hole at its joint; the first bone keeps its round knuckle.
TEST_F(RigTest, EveryJointsCutSkinLiesInsideTheRoundEndOfTheBoneBefore) {
    HandCtr& hands = load(HandCtr::InsType::Guita);
    hands.SetFinger(chordOf({3, 3, 0, 0, 2, 3}, {3, 2, -1, -1, 1, 4}), 0);
    runSeconds(0.5);
    int cuts = 0;
    for (const Ref<C_Finger>& finger : hands.leftHandMgr->fingerList) {
        const float radius = HandGeometry::leftFingers()[size_t(finger->fingerIndex)].radius;
        std::vector<Node*> joints{finger->tip.get()};
        while (joints.front() != &finger->node() && joints.front()->parent())
            joints.insert(joints.begin(), joints.front()->parent());
        for (size_t bone = 0; bone + 1 < joints.size(); ++bone) {
            const Ref<Node> skin = joints[bone]->find("skin");
            ASSERT_TRUE(skin && skin->findComponent<MeshRenderer>());
            const Mesh& mesh = *skin->findComponent<MeshRenderer>()->mesh();
            float lowest = INFINITY;
            for (const Vec3 position : mesh.positions)
                lowest = std::min(lowest, position.y);
            std::vector<Vec3> bottom;
            for (const Vec3 position : mesh.positions)
                if (position.y < lowest + 1e-6f)
                    bottom.push_back(skin->toWorld(position));
            const std::string what = finger->node().name() + " bone " + std::to_string(bone);
            if (bone == 0) {
                // Round: its lowest point is a pole.
                for (const Vec3 point : bottom)
                    EXPECT_LT(glm::distance(point, bottom.front()), 1e-5f) << what;
                continue;
            }
            ++cuts;
            const float before = HandGeometry::boneSkin(radius, int(bone) - 1).end;
            EXPECT_GT(bottom.size(), 8u) << what;
            // In the space of the bone before, as its skin is sized. The chain's turns, composed over many frames,
            // may scale a bone by up to a per cent, some hundredths of a millimetre: far less than a pixel, and far
            // less than the step from one bone's thickness to the next.
            for (const Vec3 point : bottom)
                EXPECT_LT(glm::distance(joints[bone - 1]->toLocal(point), joints[bone]->localPosition()),
                          before * 1.02f)
                    << what;
        }
    }
    EXPECT_EQ(cuts, 9);
}

// How deep a finger's bones run inside the neck, at the deepest sample: the neck and board as one block under the
// strings, from the nut to the body.
float deepestInNeck(const LeftHandGestureFix& left, const InstrumentMetrics& metrics) {
    const Node& neck = *left.guitaObj;
    const float halfWidth = metrics.type == GuitaType::Guita ? 0.0215f : 0.0175f;
    float deepest = 0;
    for (const Ref<C_Finger>& finger : left.fingerList)
        for (const Node* joint = finger->tip->parent(); joint && joint != left.wristObj.get();
             joint = joint->parent()) {
            for (const Node* child : joint->children()) {
                if (child->name() == "skin")
                    continue;
                for (float t = 0; t <= 1; t += 0.1f) {
                    const Vec3 at = neck.toLocal(glm::mix(joint->worldPosition(), child->worldPosition(), t));
                    if (at.x < 0 || at.x > fretDistance(metrics, 14))
                        continue;
                    const float inside = std::min({halfWidth - std::abs(at.y), -at.z, at.z + 0.027f});
                    deepest = std::max(deepest, inside);
                }
            }
        }
    return deepest;
}

TEST_F(RigTest, TheThumbAndBarreShapesReachEveryPointThatTheyPressWithTheThumbBehindTheNeck) {
    for (const bool guitar : {true, false}) {
        HandCtr& hands = load(guitar ? HandCtr::InsType::Guita : HandCtr::InsType::Ukulele);
        const LeftHandGestureFix& left = *hands.leftHandMgr;
        const auto shapes = LeftHandData::referenceChords(left.guitaType, WristPoses::count);
        for (const int pose : {22, 23, 24, 25}) {
            const ChordInfor& chord = shapes[size_t(pose)];
            ASSERT_EQ(LeftHandPose::wristOf(chord)->pose, pose);
            hands.SetFinger(chord, 0);
            runSeconds(0.3);
            for (const Ref<C_Finger>& finger : left.fingerList) {
                if (finger->hasTarget()) {
                    EXPECT_LT(glm::distance(finger->tip->worldPosition(), finger->fingerTip->worldPosition()), 0.005f)
                        << "pose " << pose << " finger " << finger->fingerIndex << (guitar ? " guitar" : " ukulele");
                }
            }
            EXPECT_LT(deepestInNeck(left, instrumentMetrics(left.guitaType)), 0.005f) << "pose " << pose;
            // The thumb comes from behind the neck.
            EXPECT_LT(left.guitaObj->toLocal(left.fingerList[0]->node().worldPosition()).z, -0.01f) << "pose " << pose;
        }
    }
}

TEST_F(RigTest, NoFingerRunsThroughTheNeck) {
    poseEveryLibraryShape(0.2, [](const LeftHandGestureFix& left, const ChordInfor& chord, bool) {
        // A finger's skin may graze the neck's edge as it curls over it; through the neck is a bone's centre deeper
        // in than the finger is thick.
        EXPECT_LT(deepestInNeck(left, instrumentMetrics(left.guitaType)), 0.005f)
            << testing::PrintToString(chord.fretArr) << testing::PrintToString(chord.fingerArr);
    });
}

// How near a resting finger's tip comes to the bones of the other fingers, at the nearest sample.
float nearestOtherFinger(const LeftHandGestureFix& left, const C_Finger& resting) {
    float nearest = INFINITY;
    for (const Ref<C_Finger>& other : left.fingerList) {
        if (other.get() == &resting)
            continue;
        for (const Node* joint = other->tip.get(); joint != &other->node(); joint = joint->parent())
            for (float t = 0; t <= 1; t += 0.25f)
                nearest = std::min(
                    nearest, glm::distance(resting.tip->worldPosition(),
                                           glm::mix(joint->worldPosition(), joint->parent()->worldPosition(), t)));
    }
    return nearest;
}

TEST_F(RigTest, TheFingersThatPressNothingHoverOverTheFretboardOutOfTheOthersWay) {
    // In the first chords that a learner meets, whose free fingers are in view the longest, those fingers touch the
    // others at most skin to skin; in any shape, no free fingertip is inside another finger's bone.
    const std::vector<std::vector<int8_t>> first{
        {0, 1, 0, 2, 3, -1}, {3, 0, 0, 0, 2, 3}, {2, 3, 2, 0, -1, -1}, {0, 1, 2, 2, 0, -1}, {0, 0, 1, 2, 2, 0},
        {0, 0, 0, 2, 2, 0},  {3, 0, 0, 0},       {0, 1, 0, 2},         {2, 3, 2, 0},        {0, 0, 0, 2}};
    for (const bool guitar : {true, false}) {
        HandCtr& hands = load(guitar ? HandCtr::InsType::Guita : HandCtr::InsType::Ukulele);
        const LeftHandGestureFix& left = *hands.leftHandMgr;
        const InstrumentMetrics& metrics = instrumentMetrics(left.guitaType);
        std::vector<ChordInfor> shapes = libraryShapes(left.guitaType);
        for (const ChordInfor& reference : LeftHandData::referenceChords(left.guitaType, WristPoses::count))
            if (LeftHandPose::wristOf(reference))
                shapes.push_back(reference);
        int firstSeen = 0;
        for (const ChordInfor& chord : shapes) {
            hands.SetFinger(chord, 0);
            runSeconds(0.3);
            const bool isFirst = std::ranges::find(first, chord.fretArr.toVector()) != first.end();
            firstSeen += isFirst;
            for (const Ref<C_Finger>& finger : left.fingerList) {
                if (finger->fingerIndex == 0 || finger->hasTarget())
                    continue;
                const std::string what = testing::PrintToString(chord.fretArr) + " finger " +
                                         std::to_string(finger->fingerIndex) + (guitar ? " guitar" : " ukulele");
                EXPECT_LT(glm::distance(finger->tip->worldPosition(), finger->fingerTip->worldPosition()), 0.005f)
                    << what;
                const Vec3 tip = left.guitaObj->toLocal(finger->tip->worldPosition());
                EXPECT_GT(tip.z - metrics.action, 0.003f) << what;
                EXPECT_LT(tip.z - metrics.action, 0.04f) << what;
                EXPECT_LT(std::abs(tip.y), boardHalfWidth(metrics, tip.x) + 0.005f) << what;
                // Over the fretboard: the tip's skin, as thin as the covers taper to, clears the nut, so that no part
                // of the finger's end lies over it or over the headstock.
                const float skin = HandGeometry::leftFingers()[size_t(finger->fingerIndex)].radius * 0.76f * 0.88f;
                EXPECT_GT(tip.x - skin, 0.001f) << what;
                EXPECT_GT(nearestOtherFinger(left, *finger), isFirst ? 0.008f : 0.002f) << what;
            }
        }
        EXPECT_EQ(firstSeen, guitar ? 6 : 4);
    }
}

// A finger's bones as the rig covers them, each from joint to joint with its skin's radius at both ends; the first
// from halfway along, for beside the knuckles fingers lie skin to skin as a hand's do.
struct Covered {
    Vec3 from, to;
    float fromRadius, toRadius;
};
std::vector<Covered> coveredBones(const C_Finger& finger) {
    std::vector<const Node*> joints{finger.tip.get()};
    while (joints.front() != &finger.node() && joints.front()->parent())
        joints.insert(joints.begin(), joints.front()->parent());
    const float radius = HandGeometry::leftFingers()[size_t(finger.fingerIndex)].radius;
    std::vector<Covered> bones;
    for (size_t bone = 0; bone + 1 < joints.size(); ++bone) {
        const float start = bone == 0 ? 0.5f : 0.0f;
        const float thick = radius * (1 - 0.12f * static_cast<float>(bone));
        bones.push_back({glm::mix(joints[bone]->worldPosition(), joints[bone + 1]->worldPosition(), start),
                         joints[bone + 1]->worldPosition(), glm::mix(thick, thick * 0.88f, start), thick * 0.88f});
    }
    return bones;
}

// The least gap between the skins of two fingers, sampled along their bones.
float skinGap(const C_Finger& one, const C_Finger& other) {
    float least = INFINITY;
    for (const Covered& a : coveredBones(one))
        for (const Covered& b : coveredBones(other))
            for (float s = 0; s <= 1.001f; s += 0.05f)
                for (float t = 0; t <= 1.001f; t += 0.05f)
                    least = std::min(least, glm::distance(glm::mix(a.from, a.to, s), glm::mix(b.from, b.to, t)) -
                                                glm::mix(a.fromRadius, a.toRadius, s) -
                                                glm::mix(b.fromRadius, b.toRadius, t));
    return least;
}

TEST_F(RigTest, TheFingersThatPressNothingKeepTheirSkinClearOfEveryOtherFinger) {
    struct Case {
        HandCtr::InsType type;
        const char* name;
        ChordInfor chord;
    };
    using enum HandCtr::InsType;
    const std::vector<Case> cases{
        {Ukulele, "C", chordOf({3, 0, 0, 0}, {3, -1, -1, -1}, 1)},
        {Ukulele, "Am", chordOf({0, 0, 0, 2}, {-1, -1, -1, 2}, 4)},
        {Ukulele, "F", chordOf({0, 1, 0, 2}, {-1, 1, -1, 2}, 11)},
        {Ukulele, "G", chordOf({2, 3, 2, 0}, {2, 3, 1, -1}, 10)},
        {Ukulele, "D7", chordOf({3, 1, 0, 0}, {3, 1, -1, -1}, 16)},
        {Guita, "C", chordOf({0, 1, 0, 2, 3, -1}, {-1, 1, -1, 2, 3, -1}, 19)},
        {Guita, "G", chordOf({3, 0, 0, 0, 2, 3}, {3, -1, -1, -1, 1, 2}, 13)},
        {Guita, "D", chordOf({2, 3, 2, 0, -1, -1}, {2, 3, 1, -1, -1, -1}, 10)},
        {Guita, "Em", chordOf({0, 0, 0, 2, 2, 0}, {-1, -1, -1, 3, 2, -1}, 5)},
        {Guita, "A", chordOf({0, 2, 2, 2, 0, -1}, {-1, 3, 2, 1, -1, -1}, 4)},
        {Guita, "E7", chordOf({0, 3, 0, 1, 2, 0}, {-1, 4, -1, 1, 2, -1}, 12)},
        // The thumb's shapes, whose hand turns round the neck, and barres of the index a fret above the core, whose
        // free fingers rest beside its base.
        {Ukulele, "thumb below the core", chordOf({0, 2, 0, 4}, {-1, 2, -1, 0})},
        {Guita, "thumb above the core", chordOf({0, 1, 0, 0, 3, 1}, {-1, 1, -1, -1, 3, 0})},
        {Guita, "barre of three", chordOf({2, 2, 2, 0, -1, -1}, {1, 1, 1, -1, -1, -1})},
        {Guita, "barre of four", chordOf({2, 2, 2, 2, 0, -1}, {1, 1, 1, 1, -1, -1})},
    };
    for (const Case& c : cases) {
        HandCtr& hands = load(c.type);
        const LeftHandGestureFix& left = *hands.leftHandMgr;
        // Another shape before it, so that the fingers come to this one from elsewhere.
        hands.SetFinger(LeftHandData::referenceChords(left.guitaType, WristPoses::count)[0], 0);
        runSeconds(0.3);
        hands.SetFinger(c.chord, 0);
        runSeconds(0.3);
        for (const Ref<C_Finger>& free : left.fingerList) {
            if (free->fingerIndex == 0 || free->hasTarget())
                continue;
            for (const Ref<C_Finger>& other : left.fingerList) {
                if (other == free)
                    continue;
                EXPECT_GT(skinGap(*free, *other), 0.0005f)
                    << (c.type == Guita ? "guitar " : "ukulele ") << c.name << ": finger " << free->fingerIndex
                    << " and finger " << other->fingerIndex;
            }
        }
    }
}

TEST_F(RigTest, ThePressingFingersOfEveryLibraryShapeKeepTheirSkinOffEachOther) {
    // Fingers that press side by side may touch, skin to skin, but no finger's skin runs into another's: where they
    // did, the tips of a shape such as A merged into one lump and a learner could not tell which finger goes where.
    constexpr float mostOverlap = 0.001f;
    // This G's ring finger, on the sixth string, is stretched out straight from its wrist pose and lies across the
    // little finger's way however it leans.
    const ChordInfor outOfReach = chordOf({3, 0, 0, 0, 0, 3}, {4, -1, -1, -1, -1, 3});
    poseEveryLibraryShape(0.3, [&](const LeftHandGestureFix& left, const ChordInfor& chord, bool guitar) {
        if (guitar && chord.fretArr.toVector() == outOfReach.fretArr.toVector() &&
            chord.fingerArr.toVector() == outOfReach.fingerArr.toVector())
            return;
        for (const Ref<C_Finger>& one : left.fingerList)
            for (const Ref<C_Finger>& other : left.fingerList) {
                if (one->fingerIndex == 0 || other->fingerIndex <= one->fingerIndex || !one->hasTarget() ||
                    !other->hasTarget())
                    continue;
                EXPECT_GT(skinGap(*one, *other), -mostOverlap)
                    << (guitar ? "guitar " : "ukulele ") << testing::PrintToString(chord.fretArr)
                    << testing::PrintToString(chord.fingerArr) << ": fingers " << one->fingerIndex << " and "
                    << other->fingerIndex;
            }
    });
}

// How deep the skin of these bones runs into the strings that a chord leaves open to ring, at the deepest sample
// (negative: how far it keeps off them).
float deepestIntoRinging(const LeftHandGestureFix& left, const ChordInfor& chord, std::span<const Covered> bones) {
    const InstrumentMetrics& metrics = instrumentMetrics(left.guitaType);
    float deepest = -INFINITY;
    for (const Covered& bone : bones)
        for (float t = 0; t <= 1.001f; t += 0.05f) {
            const Vec3 at = left.guitaObj->toLocal(glm::mix(bone.from, bone.to, t));
            for (int string = 0; string < metrics.strings; ++string) {
                if (chord.fretAt(string) != 0)
                    continue;
                const Vec3 line = onString(metrics, string, at.x);
                deepest =
                    std::max(deepest, glm::mix(bone.fromRadius, bone.toRadius, t) + metrics.gauges[size_t(string)] / 2 -
                                          glm::length(glm::vec2(at.y - line.y, at.z - line.z)));
            }
        }
    return deepest;
}

// The bends of a finger's two middle joints, in degrees.
std::array<float, 2> middleBends(const C_Finger& finger) {
    const FingerJoints::Joints joints = finger.jointsNow();
    return {base::angleBetween(joints[1] - joints[0], joints[2] - joints[1]),
            base::angleBetween(joints[2] - joints[1], joints[3] - joints[2])};
}

TEST_F(RigTest, TheFingersOfEveryLibraryShapeFoldAsFarAsAFingerDoesAndKeepOffTheStringsThatRing) {
    // A finger that presses nothing curls no further than a hand's own fingers fold and hovers over the strings
    // that ring. Where the chain was left to fold itself, the middle finger beside an index barre, as in Dmaj7, folded
    // double. A pressing finger's tip lies beside the strings next to its own, and its pad may come against one that
    // rings; where the fingers fan, it comes no deeper, and its other bones keep clear. These G and E shapes stretch
    // their fingers out straight from their wrist pose, which lays them across the strings however they lean.
    constexpr float mostFold = 100.5f, mostIntoByResting = 0.0005f, mostIntoByPad = 0.0028f, mostIntoByBones = 0.0005f;
    const std::vector<std::vector<int8_t>> stretched{{3, 0, 0, 0, 0, 3}, {0, 1, 1, 2, 3, 4}};
    poseEveryLibraryShape(0.3, [&](const LeftHandGestureFix& left, const ChordInfor& chord, bool guitar) {
        for (const Ref<C_Finger>& finger : left.fingerList) {
            if (finger->fingerIndex == 0)
                continue;
            const std::string what = (guitar ? "guitar " : "ukulele ") + testing::PrintToString(chord.fretArr) +
                                     testing::PrintToString(chord.fingerArr) + " finger " +
                                     std::to_string(finger->fingerIndex);
            const std::vector<Covered> bones = coveredBones(*finger);
            if (!finger->hasTarget()) {
                for (const float bend : middleBends(*finger))
                    EXPECT_LT(bend, mostFold) << what;
                EXPECT_LT(deepestIntoRinging(left, chord, bones), mostIntoByResting) << what;
            } else if (std::ranges::find(stretched, chord.fretArr.toVector()) == stretched.end()) {
                EXPECT_LT(deepestIntoRinging(left, chord, std::span(bones).first(bones.size() - 1)), mostIntoByBones)
                    << what;
                EXPECT_LT(deepestIntoRinging(left, chord, std::span(bones).last(1)), mostIntoByPad) << what;
            }
        }
    });
}

// The body's half width on the last string's side at a distance from the nut, or 0 off the body.
float bodyHalfWidth(const InstrumentMetrics& metrics, float along) {
    const std::vector<base::Vec2> outline = InstrumentModel::bodyOutline(metrics);
    for (size_t i = 1; i < outline.size() && outline[i].y > 0; ++i)
        if (outline[i - 1].x <= along && along < outline[i].x)
            return glm::mix(outline[i - 1].y, outline[i].y,
                            (along - outline[i - 1].x) / (outline[i].x - outline[i - 1].x));
    return 0;
}

TEST_F(RigTest, AStrummingHandsForearmRestsOnTheBodysEdgeAndItsCurledFingersRideWithTheHand) {
    for (const auto type : {HandCtr::InsType::Guita, HandCtr::InsType::Ukulele}) {
        HandCtr& hands = load(type);
        const RightHandGestureFix& right = *hands.rightHandMgr;
        const InstrumentMetrics& metrics = instrumentMetrics(right.guitaType);
        const Forearm arm = rightForearm(metrics);
        const Node& neck = *right.guitaObj;
        Node& forearm = hands.node().at("hand_right/right_hand_root/forearm");
        const Vec3 onEdge = forearm.worldPosition();
        const Node& ring = *right.fingerTipCtrss[3];
        for (const std::vector<int>& strings : {std::vector<int>{5, 0}, {0, 5}, {5, 0}, {5, 0}, {0, 5}}) {
            hands.SetRightHandData({}, strings, 2, 1);
            const float ringFromWrist = glm::distance(ring.worldPosition(), right.wristCtr->worldPosition());
            for (int frame = 0; frame < 20; ++frame) {
                runFrames();
                EXPECT_LT(glm::distance(forearm.worldPosition(), onEdge), 1e-5f);
                const Vec3 end = forearm.at("forearm_end").worldPosition();
                const Vec3 elbow = forearm.toWorld({0, -arm.overhang, 0});
                // Aimed at the wrist, which it reaches within the rounding of its end.
                EXPECT_LT(base::angleBetween(end - onEdge, right.wristCtr->worldPosition() - onEdge), 0.5f);
                EXPECT_LT(glm::distance(end, right.wristCtr->worldPosition()), arm.wristRadius);
                EXPECT_NEAR(glm::distance(ring.worldPosition(), right.wristCtr->worldPosition()), ringFromWrist, 1e-4f);
                // Over the body the arm's skin comes down onto the top and no further.
                float lowest = INFINITY;
                for (float t = 0; t <= 1; t += 0.01f) {
                    const Vec3 at = neck.toLocal(glm::mix(elbow, end, t));
                    if (std::abs(at.y) < bodyHalfWidth(metrics, at.x))
                        lowest = std::min(lowest, at.z - glm::mix(arm.elbowRadius, arm.wristRadius, t));
                }
                EXPECT_GT(lowest, InstrumentModel::bodyTop - 0.001f) << frame << " type " << int(type);
                EXPECT_LT(lowest, InstrumentModel::bodyTop + 0.004f) << frame;
            }
        }
    }
}

TEST_F(RigTest, TheRightHandsViewLeavesTheLeftHandOut) {
    HandCtr& hands = load(HandCtr::InsType::Guita);
    const Camera& right = hands.rightHandCamera->require<Camera>();
    const Camera& left = hands.leftHandCamera1->require<Camera>();
    const auto skins = hands.node().at("hand_left").componentsInChildren<MeshRenderer>();
    ASSERT_FALSE(skins.empty());
    for (const Ref<MeshRenderer>& skin : skins) {
        EXPECT_FALSE(right.cullingMask.contains(skin->layer)) << skin->node().path();
        EXPECT_TRUE(left.cullingMask.contains(skin->layer)) << skin->node().path();
    }
    EXPECT_TRUE(right.cullingMask.contains(
        hands.node().at("hand_right/right_hand_root/forearm").componentInChildren<MeshRenderer>()->layer));
}

TEST_F(RigTest, BothViewsShareOneTextureSizedByTheFirstGetter) {
    HandCtr& hands = load(HandCtr::InsType::Guita);
    const auto on = [](const Ref<Node>& camera) { return camera->require<Camera>().isActiveAndEnabled(); };
    EXPECT_FALSE(on(hands.leftHandCamera1) || on(hands.leftHandCamera2) || on(hands.rightHandCamera));
    const RenderTexture left = hands.GetLeftHandTexture();
    EXPECT_EQ(left.size(), PixelSize(1200, 650));
    EXPECT_TRUE(on(hands.leftHandCamera1) && on(hands.leftHandCamera2));
    EXPECT_EQ(hands.leftHandCamera1->require<Camera>().targetTexture, left);
    const RenderTexture right = hands.GetRightHandTexture();
    EXPECT_EQ(right, left);
    EXPECT_EQ(right.size(), PixelSize(1200, 650));
    EXPECT_FALSE(on(hands.leftHandCamera1) || on(hands.leftHandCamera2));
    EXPECT_TRUE(on(hands.rightHandCamera));
    EXPECT_FALSE(hands.leftHandCamera1->require<Camera>().targetTexture);

    HandCtr& other = load(HandCtr::InsType::Ukulele);
    EXPECT_EQ(other.GetRightHandTexture().size(), PixelSize(1200, 700));
    // The hands let go of their texture as they go; their memory stays to the end of the frame.
    other.node().destroy();
    EXPECT_FALSE(other.showTexture);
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
        const InstrumentMetrics& metrics = instrumentMetrics(left.guitaType);
        const Node& neck = *left.guitaObj;
        for (const Ref<C_Finger>& finger : left.fingerList) {
            if (!finger->hasTarget())
                continue;
            EXPECT_LT(glm::distance(finger->fingerTip->worldPosition(), finger->targetPosi), 0.003f)
                << finger->fingerIndex;
            // Between the wires of the fret it presses, whatever the spread.
            const auto press = LeftHandPose::pressesOf(c.chord)[finger->fingerIndex];
            const float along = neck.toLocal(finger->targetPosi).x;
            EXPECT_GT(along, fretDistance(metrics, static_cast<float>(press->fret - 1))) << finger->fingerIndex;
            EXPECT_LT(along, fretDistance(metrics, static_cast<float>(press->fret))) << finger->fingerIndex;
        }
    }
}

} // namespace
} // namespace app
