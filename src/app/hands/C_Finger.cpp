#include "app/hands/C_Finger.h"

#include "app/hands/LeftHandGestureFix.h"
#include "app/hands/WorldPose.h"
#include "base/Log.h"
#include "engine/world/IkChain.h"

using namespace engine;

namespace app {

namespace {

float length(const Node* node) {
    return node ? glm::length(node->localPosition()) : 0.0f;
}

Node* hintOf(const Node* knuckle) {
    const IkChain* chain = knuckle ? knuckle->findComponent<IkChain>() : nullptr;
    return chain ? chain->hint.get() : nullptr;
}

} // namespace

int C_Finger::bendAngle(float ratio) {
    int angle = 0;
    for (const auto& [key, value] : ratioDic) {
        if (key < ratio)
            break;
        angle = value;
    }
    return angle;
}

float C_Finger::bendZ(int tableAngle, int pressChordNumber, float lerp) {
    return static_cast<float>(tableAngle) + (pressChordNumber == 2 ? (1 - lerp) * 25 : 0.0f);
}

Node* C_Finger::base() const {
    Node* joint = tip.get();
    for (int up = 0; joint && up < 3; ++up)
        joint = joint->parent();
    return joint;
}

void C_Finger::Init(int index, LeftHandGestureFix& host) {
    fingerIndex = index;
    _host = host;
    if (!tip || !fingerMidJoint || !fingerDefPoint || !fingerTip) {
        base::logError("Finger {} of {} lacks a joint or a handle", index, node().path());
        return;
    }
    const Node* parent = tip->parent();
    fingerToTalLength = length(tip.get()) + length(parent);
    if (index != 0)
        fingerToTalLength += length(parent ? parent->parent() : nullptr);
    defAngle = fingerMidJoint->localEulerAngles();
    _restTurns.clear();
    for (Node* joint = tip->parent(); joint; joint = joint == base() ? nullptr : joint->parent())
        if (joint != fingerMidJoint.get())
            _restTurns.emplace_back(*joint, joint->localRotation());
    if (const Node* hint = hintOf(knuckle()))
        _hintAt = hint->localPosition();
    recordRest();
}

void C_Finger::recordRest() {
    if (fingerDefPoint)
        fingerDefPoint0 = _rest0 = fingerDefPoint->worldPosition();
    if (const Node* root = knuckle()) {
        _knuckle0 = root->worldPosition();
        // The chain bends towards its hint; without one, out of the board, as a finger arches over the strings.
        const Node* hint = hintOf(root);
        _hint0 = hint ? hint->parent()->toWorld(_hintAt) : _knuckle0 + root->forward();
        if (hint)
            _toHintParent = glm::inverse(hint->parent()->worldMatrix());
    }
}

Node* C_Finger::knuckle() const {
    return fingerIndex == 0 && tip && tip->parent() ? tip->parent()->parent() : base();
}

FingerJoints::Joints C_Finger::jointsNow() const {
    FingerJoints::Joints joints;
    const Node* root = knuckle();
    for (const Node* joint = tip.get(); root && joint; joint = joint == root ? nullptr : joint->parent())
        joints.insert(joints.begin(), joint->worldPosition());
    return joints;
}

HandGeometry::FingerBones C_Finger::bones() const {
    HandGeometry::FingerBones bones{Vec3(0), {}, skinRadius};
    // From the tip up: distal, middle, proximal; the thumb has no third.
    const Node* joint = tip.get();
    for (int bone = fingerIndex == 0 ? 1 : 2; joint && bone >= 0; --bone, joint = joint->parent())
        bones.bones[size_t(bone)] = length(joint);
    return bones;
}

Vec3 C_Finger::clearedRest(Vec3 towardsBridge, Vec3 up, const std::vector<FingerJoints::Placed>& others, float margin,
                           const std::function<float(Vec3)>& outside) const {
    // Nearer its knuckle than it reaches curled as far as a finger folds, the tip would fold the chain double.
    const float nearest = FingerJoints::nearestRest(bones(), FingerJoints::fingerCurl);
    const auto outsideOrFolded = [&](Vec3 at) {
        return outside(at) + std::max(nearest - glm::distance(_knuckle0, at), 0.0f);
    };
    return FingerJoints::clearedRest(bones(), _knuckle0, _rest0, _hint0, towardsBridge, up, others, margin,
                                     outsideOrFolded, FingerJoints::fingerCurl);
}

FingerJoints::Joints C_Finger::jointsAt(Vec3 tipAt, int pressCount) const {
    if (fingerIndex == 0)
        return FingerJoints::thumb(bones(), _knuckle0, tipAt, _hint0);
    return pressCount > 0 ? FingerJoints::pressing(press(tipAt, pressCount), _fan)
                          : FingerJoints::resting(bones(), _knuckle0, tipAt, _hint0, FingerJoints::fingerCurl);
}

FingerJoints::Press C_Finger::press(Vec3 tipAt, int pressCount) const {
    return {bones(), _knuckle0, tipAt, _hint0, pressCount};
}

void C_Finger::setFan(FingerJoints::Fan fan) {
    _fan = hasTarget() ? fan : FingerJoints::Fan{};
    Node* hint = hintOf(knuckle());
    if (!hint)
        return;
    const Vec3 world = FingerJoints::leaned(_knuckle0, targetPosi, _hint0, _fan.lean);
    hint->setLocalPosition(_fan.lean == 0 ? _hintAt : Vec3(_toHintParent * glm::vec4(world, 1)));
}

void C_Finger::FingerMove(Vec3 posi, float animTime) {
    if (!fingerTip)
        return;
    fingerMove.pause();
    fingerMove = moveWorld(*fingerTip, posi, animTime);
}

void C_Finger::S_SetDefPosi() {
    if (fingerIndex == 0 || !_host || !fingerMidJoint)
        return;
    FingerMove(fingerDefPoint0, _host->animTime);
    tween(*fingerMidJoint).rotation(defAngle, _host->animTime);
    // The other joints go back with it, so that the chain curls from the same start to the rest, and the finger
    // takes one shape there whatever it held before.
    for (const auto& [joint, turn] : _restTurns)
        if (joint)
            tween(*joint).localRotation(turn, _host->animTime);
}

void C_Finger::SetAngle() {
    const Node* root = base();
    if (!root || !fingerMidJoint || !fingerTip || fingerToTalLength <= 0)
        return;
    const float reach = glm::distance(targetPosi, root->worldPosition());
    const float ratio = reach / fingerToTalLength;
    const int angle = bendAngle(ratio);
    temp_angle = {reach, ratio, static_cast<float>(angle)};
    test_targetDistance = glm::distance(targetPosi, fingerTip->worldPosition());
    test_lerp = std::clamp(2 * test_targetDistance / fingerToTalLength, 0.0f, 1.0f);
    const Quat current = fingerMidJoint->localRotation();
    const Vec3 euler = fingerMidJoint->localEulerAngles();
    const Quat bent = fromEulerAngles({euler.x, euler.y, bendZ(angle, pressChordNumber, test_lerp)});
    // As the tip arrives the joint takes the bend; far from its target it keeps its turn.
    fingerMidJoint->setLocalRotation(base::nlerp(bent, current, test_lerp));
    // The chain's own descent goes on from whatever shape the finger held before, and may fold it otherwise than its
    // fellows foresee as it stands aside for them: as the tip arrives, the joints come to the shape foreseen.
    bendTowards(jointsAt(targetPosi, pressChordNumber), 1 - test_lerp);
}

void C_Finger::followRest() {
    if (fingerIndex == 0 || !fingerTip || fingerToTalLength <= 0)
        return;
    const float lerp =
        std::clamp(2 * glm::distance(fingerDefPoint0, fingerTip->worldPosition()) / fingerToTalLength, 0.0f, 1.0f);
    bendTowards(jointsAt(fingerDefPoint0, 0), 1 - lerp);
}

void C_Finger::bendTowards(const FingerJoints::Joints& joints, float share) {
    std::vector<Node*> chain;
    for (Node* joint = tip.get(); joint; joint = joint == knuckle() ? nullptr : joint->parent())
        chain.insert(chain.begin(), joint);
    if (chain.size() != joints.size() || share <= 0)
        return;
    // Each bone in turn, from the knuckle down, turned the least way that points it at its next joint.
    for (size_t bone = 0; bone + 1 < chain.size(); ++bone) {
        const Vec3 now = chain[bone + 1]->worldPosition() - chain[bone]->worldPosition();
        const Vec3 wanted = joints[bone + 1] - joints[bone];
        const Quat turned = chain[bone]->worldRotation();
        chain[bone]->setWorldRotation(base::slerp(turned, base::fromToRotation(now, wanted) * turned, share));
    }
}

float MidJointCtr::followZ(float parentZ, float mult, float initRotate) {
    return (parentZ > 180 ? 0.0f : parentZ) / mult + initRotate;
}

void MidJointCtr::onStart() {
    tipJointTrans = node().childCount() > 0 ? Ref<Node>(node().child(0)) : Ref<Node>();
    parentJointTrans = node().parent();
    startRotate = node().localEulerAngles();
}

void MidJointCtr::update() {
    if (!parentJointTrans)
        return;
    const float z = followZ(parentJointTrans->localEulerAngles().z, mult, initRotate);
    node().setLocalEulerAngles({startRotate.x, startRotate.y, z});
}

REGISTER_COMPONENT(C_Finger);
REGISTER_COMPONENT(MidJointCtr);

} // namespace app
