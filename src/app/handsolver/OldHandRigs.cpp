#include "app/handsolver/OldHandRigs.h"

#include "app/hands/GuitaBodyCtr.h"
#include "app/hands/rig/HandGeometry.h"
#include "app/hands/rig/HandModel.h"
#include "app/hands/rig/Instrument.h"
#include "app/hands/rig/RigNodes.h"
#include "app/hands/rig/RigVisuals.h"
#include "app/handsolver/HandParams.h"
#include "app/handsolver/RightHandCtr.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/world/IkChain.h"

#include <fmt/format.h>

#include <functional>
#include <string>

using namespace engine;

namespace app {

namespace {

using engine::Node;

Node& buildInstrument(Node& qinPoint, const InstrumentMetrics& metrics) {
    Node& guitar = rigNode(qinPoint, "guitar");
    // Hidden while it is built, so that the body wakes with its strings in place.
    guitar.setActive(false);
    GuitaBodyCtr& body = guitar.addComponent<GuitaBodyCtr>();
    buildInstrumentNodes(guitar, body, metrics);
    dressInstrument(metrics, {&guitar, body.qinxian});
    guitar.setActive(true);
    return guitar;
}

/// The axes of the solver's hand turn in the instrument's space. Its third angle, which it raises as the fingers press
/// strings further across the neck and sets far higher for a barre, rolls the palm about the neck, bringing the
/// knuckles out past the treble edge so that the fingers lie flatter across the strings; its first, which grows with
/// the little finger's string, swings the little finger's side of the hand across the neck, about the fretboard's
/// normal; its second tips the hand about the line across the strings.
Quat turnAxes() {
    return glm::quat_cast(glm::mat3(Vec3(0, 0, 1), Vec3(0, -1, 0), Vec3(1, 0, 0)));
}

/// The solver's hand turn for a hand whose four fingers all lie over the middle string, which is what the hands'
/// proportions are made for: the turn at which the palm stands as built. With every finger on one string s of n, the
/// solver's weighing of the fingers' strings comes to a share s / n of the X range, 0.51 - 1.1 times that share of the
/// Y range and 0.6 times it of the Z range.
Vec3 restTurn(const HandParams& params) {
    const float middle = 0.5f * float(params.guitaChordTotalNum - 1) / float(params.guitaChordTotalNum);
    const Vec2 x = params.artificeXAngleRange, y = params.artificeYAngleRange, z = params.artificeZAngleRange;
    return {x[0] + middle * (x[1] - x[0]), y[0] + (y[1] - y[0]) * (0.51f - 1.1f) * middle,
            z[0] + (z[1] - z[0]) * 0.6f * middle};
}

/// Carries the arm along with its target, before the fingers' chains reach from the palm. The wrist keeps the rest
/// offset of the target from it, in the instrument's space, so that the hand comes along the neck as the target moves;
/// the wrist's own frame stays square to the neck, and the palm below it turns only as the hand node turns it. The arm
/// from the shoulder points at the wrist. Nothing here depends on where the chains left the arm in the last frame.
///
/// The thumb's target lies over the bass edge of the neck, where a thumb that wraps round the neck shows its tip; this
/// hand holds the neck from below the treble edge, and its thumb cannot reach so far. So the thumb's chain reaches for
/// the place behind the neck under that target: as far along the neck, as far across it as the bass string at most, at
/// the depth at which the hand's thumb rests.
class OldArmFollow : public engine::Component {
public:
    static void describe(engine::Schema<OldArmFollow>) {}

    Ref<Node> instrument, target, shoulder, wrist;
    Vec3 reach{0};        ///< From the wrist to the target at rest, in the instrument's space.
    Vec3 shoulderLine{0}; ///< From the shoulder to the wrist at rest, in the space of the shoulder's parent.
    Ref<Node> thumbTip, thumbHold;
    const InstrumentMetrics* metrics = nullptr;
    float thumbDepth = 0; ///< Of the thumb's tip at rest, in the instrument's space.

