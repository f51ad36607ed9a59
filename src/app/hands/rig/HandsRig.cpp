#include "app/hands/rig/HandsRig.h"

#include "app/hands/CameraPointSet.h"
#include "app/hands/GuitaBodyCtr.h"
#include "app/hands/LeftHandGestureFix.h"
#include "app/hands/RightHandGestureFix.h"
#include "app/hands/rig/Gestures.h"
#include "app/hands/rig/HandGeometry.h"
#include "app/hands/rig/RigNodes.h"
#include "app/hands/rig/RigVisuals.h"
#include "app/hands/rig/WristPoses.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "engine/graphics/Camera.h"
#include "engine/world/MeshRenderer.h"

#include <fmt/format.h>

namespace app {

namespace {

using namespace engine;

constexpr std::array<const char*, 5> fingerNames{"thumb", "index", "middle", "ring", "little"};

// A viewpoint looking from `from` at `at`, both in its parent's space. By default the player's own view: string 1
// at the top, the nut on the left.
Node& viewpoint(Node& parent, std::string name, Vec3 from, Vec3 at, Vec3 up = {0, -1, 0}) {
    Node& node = rigNode(parent, std::move(name), from);
    node.lookAt(parent.toWorld(at), parent.toWorldDirection(up));
    return node;
}

Camera& camera(Node& parent, std::string name) {
    // The cards that show the views are white.
    return addViewCamera(rigNode(parent, std::move(name)), Color::white());
}

struct Built {
    Node* guitar;
    std::vector<Ref<Node>> strings;
    PointCtr* points;
};

Built buildInstrument(Node& root, const InstrumentMetrics& metrics) {
    Built built;
    Node& guitar = rigNode(root, "guitar");
    built.guitar = &guitar;
    GuitaBodyCtr& body = guitar.addComponent<GuitaBodyCtr>();
    built.points = &buildInstrumentNodes(guitar, body, metrics);
    built.strings = body.qinxian;
    return built;
}

// The wrist poses fitted to the shapes that take them, as packaged; the hand's own, unfitted, when they cannot be
// read.
std::vector<WristPoseFit::WristPose> packagedWristPoses(const InstrumentMetrics& metrics) {
    const char* file = WristPoses::fileOf(metrics.type);
    const auto text = base::readTextFile(base::packagedFile(file));
    if (auto poses = text ? WristPoses::read(*text) : std::nullopt)
        return std::move(*poses);
    base::logError("The left hand's wrist poses {} cannot be read: the hand takes its own", file);
    return {};
}

// The authored wrist poses that the left hand picks from, as packaged.
void buildWristPoses(Node& controller, const InstrumentMetrics& metrics, LeftHandGestureFix& left) {
    Node& poses = rigNode(controller, "handTypePoints");
    const std::vector<WristPoseFit::WristPose> fitted = packagedWristPoses(metrics);
    for (int pose = 0; pose < WristPoses::count; ++pose) {
        const WristPoseFit::WristPose wrist =
            pose < std::ssize(fitted) ? fitted[size_t(pose)] : WristPoses::unfitted(metrics, pose);
        Node& at = rigNode(poses, fmt::format("pose{}", pose), wrist.position);
        at.setLocalEulerAngles(wrist.eulerAngles);
        left.handTypePointObjs.emplace_back(at);
    }
}

// The hand: the wrist with its fingers' chains and rest points, and the handles that the fingertips reach for.
void buildLeftFingers(Node& root, const InstrumentMetrics& metrics, LeftHandGestureFix& left, RigParts& parts) {
    const Vec3 wristAt = HandGeometry::wristAtFirstFret(metrics);
    Node& hand = rigNode(root, "hand_left");
    Node& wrist = rigNode(hand, "left_hand_position", wristAt);
    left.wristObj = wrist;
    parts.leftWrist = &wrist;
    rigNode(wrist, "fulcrum", HandGeometry::leftFingers()[2].knuckle);
    left.handSkinObj = rigNode(wrist, "skin");
    Node& tips = rigNode(hand, "tips");
    for (int finger = 0; finger < 5; ++finger) {
        const char* name = fingerNames[size_t(finger)];
        const FingerChain chain = buildLeftFinger(wrist, metrics, finger, [name](int joint) {
            return joint == 0 ? fmt::format("{}_base", name) : fmt::format("{}_{}", name, joint);
        });
        const Vec3 rest = HandGeometry::restFromWrist(metrics, finger);
        C_Finger& record = chain.knuckle->addComponent<C_Finger>();
        record.tip = *chain.tip;
        record.fingerMidJoint = *chain.middle;
        record.fingerDefPoint = rigNode(wrist, fmt::format("{}_rest", name), rest);
        record.skinRadius = HandGeometry::leftFingers()[size_t(finger)].radius;
        record.fingerTip = rigNode(tips, fmt::format("{}_handle", name), wristAt + rest);
        left.fingerList.emplace_back(record);
        parts.leftFingerBases.emplace_back(*chain.knuckle);
        parts.leftHandles.push_back(record.fingerTip);
    }
    // The thumb's handle is placed at its rest by its own numbers, in a space turned to match them.
    Node& thumbSpace = rigNode(hand, "thumb_space", wristAt);
    thumbSpace.setLocalRotation(
        base::fromToRotation(LeftHandGestureFix::thumbRest, HandGeometry::thumbRestFromWrist(metrics)));
    thumbSpace.setLocalScale(
        Vec3(glm::length(HandGeometry::thumbRestFromWrist(metrics)) / glm::length(LeftHandGestureFix::thumbRest)));
    left.fingerList[0]->fingerTip->setParent(thumbSpace, true);
    left.thumbDefPoint = rigNode(hand, "thumbDefPoint", wristAt + HandGeometry::thumbRestFromWrist(metrics));
}

// The left view: a rig of viewpoints that rides along the neck with the hand, and its two cameras.
void buildLeftView(Node& controller, const InstrumentMetrics& metrics, LeftHandGestureFix& left) {
    Node& rig = rigNode(controller, "CameraPoint");
    left.cameraRootObj = rig;
    CameraPointSet& presets = rig.addComponent<CameraPointSet>();
    const Vec3 fulcrum = HandGeometry::wristAtFirstFret(metrics) + HandGeometry::leftFingers()[2].knuckle;
    // The start view stands the neck up with the nut at the top and string 6 on the left, as the chord diagrams
    // beside it are drawn, and looks from in front of the bass side, so that the fingers' arches over the strings
    // show. It is framed for the middle of the picture, which is what a square card shows of it.
    presets.topPointDis = {0.09f, 0.15f, 0.24f};
    Node& topFollow =
        viewpoint(rig, "TopFollow", fulcrum + presets.topPointDis, fulcrum + Vec3(0.002f, 0.0f, -0.01f), {-1, 0, 0});
    presets.topFollow = topFollow;
    Camera& main = camera(topFollow, "Main Camera");
    main.cullingMask = engine::LayerMask{~engine::LayerMask::of({frontLayer()}).bits};
    // The second camera draws the cursors over the hand, so that a pressed point shows through the finger on it.
    Camera& front = camera(main.node(), "FrontCamera");
    front.cullingMask = engine::LayerMask::of({frontLayer()});
    front.clearFlags = ClearMode::DepthOnly;
    front.depth = 1;
    presets.cameraTrans = main.node();
    const Vec3 neck{0.09f, 0, 0};
    presets.front = viewpoint(rig, "front", neck + Vec3(0, -0.3f, 0.16f), neck);
    presets.right = viewpoint(rig, "right", Vec3(metrics.scale * 0.7f, -0.06f, 0.14f), neck);
    presets.top = viewpoint(rig, "top", neck + Vec3(0, 0, 0.32f), neck);
    presets.back = viewpoint(rig, "back", neck + Vec3(0, 0.06f, -0.3f), neck, {0, 1, 0});
    presets.distance =
        viewpoint(rig, "distance", Vec3(metrics.scale * 0.4f, -0.55f, 0.8f), Vec3(metrics.scale * 0.5f, 0, 0));
    // The free orbit looks along its own turn from this offset above and behind the fulcrum, which therefore stands
    // below the middle of its picture by the angle of the offset: well inside the 20 degrees of half its view.
    presets.camHeight = 0.04f;
    presets.aroundDistance = 0.3f;
}

void buildLeftHand(Node& root, const InstrumentMetrics& metrics, const Built& instrument, RigParts& parts) {
    Node& controller = rigNode(root, "LeftHandCtr");
    LeftHandGestureFix& left = controller.addComponent<LeftHandGestureFix>();
    left.guitaType = metrics.type;
    left.guitaObj = *instrument.guitar;
    left.chordObjs = instrument.strings;
    left.pointCtr = *instrument.points;
    buildWristPoses(controller, metrics, left);
    buildLeftFingers(root, metrics, left, parts);
    buildLeftView(controller, metrics, left);
}

void buildRightHand(Node& root, const InstrumentMetrics& metrics, const Built& instrument, RigParts& parts) {
    Node& hand = rigNode(root, "hand_right");
    const Vec3 at = HandGeometry::rightHandRoot(metrics);
    Camera& view = camera(hand, "RightHandCamera");
    view.cullingMask = engine::LayerMask{~engine::LayerMask::of({leftHandLayer()}).bits};
    // From above the bass side, as the player looks down at the strumming hand.
    view.node().setLocalPosition(at + Vec3(-0.02f, 0.2f, 0.26f));
    view.node().lookAt(hand.toWorld(at + Vec3(-0.01f, 0, -0.03f)), {0, -1, 0});
    Node& handRoot = rigNode(hand, "right_hand_root", at);
    RightHandGestureFix& right = rigNode(handRoot, "gesture").addComponent<RightHandGestureFix>();
    right.guitaType = metrics.type;
    right.guitaObj = *instrument.guitar;
    right.stringObjArr = instrument.strings;
    right._gestureData = gestureFileOf(metrics.type);
    right.wristCtr = rigNode(handRoot, "wrist");
    parts.rightWrist = right.wristCtr.get();
    right.wristDefPosiObj = rigNode(handRoot, "wrist_rest");
    // The tips ride on the wrist until a blend drives them: the thumb and the index, which every stroke drives, are
    // then taken under the root, and the others go on riding with the hand as it turns.
    for (const char* name : fingerNames)
        right.fingerTipCtrss.emplace_back(rigNode(*right.wristCtr, fmt::format("{}_tip", name)));
    parts.rightHandles = right.fingerTipCtrss;
    Forearm forearm = rightForearm(metrics);
    forearm.onEdge -= at;
    forearm.wrist -= at;
    parts.rightForearm = forearm;
    Node& plucks = rigNode(handRoot, "pizzicato");
    for (int string = 0; string < metrics.strings; ++string)
        for (int sub = 0; sub < 2; ++sub)
            rigNode(plucks, fmt::format("pluck_{}_{}", string + 1, sub), pluckPoint(metrics, string, sub) - at);
    right._pizzicatoPoint = plucks;
}

} // namespace

void HandsRig::describe(Schema<HandsRig> schema) {
    schema.choice("instrument", &HandsRig::instrument, guitaTypeNames);
}

void HandsRig::onCreate() {
    // Built hidden, so that the controllers wake with their parts in place.
    Node& rig = rigNode(node(), "rig");
    rig.setActive(false);
    const InstrumentMetrics& metrics = instrumentMetrics(instrument);
    const Built instrumentParts = buildInstrument(rig, metrics);
    RigParts parts{instrumentParts.guitar, instrumentParts.strings};
    buildLeftHand(rig, metrics, instrumentParts, parts);
    buildRightHand(rig, metrics, instrumentParts, parts);
    dressInstrument(metrics, parts);
    dressLeftHand(parts);
    for (const Ref<MeshRenderer>& skin : rig.at("hand_left").componentsInChildren<MeshRenderer>())
        if (skin->layer == engine::Layer{})
            skin->layer = leftHandLayer();
    dressRightHand(parts);
    // The left hand's presets look for the hand by its path, so it comes out first.
    for (const char* part : {"hand_left", "guitar", "LeftHandCtr", "hand_right"})
        rig.at(part).setParent(node(), false);
    rig.destroy();
}

REGISTER_COMPONENT(HandsRig);

} // namespace app
