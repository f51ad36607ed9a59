// An experimental rig that poses an arm and a hand from target nodes: each chain of joints is bent towards its target
// in the plane of an orientation node, through controller nodes inserted above the model's joints, and the wrist's
// twist is spread over a row of wrist nodes. Nothing in the app calls it; a scene set up for it does.
#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace CC_Joint {

using base::Color;
using base::Vec3;
using engine::Node;
using engine::Ref;

/// A node whose name ends in this mark is not a joint: the rig neither wraps it nor reaches through it, so that
/// skin, markers and targets can hang on the joints.
inline constexpr std::string_view unwrappedMark = "￥";
bool isUnwrapped(const Node& node);
/// `name` with the mark.
std::string unwrapped(std::string_view name);

/// The lines the rig shows for one frame: from, to and colour.
struct DebugLine {
    Vec3 from, to;
    Color color;
};
std::vector<DebugLine>& debugLines();

/// One joint of the model, wrapped in a controller node that turns it and everything below it.
class C_Joint {
public:
    /// The joint of `joint`: none for a node marked "￥", the one made before, or a new one with its subtree
    /// wrapped and their controllers built.
    static std::shared_ptr<C_Joint> S_Set(Node& joint, const Ref<Node>& orientation);
    /// The controller of the joint that the node is, or is the controller of; none.
    static Ref<Node> S_GetController(const Node& node);
    /// How many live nodes the map holds, joints and controllers; dead ones are dropped as it is used.
    static size_t liveEntries();

    C_Joint(Node& joint, int index, Ref<Node> orientation);
    /// Builds this joint's controller and those below it, once.
    void S_Set();

    Ref<Node> joint;
    Ref<Node> controller;
    std::vector<std::shared_ptr<C_Joint>> o_childs;
    C_Joint* parent = nullptr;
    Ref<Node> orientation;
    int index = 0;

private:
    static void enter(const Node& node, const std::shared_ptr<C_Joint>& joint);
    static std::shared_ptr<C_Joint> find(const Node& node);
};

/// One chain from root to tip, bent so that its tip reaches `jointTargetObj`.
class C_JointIkFK {
public:
    std::vector<Ref<Node>> jointObjs;
    Ref<Node> jointTargetObj;
    Ref<Node> orientation;
    std::vector<float> lengths;
    float totalLength = 0;
    std::vector<Vec3> o_KeyPoints;
    std::vector<std::shared_ptr<C_Joint>> o_joints;

    /// False, logged, for a chain of fewer than two joints or one that cannot be wrapped.
    bool S_Init();
    void S_Update();
    void CalculKayPoint(Vec3 joint0, Vec3 target, Vec3 normal);
    void RotateModel(Vec3 normal);
    /// A point at `b` from `joint0` and `a` from `target0`, on the side of their line that `normal` gives, relative
    /// to `joint0`. Sides that cannot close the triangle are taken as far as they reach (c clamped to -1..1).
    static Vec3 S_CalculLocalKeyPoint(Vec3 joint0, Vec3 target0, Vec3 normal, float a, float b);
    void S_DrawDebug() const;

private:
    bool _ready = false;
};

/// The arm chain, five finger chains and the wrist row.
class C_Hand {
public:
    C_JointIkFK o_arm;
    C_JointIkFK o_finger0, o_finger1, o_finger2, o_finger3, o_finger4;
    std::vector<Ref<Node>> wristObjs = std::vector<Ref<Node>>(4);
    std::array<C_JointIkFK*, 5> o_fingers{};

    void S_Init();
    void S_Update();
    void S_DrawDebug() const;
};

/// Runs one hand every frame.
class C_HandHost : public engine::Component {
public:
    C_Hand o_hand;
    void update() override;
    static void S_DrawLine(const Node& node);

private:
    bool _started = false;
};

/// Aims `root` at `target`, its up towards `z朝向`.
class C_Test02 : public engine::Component {
public:
    Ref<Node> root, target, z朝向;
    void update() override;
};

} // namespace CC_Joint
