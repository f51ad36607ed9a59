/*
 * Bends chains of joints towards targets by direct geometry, for an arm and five fingers. Each
 * joint first gets a controller node between itself and its parent, so that the solver turns the
 * controller and the joint keeps its own rotation under it; a registry finds the wrapper from
 * either node. A chain must be initialised before it is updated, for that swaps controllers into
 * its joint list and measures its bones. An update solves the arm, spreads the hand's twist over
 * the wrist nodes, and solves the fingers last. Along the way, debug lines gather in one shared
 * list.
 */
#include "app/handsolver/CC_Joint.h"

#include "app/toolkit/log/CLogCat.h"
#include "base/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace CC_Joint {

namespace {

/// Every wrapped joint node and controller node. An entry holds its node's lifeline, so that the key (the lifeline's
/// own address) cannot be taken by a new node while the entry stands; entries of destroyed nodes are dropped.
struct Entry {
    engine::Lifeline alive;
    std::shared_ptr<C_Joint> joint;
};
std::map<const void*, Entry>& registry() {
    static std::map<const void*, Entry> entries;
    return entries;
}

void dropDead() {
    std::erase_if(registry(), [](const auto& item) { return !*item.second.alive; });
}

const Color red = Color::rgb(0xFF0000), green = Color::rgb(0x00FF00), blue = Color::rgb(0x0000FF),
            yellow = Color::rgb(0xFFFF00);

void line(Vec3 from, Vec3 to, Color color) {
    debugLines().push_back({from, to, color});
}

} // namespace

bool isUnwrapped(const Node& node) {
    return node.name().ends_with(unwrappedMark);
}

std::string unwrapped(std::string_view name) {
    return std::string(name) + std::string(unwrappedMark);
}

std::vector<DebugLine>& debugLines() {
    static std::vector<DebugLine> lines;
    return lines;
}

void C_Joint::enter(const Node& node, const std::shared_ptr<C_Joint>& joint) {
    const engine::Lifeline alive = node.lifeline();
    registry()[alive.get()] = {alive, joint};
}

// The flag is tested as well as the key, since a destroyed node's entry stays until the next
// `dropDead`.
std::shared_ptr<C_Joint> C_Joint::find(const Node& node) {
    const auto found = registry().find(node.lifeline().get());
    return found == registry().end() || !*found->second.alive ? nullptr : found->second.joint;
}

// Counts nodes rather than joints: a wrapped joint has one entry for itself and one for its
// controller.
size_t C_Joint::liveEntries() {
    dropDead();
    return registry().size();
}

// Wraps the joint and its whole subtree in two passes: the constructor builds the tree of
// wrappers, then the member `S_Set` makes the controllers. A node already entered, controllers
// included, gives back its existing wrapper, so repeated calls add no second controller.
std::shared_ptr<C_Joint> C_Joint::S_Set(Node& joint, const Ref<Node>& orientation) {
    dropDead();
    if (isUnwrapped(joint))
        return nullptr;
    if (std::shared_ptr<C_Joint> known = find(joint))
        return known;
    auto wrapped = std::make_shared<C_Joint>(joint, 0, orientation);
    enter(joint, wrapped);
    wrapped->S_Set();
    return wrapped;
}

Ref<Node> C_Joint::S_GetController(const Node& node) {
    const std::shared_ptr<C_Joint> joint = find(node);
    return joint ? joint->controller : Ref<Node>{};
}

C_Joint::C_Joint(Node& jointNode, int jointIndex, Ref<Node> orientationNode)
    : joint(jointNode), orientation(std::move(orientationNode)), index(jointIndex) {
    for (int idx = 0; idx < jointNode.childCount(); ++idx) {
        Node& child = jointNode.child(idx);
        // A child that is already wrapped keeps its wrapper and does not join this joint's
        // `o_childs`.
        if (isUnwrapped(child) || find(child))
            continue;
        auto wrapped = std::make_shared<C_Joint>(child, idx, orientation);
        enter(child, wrapped);
        wrapped->parent = this;
        o_childs.push_back(std::move(wrapped));
    }
}

void C_Joint::S_Set() {
    if (controller || !joint)
        return;
    Node& own = Node::create(fmt::format("jo-{}", index), {}, engine::NodeKind::Plain);
    own.setParent(Ref<Node>(joint->parent()), true);
    own.setWorldPosition(joint->worldPosition());
    controller = own;
    // The controller is entered under the same wrapper, so that a chain whose list already holds
    // controllers finds them again when it is initialised anew.
    enter(own, find(*joint));
    // The controller must be aimed before the joint goes under it, or its turn would carry the
    // joint along. It faces the next joint, or the mean place of several; at a chain's end it
    // takes the joint's own rotation.
    const Vec3 up = orientation ? orientation->worldPosition() - own.worldPosition() : Vec3(0, 1, 0);
    if (o_childs.size() == 1 && joint->childCount() > 0) {
        own.lookAt(joint->child(0).worldPosition(), up);
    } else if (o_childs.empty()) {
        own.setWorldRotation(joint->worldRotation());
    } else {
        Vec3 sum(0);
        for (const auto& child : o_childs)
            sum += child->joint->worldPosition();
        own.lookAt(sum / float(o_childs.size()), up);
    }
    joint->setParent(controller, true);
    for (const auto& child : o_childs)
        child->S_Set();
}