    void lateUpdate() override {
        if (!instrument || !target || !shoulder || !wrist || !shoulder->parent())
            return;
        const Quat neck = instrument->worldRotation();
        const Vec3 at = target->worldPosition() - neck * reach;
        const Node& body = *shoulder->parent();
        shoulder->setWorldRotation(
            base::fromToRotation(body.toWorldDirection(shoulderLine), at - shoulder->worldPosition()) *
            body.worldRotation());
        wrist->setWorldPosition(at);
        wrist->setWorldRotation(neck * turnAxes());
        if (thumbTip && thumbHold && metrics) {
            Vec3 hold = instrument->toLocal(thumbTip->worldPosition());
            hold.y = std::min(hold.y, stringOffset(*metrics, metrics->strings - 1, hold.x));
            hold.z = thumbDepth;
            thumbHold->setWorldPosition(instrument->toWorld(hold));
        }
    }
};

/// The arm follows its target as `OldArmFollow` says; "arm_reach" below the wrist marks the target's rest place.
void followArmTarget(Node& hand, Node& shoulder, Node& wrist, Node& target, Node& instrument) {
    Node& reach = rigNode(wrist, "arm_reach");
    reach.setWorldPosition(target.worldPosition());
    OldArmFollow& follow = hand.addComponent<OldArmFollow>();
    follow.instrument = instrument;
    follow.target = target;
    follow.shoulder = shoulder;
    follow.wrist = wrist;
    const Quat toNeck = glm::inverse(instrument.worldRotation());
    follow.reach = toNeck * (target.worldPosition() - wrist.worldPosition());
    follow.shoulderLine = hand.toLocalDirection(wrist.worldPosition() - shoulder.worldPosition());
}

/// The thumb's chain reaches for a hold behind the neck that follows the thumb's target, as `OldArmFollow` says.
void holdThumbBehindTheNeck(Node& hand, Node& knuckle, Node& tip, const InstrumentMetrics& metrics) {
    OldArmFollow* follow = hand.findComponent<OldArmFollow>();
    const Ref<engine::IkChain> chain = knuckle.findComponent<engine::IkChain>();
    if (!follow || !chain)
        return;
    Node& hold = rigNode(hand, "thumb_hold");
    hold.setWorldPosition(tip.worldPosition());
    follow->thumbTip = tip;
    follow->thumbHold = hold;
    follow->metrics = &metrics;
    follow->thumbDepth = (HandGeometry::wristAtFirstFret(metrics) + HandGeometry::thumbRestFromWrist(metrics)).z;
    chain->target = hold;
}

/// The arm, which hangs from the shoulder behind the neck; its last link, "fulcrum", ends at the hands' wrist for the
/// first frets, square to the neck in the solver's axes, where the hand node that the arm move turns carries the palm
/// and the fingers of the hands' proportions. It follows the arm target as `OldArmFollow` says.
Node& buildArm(Node& hand, Node& target, Node& guitar, const InstrumentMetrics& metrics) {
    const Vec3 wrist = HandGeometry::wristAtFirstFret(metrics);
    const Vec3 shoulder = wrist + Vec3(0.24f, -0.051f, -0.3f);
    Node& upperArm = rigNode(hand, "upperarm_l", shoulder);
    Node* link = &upperArm;
    for (const char* name : {"lowerarm1_l", "lowerarm2_l", "lowerarm3_l"})
        link = &rigNode(*link, name, (wrist - shoulder) / 3.0f);
    Node& fulcrum = rigNode(*link, "fulcrum");
    fulcrum.setWorldRotation(guitar.worldRotation() * turnAxes());
    followArmTarget(hand, upperArm, fulcrum, target, guitar);
    return fulcrum;
}

/// A finger's middle and end joints are hinges that curl it towards the palm, about the axis its base joint gives
/// them, and no further than a finger can: so a chain bends in the plane that its hint chooses, never sideways or
/// backwards, and no finger crosses over its neighbour to reach its point. The thumb's chain stays free to wrap.
void hingeFingers(const RigParts& parts) {
    for (int finger = 1; finger < 5; ++finger)
        if (const Ref<engine::IkChain> chain = parts.leftFingerBases[size_t(finger)]->findComponent<engine::IkChain>())
            for (const int joint : {1, 2}) {
                chain->joint(joint).hingeAxis = {0, 0, 1};
                chain->joint(joint).minAngle = -5;
                chain->joint(joint).maxAngle = joint == 1 ? 120.f : 100.f;
            }
}

/// Slides the rig's view along the neck after the hand, as the hands' left view follows the fretting hand. The view
/// stands still while the arm target stays within `slack` of its place at rest; beyond that it eases after it so that
/// the target stays that far from the view's middle, and a chord high up the neck shows as one at the first frets does.
class NeckFollowView : public engine::Component {
public:
    static void describe(engine::Schema<NeckFollowView>) {}

