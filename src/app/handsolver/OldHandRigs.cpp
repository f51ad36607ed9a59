#include "app/handsolver/OldHandRigs.h"

#include "app/hands/GuitaBodyCtr.h"
#include "app/hands/PointCtr.h"
#include "app/hands/rig/FretGrid.h"
#include "app/hands/rig/HandGeometry.h"
#include "app/hands/rig/HandModel.h"
#include "app/hands/rig/Instrument.h"
#include "app/hands/rig/RigVisuals.h"
#include "app/handsolver/HandParams.h"
#include "app/handsolver/RightHandCtr.h"
#include "engine/graphics/Camera.h"
#include "engine/world/IkChain.h"
#include "engine/world/MeshBuilder.h"
#include "engine/world/MeshRenderer.h"

#include <fmt/format.h>

namespace app {

namespace {

using engine::Node;
using engine::NodeKind;

Node& point(Node& parent, std::string name, Vec3 position = Vec3(0)) {
    Node& node = Node::create(std::move(name), parent, NodeKind::Plain);
    node.setLocalPosition(position);
    return node;
}

/// The strings and the grid under `guitar`, handed to `body`.
void buildStringsAndGrid(Node& guitar, GuitaBodyCtr& body, const InstrumentMetrics& metrics) {
    body.qinxian.clear();
    for (int string = 0; string < metrics.strings; ++string) {
        const auto ends = stringEnds(metrics, string);
        Node& line = point(guitar, fmt::format("string{}", string + 1), (ends[0] + ends[1]) / 2.0f);
        line.setLocalEulerAngles({0, 0, 270});
        body.qinxian.emplace_back(line);
    }
    Node& grid = point(guitar, "Point");
    buildFretGrid(grid, metrics);
    grid.addComponent<PointCtr>();
}

Node& buildInstrument(Node& qinPoint, const InstrumentMetrics& metrics) {
    Node& guitar = point(qinPoint, "guitar");
    // Hidden while it is built, so that the body wakes with its strings in place.
    guitar.setActive(false);
    GuitaBodyCtr& body = guitar.addComponent<GuitaBodyCtr>();
    for (const char* part : {"body", "neck", "fretboard", "headstock"})
        body.qinshen.emplace_back(point(guitar, part));
    buildStringsAndGrid(guitar, body, metrics);
    dressInstrument(metrics, {&guitar, body.qinxian});
    guitar.setActive(true);
    return guitar;
}

/// The arm reaches for its target: a chain from the shoulder to a point at the wrist that keeps the rest offset of the
/// target from the wrist, so that the wrist follows the target as it moves along the neck. Only the target's place
/// counts: its turn, which the arm move also drives, belongs to the rig that the solver's tables were made for. The
/// wrist's own joint is left to the hand node, which the arm move turns. The chain sits above the fingers' chains,
/// so that it is solved before them and the fingers reach from where the wrist has come to. It has no hint: the
/// bend that the step from the wrist to the target already makes is the one to keep, and a hint on another side
/// would roll the whole arm, and the hand with it, over to that side.
void followArmTarget(Node& hand, Node& wrist, Node& target) {
    Node& reach = point(wrist, "arm_reach");
    reach.setWorldPosition(target.worldPosition());
    std::vector<Ref<Node>> bones;
    for (Node* bone = &reach; bone != &hand; bone = bone->parent())
        bones.emplace(bones.begin(), *bone);
    engine::IkChain& chain = hand.addComponent<engine::IkChain>();
    chain.bones = std::move(bones);
    chain.target = target;
    chain.joint(int(chain.bones.size()) - 2).driven = true;
    chain.iterations = 12;
}

/// The hands' own left view for a chord at the first frets: from the fingers' side, string 1 at the top.
void viewOfFirstFrets(Node& parent, const InstrumentMetrics& metrics) {
    const Vec3 fulcrum = HandGeometry::wristAtFirstFret(metrics) + HandGeometry::leftFingers()[2].knuckle;
    rigCamera(parent, fulcrum + Vec3(0.015f, 0.11f, 0.21f), fulcrum + Vec3(0.015f, 0, -0.01f), {0, -1, 0});
}

/// A small ball of skin on a node that stands for a fingertip of a rig with no bones.
void markTip(Node& tip, float radius) {
    Node& ball = point(tip, "skin");
    engine::MeshRenderer& renderer = ball.addComponent<engine::MeshRenderer>();
    renderer.setMesh(engine::MeshBuilder::sphere(radius, 16));
    renderer.setMaterial(engine::Material(engine::MaterialKind::Lit, HandModel::skin));
}

} // namespace

engine::Camera& rigCamera(Node& parent, Vec3 from, Vec3 at, Vec3 up) {
    Node& view = point(parent, "HandCamera", from);
    view.lookAt(parent.toWorld(at), parent.toWorldDirection(up));
    engine::Camera& camera = view.addComponent<engine::Camera>();
    camera.isMain = false;
    camera.orthographic = false;
    camera.fieldOfView = 40;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = 10;
    camera.backgroundColor = base::Color::rgb(0xF5F5F5);
    return camera;
}

Node& buildLeftHandRig(Node& parent, GuitaType type) {
    const InstrumentMetrics& metrics = instrumentMetrics(type);
    Node& root = point(parent, "hands", rigStand);
    root.setActive(false);
    buildInstrument(point(root, "qinPoint"), metrics);

    Node& hand = point(root, "hand_left");
    // The arm target rests where the solver aims it for a chord of the first three frets, behind the neck on the
    // thumb's side, and the arm move takes it from there.
    const HandParams& params = leftHandParams(type);
    const int thumbSide = metrics.strings - 1;
    const Vec3 firstFrets = 0.5f * (fretPoint(metrics, thumbSide, 1) + fretPoint(metrics, thumbSide, 3)) +
                            params.artificeAndGuitaDisDamping + params.PressureFingerDisDamping[0];
    Node& target = point(hand, "left_hand_position", firstFrets);
    // The arm hangs from the shoulder behind the neck; its last link ends at the hands' wrist for the first frets,
    // where the hand node that the arm move turns carries the palm and the fingers of the hands' proportions.
    const Vec3 wrist = HandGeometry::wristAtFirstFret(metrics);
    const Vec3 shoulder = wrist + Vec3(0.24f, -0.051f, -0.3f);
    Node* link = &point(hand, "upperarm_l", shoulder);
    for (const char* name : {"lowerarm1_l", "lowerarm2_l", "lowerarm3_l"})
        link = &point(*link, name, (wrist - shoulder) / 3.0f);
    Node& fulcrum = point(*link, "fulcrum");
    followArmTarget(hand, fulcrum, target);
    Node& rotate = point(fulcrum, "rotateCtr");
    Node& palm = point(rotate, "hand_l");
    RigParts parts{};
    parts.leftWrist = &palm;
    for (int finger = 0; finger < 5; ++finger) {
        const HandGeometry::FingerBones& bones = HandGeometry::leftFingers()[size_t(finger)];
        Node& knuckle = point(palm, fmt::format("{}_1", finger), bones.knuckle);
        knuckle.setLocalRotation(HandGeometry::knuckleRotation(metrics, finger));
        Node* joint = &knuckle;
        const int count = finger == 0 ? 2 : 3;
        for (int bone = 0; bone < count; ++bone)
            joint = &point(*joint, fmt::format("{}_{}", finger, bone + 2), {0, bones.bones[size_t(bone)], 0});
        Node& tip = point(target, fmt::format("left_hand_finger_{}_position", finger));
        tip.setWorldPosition(palm.toWorld(HandGeometry::restFromWrist(metrics, finger)));
        parts.leftFingerBases.emplace_back(knuckle);
        parts.leftHandles.emplace_back(tip);
    }
    dressLeftHand(parts);
    viewOfFirstFrets(root, metrics);
    return root;
}

Node& buildHandTestRig(Node& parent) {
    const InstrumentMetrics& metrics = instrumentMetrics(GuitaType::Guita);
    Node& root = point(parent, "hand", rigStand);
    root.setActive(false);
    point(root, "qinPoint");
    const Vec3 firstFret = fretPoint(metrics, metrics.strings - 1, 1);
    Node& ctr = point(point(root, "hand_left"), "ctr");
    point(ctr, "art", firstFret);
    // This hand has tips and no bones: each tip shows as a ball of skin, the thumb's the largest.
    for (int finger = 0; finger < 5; ++finger)
        markTip(point(ctr, fmt::format("finger{}", finger), firstFret), finger == 0 ? 0.007f : 0.0055f);
    point(point(root, "nullJoint"), "hand_l", firstFret);
    viewOfFirstFrets(root, metrics);
    return root;
}

RightHandRig buildRightHandRig(Node& parent) {
    const InstrumentMetrics& metrics = instrumentMetrics(GuitaType::Guita);
    RightHandRig rig{};
    Node& qinPoint = point(parent, "qinPoint", rigStand);
    buildInstrument(qinPoint, metrics);
    // The hand rests above the strings between the sound hole and the bridge, the tips reaching down to them.
    const Vec3 hand = rigStand + pluckPoint(metrics, 2, 0) + Vec3(0, 0.08f, 0.09f);
    Node& right = point(parent, "right_hand", hand - Vec3(-0.2076f, -0.2697f, -0.3994f));
    rig.root = &right;
    rig.controller = &point(right, "artificeCtr", Vec3(-0.2076f, -0.2697f, -0.3994f));
    for (int finger = 0; finger < 5; ++finger)
        rig.tips[size_t(finger)] = &point(*rig.controller, fmt::format("tip{}", finger));
    rig.wrist = &point(right, "wristDefPosi", rig.controller->localPosition());
    rig.sweep = &point(right, "sweepArtificePosi", rig.controller->localPosition() + Vec3(0, 0.01f, 0));
    // The hands' right hand rides on the controller, its fingers reaching for the tips.
    RigParts parts{};
    parts.rightWrist = rig.controller;
    for (Node* tip : rig.tips)
        parts.rightHandles.emplace_back(*tip);
    dressRightHand(parts);
    // From above the bass side, as the player looks down at the strumming hand.
    const Vec3 strings = rigStand + pluckPoint(metrics, 2, 0);
    rigCamera(parent, strings + Vec3(-0.03f, 0.24f, 0.3f), strings + Vec3(0, 0.03f, 0.02f), {0, -1, 0});
    return rig;
}

RightHandCtr& addRightHand(const RightHandRig& rig) {
    RightHandCtr& hand = rig.root->addComponent<RightHandCtr>();
    hand.artificeCtrTrans = *rig.controller;
    for (size_t i = 0; i < rig.tips.size(); ++i)
        hand.fingerTipCtrsTrans[i] = *rig.tips[i];
    hand.wristDefPosiObj = *rig.wrist;
    hand.sweepArtificePosi = *rig.sweep;
    return hand;
}

void OldInstrumentBody::describe(engine::Schema<OldInstrumentBody> schema) {
    schema.choice("instrument", &OldInstrumentBody::instrument,
                  {{"Guita", GuitaType::Guita}, {"Ukulele", GuitaType::Ukulele}});
}

void OldInstrumentBody::onCreate() {
    GuitaBodyCtr& body = node().ensureComponent<GuitaBodyCtr>();
    const InstrumentMetrics& metrics = instrumentMetrics(instrument);
    body.qinshen.clear();
    for (const char* part : {"body", "neck", "fretboard", "headstock"})
        body.qinshen.emplace_back(point(node(), part));
    buildStringsAndGrid(node(), body, metrics);
    dressInstrument(metrics, {&node(), body.qinxian});
    // The body woke before its strings existed: let it take their rest places now.
    body.onCreate();
}

REGISTER_COMPONENT(OldInstrumentBody);

} // namespace app