bool C_JointIkFK::S_Init() {
    const size_t n = jointObjs.size();
    _ready = false;
    if (n < 2 || std::ranges::any_of(jointObjs, [](const Ref<Node>& joint) { return !joint; })) {
        base::logWarning("joint rig: a chain needs two joints or more");
        return false;
    }
    // A key point is where a bone's far end should come, so n joints have n - 1 of them. The last
    // of the n lengths stays 0.
    o_KeyPoints.assign(n - 1, Vec3(0));
    lengths.assign(n, 0);
    o_joints.assign(n, nullptr);
    totalLength = 0;
    // Wrapping the first joint wraps those below it too, so for them `S_Set` is only a lookup. A
    // failure part way leaves the earlier items already swapped for controllers, with `_ready`
    // false.
    for (size_t i = 0; i < n; ++i) {
        o_joints[i] = C_Joint::S_Set(*jointObjs[i], orientation);
        const Ref<Node> controller = o_joints[i] ? o_joints[i]->controller : Ref<Node>{};
        if (!controller) {
            base::logWarning("joint rig: the chain's joint {} cannot be wrapped", jointObjs[i]->name());
            return false;
        }
        jointObjs[i] = controller;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        lengths[i] = glm::distance(jointObjs[i]->worldPosition(), jointObjs[i + 1]->worldPosition());
        totalLength += lengths[i];
    }
    _ready = true;
    return true;
}

void C_JointIkFK::S_Update() {
    if (!_ready || !jointTargetObj || !orientation)
        return;
    const Vec3 J0 = jointObjs[0]->worldPosition();
    const Vec3 T = jointTargetObj->worldPosition();
    // The normal of the plane in which the chain bends, which holds the root, the target and the
    // orientation node.
    const Vec3 N = glm::cross(orientation->worldPosition() - J0, T - J0);
    CalculKayPoint(J0, T, N);
    RotateModel(N);
}

void C_JointIkFK::CalculKayPoint(Vec3 J0, Vec3 T, Vec3 N) {
    const int n = int(jointObjs.size());
    const float d = glm::distance(T, J0);
    const float L = totalLength;
    // A target at the root gives no direction: the key points stay where they were.
    if (d < 1e-6f)
        return;
    // Out of reach, the chain lies straight towards the target. With bones 4, 3 and 2 and the
    // target at 12, the key points lie 4, 7 and 9 along the way.
    if (L <= d) {
        float R = L;
        for (int i = n - 3; i >= 0; --i) {
            R -= lengths[size_t(i + 1)];
            o_KeyPoints[size_t(i)] = J0 + (T - J0) * std::clamp(R / d, 0.f, 1.f);
        }
        o_KeyPoints[size_t(n - 2)] = J0 + (T - J0) * (L / d);
        line(J0, T, red);
        return;
    }
    // Within reach, the key points are found from the tip back, each from the one after it. With
    // bones 4, 3 and 2 and the target at 6, the ratio is 2/3: the second point lies 6 - 2/3 * 2 =
    // 4.67 from the root, and the first takes its bone's true length, 4.
    const float ratio = d / L;
    float b = d;
    Vec3 P = T;
    for (int i = n - 3; i >= 0; --i) {
        if (i > 0)
            b -= ratio * lengths[size_t(i + 1)];
        else
            b = lengths[0];
        o_KeyPoints[size_t(i)] = J0 + S_CalculLocalKeyPoint(J0, P, N, lengths[size_t(i + 1)], b);
        P = o_KeyPoints[size_t(i)];
    }
    o_KeyPoints[size_t(n - 2)] = jointTargetObj->worldPosition();
}

// The corner of a triangle, as an offset from `J0`: `b` away from `J0` and `a` away from `P`, on
// the orientation node's side. With a = 3, b = 4 and d = 5 the cosine is 0.8, so the corner lies
// 3.2 along and 2.4 aside.
Vec3 C_JointIkFK::S_CalculLocalKeyPoint(Vec3 J0, Vec3 P, Vec3 N, float a, float b) {
    const Vec3 D = P - J0;
    const float d = glm::length(D);
    if (d < 1e-6f || b < 1e-6f)
        return Vec3(0);
    // Sides that cannot close a triangle would put the cosine outside -1 to 1, where `acos` gives
    // NaN.
    const float c = std::clamp((b * b + d * d - a * a) / (2 * b * d), -1.f, 1.f);
    const float theta = std::acos(c);
    const Vec3 F = D * (c * b / d);
    const Vec3 across = glm::cross(N, D);
    const Vec3 S = glm::length(across) > 1e-9f ? -glm::normalize(across) : Vec3(0);
    return F + S * (b * std::sin(theta));
}