    static constexpr float slack = 0.06f;
    /// The share of the way left that the view goes in a second's sixtieth is this times a sixtieth.
    static constexpr float easing = 8;

    Ref<Node> instrument, target;
    Vec3 rest{0};         ///< The view's place at rest.
    float targetRest = 0; ///< The target's place along the neck at rest, in the instrument's space.
    float shown = 0;      ///< How far along the neck from its rest the view stands.

    void lateUpdate() override {
        if (!instrument || !target)
            return;
        const float along = instrument->toLocal(target->worldPosition()).x - targetRest;
        const float wanted = along > slack ? along - slack : along < -slack ? along + slack : 0;
        shown += (wanted - shown) * std::min(1.0f, easing * engine::Time::delta());
        node().setWorldPosition(rest + instrument->toWorldDirection({1, 0, 0}) * shown);
    }
};

/// The hands' own left view for a chord at the first frets: from the fingers' side, string 1 at the top. It follows
/// the arm target along the neck as `NeckFollowView` says.
void viewOfFirstFrets(Node& parent, const InstrumentMetrics& metrics, Node& target, Node& instrument) {
    const Vec3 fulcrum = HandGeometry::wristAtFirstFret(metrics) + HandGeometry::leftFingers()[2].knuckle;
    Node& view =
        rigCamera(parent, fulcrum + Vec3(0.015f, 0.11f, 0.21f), fulcrum + Vec3(0.015f, 0, -0.01f), {0, -1, 0}).node();
    NeckFollowView& follow = view.addComponent<NeckFollowView>();
    follow.instrument = instrument;
    follow.target = target;
    follow.rest = view.worldPosition();
    follow.targetRest = instrument.toLocal(target.worldPosition()).x;
}

/// Where the arm target rests: where the solver aims it for a chord of the first three frets, behind the neck on the
/// thumb's side; the arm move takes it from there.
Vec3 armTargetAtFirstFrets(GuitaType type) {
    const InstrumentMetrics& metrics = instrumentMetrics(type);
    const HandParams& params = leftHandParams(type);
    const int thumbSide = metrics.strings - 1;
    return 0.5f * (fretPoint(metrics, thumbSide, 1) + fretPoint(metrics, thumbSide, 3)) +
           params.artificeAndGuitaDisDamping + params.PressureFingerDisDamping[0];
}

/// The arm and the hand of the hands' proportions under `hand`, following `target` along `instrument`. `turnNode`
/// makes, under the arm's last link, the node whose turn the solver sets; it stands at the rest turn, and the palm
/// below it, named `palmName`, undoes that turn in the solver's axes: so the palm is square to the neck at rest, and
/// any turn that the arm move gives the node turns the palm by the difference, about the neck's axes. `tipOf` makes
/// each finger's tip target, which starts at the finger's rest and which the finger's chain reaches for.
void buildSolverHand(Node& hand, Node& target, Node& instrument, GuitaType type,
                     const std::function<Node&(Node& fulcrum)>& turnNode, const std::string& palmName,
                     const std::function<Node&(int finger)>& tipOf) {
    const InstrumentMetrics& metrics = instrumentMetrics(type);
    Node& fulcrum = buildArm(hand, target, instrument, metrics);
    const Quat rest = base::fromEulerAngles(restTurn(leftHandParams(type)));
    Node& rotate = turnNode(fulcrum);
    rotate.setLocalRotation(rest);
    Node& palm = rigNode(rotate, palmName);
    palm.setLocalRotation(glm::inverse(rest) * glm::inverse(turnAxes()));
    RigParts parts{};
    parts.leftWrist = &palm;
    for (int finger = 0; finger < 5; ++finger) {
        // The solver's rig names a finger's joints by the finger's number, from 1 at the knuckle.
        const FingerChain chain = buildLeftFinger(
            palm, metrics, finger, [finger](int joint) { return fmt::format("{}_{}", finger, joint + 1); });
        Node& tip = tipOf(finger);
        tip.setWorldPosition(palm.toWorld(HandGeometry::restFromWrist(metrics, finger)));
        parts.leftFingerBases.emplace_back(*chain.knuckle);
        parts.leftHandles.emplace_back(tip);
    }
    dressLeftHand(parts);
    hingeFingers(parts);
    holdThumbBehindTheNeck(hand, *parts.leftFingerBases[0], *parts.leftHandles[0], metrics);
}

/// The controller's place in the beat tone, which the hand component sets as its local position; its turn in a single
/// pluck, in which the hand rests; and its turn in a stroke across the strings, which turns it about its own y axis.
constexpr Vec3 beatToneHandPlace = RightHandCtr::beatToneHandPosition;
constexpr Vec3 singlePluckTurn = RightHandCtr::artificeRotArr[int(SignalType::e0_Single)];
constexpr Vec3 sweepTurn = RightHandCtr::artificeRotArr[int(SignalType::e2_Sweep)];

/// Where the controller rests from the pluck point of string 3: towards the bridge and above the strings. A stroke
/// across the strings turns the hand about it through the angle that carries a point on a circle about it from the
/// first string to the last; from here that arc crosses every string, where from over the bass side it would be a
/// half turn.
constexpr Vec3 controllerFromStrings{0.15f, 0, 0.09f};

/// How much nearer the strings than at rest the controller stands for a stroke across them: the striking tip then
/// crosses the strings with its skin just over them, where from the rest it would pass three centimetres above. Any
/// nearer, and the thumb that ends an arpeggio beyond the bass string would sink into the top of the body.
constexpr float strokeDrop = 0.02f;

/// Where the bend hint of each of our fingers lies from its knuckle, in the wrist's space: ahead of the knuckle and off
/// the back of the hand, so that a finger curls towards the palm with its joints bulging out on the back.
constexpr Vec3 bendHintFromKnuckle{0, -0.04f, -0.02f};

/// The way from our wrist to the elbow, in the guitar's space with the controller at rest.
constexpr Vec3 forearmFromWrist{0.3f, 1, 0.7f};

/// The frame of the stroke tables' fingertips and our wrist, in the guitar's space with the controller at rest.
struct OldRightHandFit {
    Vec3 tipsAt;
    Quat tipsTurn;
    float tipsScale;
    Vec3 wristAt;
    Quat wristTurn;
};

/// The tables hold the ready tips of a single pluck about 0.1 below the controller's own point (along the frame's
/// -y), fanned from the thumb to the little finger along its z, the longest fingers reaching out furthest along its
/// -x. Their index and middle tips lie 4.4 cm apart, where ours, curled, lie 2 cm apart as our knuckles do: so the
/// frame scales them by 0.45. Its y stands along the guitar's forward axis, so that the tips hang down onto the
/// strings, and its turn about that axis is the least-squares fit of the ready tips of the thumb, index, middle and
/// ring fingers across the strings onto strings 6, 4, 3 and 2, among the turns that point the fingers to the treble
/// side (the other one points them back at the bass side). That turn is 58.8 degrees and leaves each of those tips
/// within 6 mm of its string; the frame then centres them along the strings at the pluck point, just above the
/// strings.
///
/// Our wrist hangs with its palm to the strings, its knuckles along the tables' fan and its fingers pointing as theirs
/// do, rolled 25 degrees about the fingers with the thumb's side down, as a hand over the strings leans. It stands
/// where our knuckles stand, in least squares, over the ready tips as far as fingers curled to 0.8 of their length
/// hold them, each tip ahead of its knuckle by half the finger's length and below it by six tenths; and 6 mm nearer
/// the thumb's tip, which our shorter thumb would not reach from there.
OldRightHandFit oldRightHandFit(Vec3 strings) {
    const float turn = glm::radians(58.8f);
    const Vec3 x{std::cos(turn), std::sin(turn), 0}, y{0, 0, 1}, z{std::sin(turn), -std::cos(turn), 0};
    OldRightHandFit fit{};
    fit.tipsTurn = glm::quat_cast(glm::mat3(x, y, z));
    fit.tipsScale = 0.45f;
    fit.tipsAt = strings + Vec3(0.0194f, 0.0238f, 0.0417f);
    // Our wrist's x runs along the tables' fan, its y (the palm's side) down their -y, its z back along their x.
    fit.wristTurn = fit.tipsTurn * glm::quat_cast(glm::mat3(Vec3(0, 0, 1), Vec3(0, -1, 0), Vec3(1, 0, 0))) *
                    base::angleAxis(-25, {0, 0, 1});
    fit.wristAt = strings + Vec3(0.0587f, 0.0698f, 0.043f);
    return fit;
}

} // namespace

engine::Camera& rigCamera(Node& parent, Vec3 from, Vec3 at, Vec3 up) {
    Node& view = rigNode(parent, "HandCamera", from);
    view.lookAt(parent.toWorld(at), parent.toWorldDirection(up));
    return addViewCamera(view, base::Color::rgb(0xF5F5F5));
}

Node& buildLeftHandRig(Node& parent, GuitaType type) {
    const InstrumentMetrics& metrics = instrumentMetrics(type);
    Node& root = rigNode(parent, "hands", rigStand);
    root.setActive(false);
    buildInstrument(rigNode(root, "qinPoint"), metrics);
    Node& hand = rigNode(root, "hand_left");
    Node& target = rigNode(hand, "left_hand_position", armTargetAtFirstFrets(type));
    buildSolverHand(
        hand, target, root.at("qinPoint").at("guitar"), type,
        [](Node& fulcrum) -> Node& { return rigNode(fulcrum, "rotateCtr"); }, "hand_l",
        [&target](int finger) -> Node& {
            return rigNode(target, fmt::format("left_hand_finger_{}_position", finger));
        });
    viewOfFirstFrets(root, metrics, target, root.at("qinPoint").at("guitar"));
    return root;
}

Node& buildHandTestRig(Node& parent, GuitaType type) {
    const InstrumentMetrics& metrics = instrumentMetrics(type);
    Node& root = rigNode(parent, "hand", rigStand);
    root.setActive(false);
    // The body comes later, from the hand's own template, at the place and turn of "qinPoint".
    Node& qinPoint = rigNode(root, "qinPoint");
    Node& hand = rigNode(root, "hand_left");
    Node& ctr = rigNode(hand, "ctr");
    Node& target = rigNode(ctr, "art", armTargetAtFirstFrets(type));
    // This rig's solver moves the tips alone; the hand's chains reach for them, as on the left hand's rig.
    buildSolverHand(
        hand, target, qinPoint, type,
        [](Node& fulcrum) -> Node& { return rigNode(rigNode(fulcrum, "nullJoint"), "hand_l"); }, "wrist",
        [&ctr](int finger) -> Node& { return rigNode(ctr, fmt::format("finger{}", finger)); });
    viewOfFirstFrets(root, metrics, target, qinPoint);
    return root;
}

RightHandRig buildRightHandRig(Node& parent) {
    const InstrumentMetrics& metrics = instrumentMetrics(GuitaType::Guita);
    RightHandRig rig{};
    Node& qinPoint = rigNode(parent, "qinPoint", rigStand);
    buildInstrument(qinPoint, metrics);
    // The hand rests above the strings between the sound hole and the bridge, the tips reaching down to them. Its
    // node is turned so that the controller's y axis in a stroke across the strings stands along the guitar's forward
    // axis: the stroke then carries the tips across the strings at one height, from the first string it starts to
    // the last.
    const Vec3 strings = rigStand + pluckPoint(metrics, 2, 0);
    const Vec3 hand = strings + controllerFromStrings;
    const Quat strokeUpright = base::fromToRotation(base::fromEulerAngles(sweepTurn) * Vec3(0, 1, 0), {0, 0, 1});
    Node& right = rigNode(parent, "right_hand", hand - strokeUpright * beatToneHandPlace);
    right.setLocalRotation(strokeUpright);
    rig.root = &right;
    rig.controller = &rigNode(right, "artificeCtr", beatToneHandPlace);
    rig.wrist = &rigNode(right, "wristDefPosi", rig.controller->localPosition());
    rig.sweep = &rigNode(right, "sweepArtificePosi",
                         rig.controller->localPosition() + Vec3(0, 0.01f, 0) +
                             glm::inverse(strokeUpright) * Vec3(0, 0, -strokeDrop));
    // The stroke tables hold the tips in the space of their parent, for a hand of their own size and turn. The tips
    // hang from a frame below the controller that lays the tables' hand onto this guitar, and our hand hangs beside
    // them from a wrist that holds its knuckles over them; both ride on the controller.
    const OldRightHandFit fit = oldRightHandFit(strings);
    const Quat rest = strokeUpright * base::fromEulerAngles(singlePluckTurn);
    auto hangFromController = [&](std::string name, Vec3 at, Quat turn) -> Node& {
        Node& node = rigNode(*rig.controller, std::move(name), glm::inverse(rest) * (at - hand));
        node.setLocalRotation(glm::inverse(rest) * turn);
        return node;
    };
    Node& tips = hangFromController("tips", fit.tipsAt, fit.tipsTurn);
    tips.setLocalScale(Vec3(fit.tipsScale));
    for (int finger = 0; finger < 5; ++finger)
        rig.tips[size_t(finger)] = &rigNode(tips, fmt::format("tip{}", finger));
    Node& wrist = hangFromController("wrist", fit.wristAt, fit.wristTurn);
    RigParts parts{};
    parts.rightWrist = &wrist;
    for (Node* tip : rig.tips)
        parts.rightHandles.emplace_back(*tip);
    dressRightHand(parts);
    for (int finger = 0; finger < 5; ++finger) {
        Node& base = wrist.at(fmt::format("finger{}", finger));
        wrist.at(fmt::format("finger{}_hint", finger)).setLocalPosition(base.localPosition() + bendHintFromKnuckle);
    }
    // The forearm comes from the player, over the lower bout: up from the strings and from the bass side, where it
    // would otherwise lie along the strings off the little finger's side of this wrist.
    Node& forearm = wrist.at("forearm");
    const Vec3 towardsElbow = glm::inverse(fit.wristTurn) * glm::normalize(forearmFromWrist);
    forearm.setLocalPosition(towardsElbow * glm::length(forearm.localPosition()));
    forearm.setLocalRotation(base::fromToRotation({0, 1, 0}, -towardsElbow));
    // From above the bass side, as the player looks down at the strumming hand.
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
    schema.choice("instrument", &OldInstrumentBody::instrument, guitaTypeNames);
}

void OldInstrumentBody::onCreate() {
    GuitaBodyCtr& body = node().ensureComponent<GuitaBodyCtr>();
    const InstrumentMetrics& metrics = instrumentMetrics(instrument);
    buildInstrumentNodes(node(), body, metrics);
    dressInstrument(metrics, {&node(), body.qinxian});
    // The body woke before its strings existed: let it take their rest places now.
    body.onCreate();
}

REGISTER_COMPONENT(OldInstrumentBody);

} // namespace app
