// One finger of the left hand: its joints, rest point and target. It moves the tip handle and bends the middle joint
// by how far the target lies from the finger's base.
#pragma once

#include "app/hands/rig/FingerJoints.h"
#include "engine/tween/Tween.h"

#include <array>
#include <utility>
#include <vector>

namespace app {

class LeftHandGestureFix;

class C_Finger : public engine::Component {
public:
    static void describe(engine::Schema<C_Finger> schema) {
        schema.field("fingerTip", &C_Finger::fingerTip)
            .field("fingerMidJoint", &C_Finger::fingerMidJoint)
            .field("tip", &C_Finger::tip)
            .field("fingerDefPoint", &C_Finger::fingerDefPoint);
    }

    /// Reach ratio to bend angle, walked in this order with 100 first: the first key below the ratio stops the walk.
    static constexpr std::array<std::pair<float, int>, 9> ratioDic{{{100, 30},
                                                                    {0.9f, 40},
                                                                    {0.85f, 45},
                                                                    {0.8f, 50},
                                                                    {0.7f, 65},
                                                                    {0.63f, 70},
                                                                    {0.6f, 80},
                                                                    {0.55f, 85},
                                                                    {0.45f, 95}}};
    static int bendAngle(float ratio);
    /// The middle joint's z: the table's bend, and 25 degrees more as the tip arrives on a two-string press.
    static float bendZ(int tableAngle, int pressChordNumber, float lerp);

    engine::Ref<engine::Node> fingerTip;      ///< The handle that the pose moves.
    engine::Ref<engine::Node> fingerMidJoint; ///< Turned by the bend.
    engine::Ref<engine::Node> tip;            ///< The tip bone; its ancestors up to the third are the finger's joints.
    engine::Ref<engine::Node> fingerDefPoint; ///< The rest point, which moves with the hand.

    float skinRadius = 0; ///< Of its first bone; its skin tapers from there. 0 when the hand does not say.

    float fingerToTalLength = 0;
    int fingerIndex = 0;
    Vec3 fingerDefPoint0{0};
    int pressChordNumber = 0;
    Vec3 targetPosi{0}; ///< (0, 0, 0) is no target.
    Vec3 defAngle{0};
    std::array<float, 3> temp_angle{};
    float test_targetDistance = 0, test_lerp = 0;

    void Init(int index, LeftHandGestureFix& host);
    void FingerMove(Vec3 posi, float animTime);
    void S_SetDefPosi();
    void SetAngle();
    /// As its tip comes to its rest, brings its joints to the chain foreseen there, which curls no further than a
    /// finger folds: the chain's own descent may fold it double on its way to a rest near its knuckle.
    void followRest();
    /// Records the rest point's world position, and the knuckle's and the bend hint's, with the wrist where it goes.
    void recordRest();
    bool hasTarget() const { return targetPosi != Vec3(0); }
    /// Its bones' lengths and thickness.
    HandGeometry::FingerBones bones() const;
    /// Its joints once its chain has brought the tip to `tipAt` from the knuckle recorded with the rest: pressing
    /// `pressCount` strings, or resting when that is 0.
    FingerJoints::Joints jointsAt(Vec3 tipAt, int pressCount) const;
    /// It, pressing `pressCount` strings with its tip at `tipAt`, as the fan of the pressing fingers takes it.
    FingerJoints::Press press(Vec3 tipAt, int pressCount) const;
    /// Stands its chain aside so for its fellows as it presses, or upright again; a finger without a target stands
    /// upright.
    void setFan(FingerJoints::Fan fan);
    /// Its joints where they stand now.
    FingerJoints::Joints jointsNow() const;
    /// The rest nearest the recorded one from which it keeps `margin` of skin from the others' chains.
    Vec3 clearedRest(Vec3 towardsBridge, Vec3 up, const std::vector<FingerJoints::Placed>& others, float margin,
                     const std::function<float(Vec3)>& outside) const;

private:
    engine::Node* base() const;
    /// Turns its bones by `share` of the way to the joints `joints`, from the knuckle to the tip.
    void bendTowards(const FingerJoints::Joints& joints, float share);
    /// The thumb's chain has a bone fewer: its knuckle is the tip's grandparent.
    engine::Node* knuckle() const;

    engine::Ref<LeftHandGestureFix> _host;
    Vec3 _rest0{0}, _knuckle0{0}, _hint0{0};
    /// The hint's own place, and how the world maps into its parent's space with the wrist where it goes.
    Vec3 _hintAt{0};
    glm::mat4 _toHintParent{1};
    FingerJoints::Fan _fan;
    engine::Tween fingerMove;
    /// The joints other than the middle one, from the base down, with their turns at `Init`.
    std::vector<std::pair<engine::Ref<engine::Node>, base::Quat>> _restTurns;
};

/// A joint that follows the bend of the joint above it: a share of its parent's z turn.
class MidJointCtr : public engine::Component {
public:
    static void describe(engine::Schema<MidJointCtr> schema) {
        schema.field("initRotate", &MidJointCtr::initRotate).field("mult", &MidJointCtr::mult);
    }

    /// A parent z above 180 counts as 0.
    static float followZ(float parentZ, float mult, float initRotate);

    engine::Ref<engine::Node> parentJointTrans;
    engine::Ref<engine::Node> tipJointTrans;
    Vec3 startRotate{0};
    float initRotate = 0;
    float mult = 2.5f;

    void onStart() override;
    void update() override;
};

} // namespace app