void C_JointIkFK::RotateModel(Vec3) {
    // From the root outwards, because turning a controller moves those below it, and each aims
    // from where it then stands. The last controller is not aimed.
    for (size_t i = 0; i + 1 < jointObjs.size(); ++i) {
        Node& controller = *jointObjs[i];
        controller.lookAt(o_KeyPoints[i], orientation->worldPosition() - controller.worldPosition());
    }
}

void C_JointIkFK::S_DrawDebug() const {
    if (!_ready)
        return;
    const Vec3 root = jointObjs[0]->worldPosition();
    for (size_t i = 0; i < o_KeyPoints.size(); ++i) {
        line(i == 0 ? root : o_KeyPoints[i - 1], o_KeyPoints[i], green);
        line(root, o_KeyPoints[i], blue);
    }
}

void C_Hand::S_Init() {
    // These point into this very object, so a copy made afterwards would still drive the
    // original's fingers.
    o_fingers = {&o_finger0, &o_finger1, &o_finger2, &o_finger3, &o_finger4};
    for (C_JointIkFK* finger : o_fingers)
        finger->S_Init();
    o_arm.S_Init();
    // Must follow the chains' initialisation, after which a wrapped wrist's parent is its
    // controller. A second run would climb one node further.
    for (Ref<Node>& wrist : wristObjs)
        if (wrist && wrist->parent())
            wrist = *wrist->parent();
}

void C_Hand::S_Update() {
    o_arm.S_Update();
    const Ref<Node>& G = o_arm.jointTargetObj;
    const size_t m = wristObjs.size();
    if (!G || m < 2 || std::ranges::any_of(wristObjs, [](const Ref<Node>& wrist) { return !wrist; })) {
        for (C_JointIkFK* finger : o_fingers)
            if (finger)
                finger->S_Update();
        return;
    }
    const std::vector<Ref<Node>>& W = wristObjs;
    W[0]->setWorldEulerAngles(G->worldEulerAngles());
    const Vec3 p = W[m - 1]->worldPosition();
    const Vec3 Q = G->worldPosition() - p;
    const Vec3 r = W[m - 1]->right();
    const Vec3 v = base::projectOnPlane(G->right(), Q);
    const Vec3 u = base::projectOnPlane(G->up(), Q);
    line(p, p + Q, red);
    line(p, p + r, green);
    line(p, p + v, blue);
    line(p, p + u, yellow);
    // The angle has no sign, so the angle to the target's up axis supplies it: past 90 degrees the
    // twist is negative.
    const float alpha = base::angleBetween(r, v);
    const float beta = base::angleBetween(r, u);
    const float twist = beta > 90 ? -alpha : alpha;
    for (size_t i = 1; i + 1 < m; ++i) {
        const Vec3 euler = W[i]->worldEulerAngles();
        // The share falls along the list. With four nodes and a twist of 40 degrees, the second
        // gets 0.73 of it, about 29, and the third 0.46, about 18; the last is left as it is.
        const float share = std::clamp(1 - float(i) / (float(m) - 0.3f), 0.f, 1.f);
        W[i]->setWorldEulerAngles({euler.x, euler.y, twist * share + G->worldEulerAngles().z});
    }
    // Set again, since turning the other nodes carries along whatever hangs below them.
    W[0]->setWorldEulerAngles(G->worldEulerAngles());
    for (C_JointIkFK* finger : o_fingers)
        if (finger)
            finger->S_Update();
}

void C_Hand::S_DrawDebug() const {
    o_arm.S_DrawDebug();
    for (const C_JointIkFK* finger : o_fingers)
        if (finger)
            finger->S_DrawDebug();
}

void C_HandHost::update() {
    // Emptied before solving, so the list holds the lines drawn since this update began.
    debugLines().clear();
    if (!_started) {
        _started = true;
        app::ToolkitUtils::CLogCat::GetInstance().Init(false, false, false);
        o_hand.S_Init();
    }
    o_hand.S_Update();
}

void C_HandHost::S_DrawLine(const Node& node) {
    for (const Node* child : node.children()) {
        line(node.worldPosition(), child->worldPosition(), red);
        S_DrawLine(*child);
    }
}

void C_Test02::update() {
    if (!root || !target || !z朝向)
        return;
    // The third node only gives the up direction; `root` faces `target`.
    root->lookAt(target->worldPosition(), z朝向->worldPosition() - root->worldPosition());
    line(root->worldPosition(), z朝向->worldPosition(), red);
    line(root->worldPosition(), target->worldPosition(), red);
}

REGISTER_COMPONENT(C_HandHost);
REGISTER_COMPONENT(C_Test02);

} // namespace CC_Joint
