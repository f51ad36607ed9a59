#include "engine/world/IkChain.h"

#include "engine/scene/Frame.h"
#include "engine/scene/Schema.h"

#include <cmath>

namespace engine {
namespace {

using D3 = glm::dvec3;

/// The sine of the bend at a joint below which it counts as straight, well above what rounding leaves of a straight
/// one.
constexpr double straightSine = 1e-5;

std::vector<IkChain*> enabledChains;

[[maybe_unused]] const bool stepAdded = (Frame::addLateStep(&IkChain::solveAll), true);

D3 placeOf(const Node& node) {
    return D3(node.preciseWorldMatrix()[3]);
}

/// Of the turn from `from` to `to` about `axis`, which both lie across; positive when it is anticlockwise as seen from
/// the tip of the axis.
double signedDegrees(D3 from, D3 to, D3 axis) {
    return glm::degrees(std::atan2(glm::dot(glm::cross(from, to), axis), glm::dot(from, to)));
}

D3 flatten(D3 vector, D3 axis) {
    return vector - axis * glm::dot(vector, axis);
}

/// The angle of a turn about a unit axis, the part of it that twists about that axis, in (-180, 180].
float twistDegrees(Quat turn, Vec3 axis) {
    return static_cast<float>(
        glm::degrees(2 * std::atan2(double(glm::dot(Vec3(turn.x, turn.y, turn.z), axis)), double(turn.w))));
}

float wrapped(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    return degrees > 180 ? degrees - 360 : degrees <= -180 ? degrees + 360 : degrees;
}

} // namespace

void IkChain::describe(Schema<IkChain> schema) {
    schema.field("bones", &IkChain::bones)
        .field("target", &IkChain::target)
        .field("hint", &IkChain::hint)
        .field("iterations", &IkChain::iterations)
        .field("tolerance", &IkChain::tolerance)
        .field("max-step", &IkChain::maxStep);
    // Per joint, by index: the joints that the owner drives, the hinges' axes and their limits as "min max". A
    // template names no more joints than a chain may have, so that a stray index cannot make millions.
    schema.property(
        "driven",
        [](IkChain& chain) {
            std::vector<int> driven;
            for (int i = 0; i < static_cast<int>(chain._joints.size()); ++i)
                if (chain._joints[i].driven)
                    driven.push_back(i);
            return driven;
        },
        [](IkChain& chain, std::vector<int> driven) {
            for (Joint& joint : chain._joints)
                joint.driven = false;
            for (const int index : driven)
                if (index >= 0 && index < mostJoints)
                    chain.joint(index).driven = true;
        });
    schema.property(
        "hinges",
        [](IkChain& chain) {
            std::vector<Vec3> axes;
            for (const Joint& joint : chain._joints)
                axes.push_back(joint.hingeAxis);
            return axes;
        },
        [](IkChain& chain, std::vector<Vec3> axes) {
            for (int i = 0; i < static_cast<int>(axes.size()) && i < mostJoints; ++i)
                chain.joint(i).hingeAxis = axes[i];
        });
    schema.property(
        "limits",
        [](IkChain& chain) {
            std::vector<Vec2> limits;
            for (const Joint& joint : chain._joints)
                limits.emplace_back(joint.minAngle, joint.maxAngle);
            return limits;
        },
        [](IkChain& chain, std::vector<Vec2> limits) {
            for (int i = 0; i < static_cast<int>(limits.size()) && i < mostJoints; ++i) {
                chain.joint(i).minAngle = std::min(limits[i].x, limits[i].y);
                chain.joint(i).maxAngle = std::max(limits[i].x, limits[i].y);
            }
        });
}
REGISTER_COMPONENT(IkChain);

IkChain::Joint& IkChain::joint(int index) {
    if (index >= static_cast<int>(_joints.size()))
        _joints.resize(index + 1);
    return _joints.at(index);
}

void IkChain::onEnable() {
    enabledChains.push_back(this);
}

void IkChain::onDisable() {
    std::erase(enabledChains, this);
}

void IkChain::solveAll() {
    // By copy: a chain's solve may not add or remove chains, but a broken one must not stop the others.
    for (IkChain* chain : std::vector(enabledChains))
        guarded([&] { chain->solve(); });
}

bool IkChain::usable() {
    bool sound = bones.size() >= 2;
    for (size_t i = 0; sound && i < bones.size(); ++i)
        sound = bones[i] && (i == 0 || bones[i]->isWithin(*bones[i - 1]));
    if (!sound && !std::exchange(_complained, true))
        logWarning("The bones of the chain on \"{}\" are no chain from a root to a tip", node().path());
    _complained = _complained && !sound;
    return sound && target;
}

void IkChain::captureRest() {
    _rest.clear();
    for (size_t i = 0; i + 1 < bones.size(); ++i)
        _rest.push_back(bones[i] ? bones[i]->localRotation() : Quat(1, 0, 0, 0));
}

float IkChain::reachGap() const {
    if (bones.size() < 2 || !bones.back() || !target)
        return INFINITY;
    return static_cast<float>(glm::distance(placeOf(*bones.back()), placeOf(*target)));
}

// The joints between the root and the tip curl up or stretch out, all by one share of what each can, until the tip is
// as far from the root as the goal. A share of 0 is the pose as it is, -1 each joint stretched straight (or at the
// limit below its angle) and 1 each curled as far as it may (or at the limit above).
bool IkChain::matchReach(D3 goal) {
    const int count = static_cast<int>(bones.size()) - 1;
    const Node& tip = *bones.back();
    const D3 origin = placeOf(*bones[0]);
    const double wanted = glm::distance(origin, goal);

    struct Bend {
        Node* bone;
        Quat start;
        Vec3 axis;                   ///< In the parent's space for a free joint, in its own for a hinge.
        float stretch = 0, curl = 0; ///< Degrees that the shares -1 and 1 turn it by.
        bool hinge = false;
    };
    std::vector<Bend> bends;
    for (int i = 1; i < count; ++i) {
        const Joint joint = jointAt(i);
        if (joint.driven)
            continue;
        Node& bone = *bones[i];
        Bend bend{&bone, bone.localRotation(), Vec3(0)};
        if (joint.hingeAxis != Vec3(0)) {
            bend.hinge = true;
            bend.axis = glm::normalize(joint.hingeAxis);
            const float angle = hingeAngle(i, bend.axis);
            bend.stretch = std::min(joint.minAngle - angle, 0.0f);
            bend.curl = std::max(joint.maxAngle - angle, 0.0f);
        } else {
            const D3 before = placeOf(*bones[i]) - placeOf(*bones[i - 1]);
            const D3 after = placeOf(*bones[i + 1]) - placeOf(*bones[i]);
            D3 axis = glm::cross(before, after);
            float angle = 0;
            // A bend within the rounding of the bones' turns has no side of its own: taking the side of that noise
            // would curl the chain one way in one frame and another in the next.
            if (glm::length(axis) > straightSine * glm::length(before) * glm::length(after)) {
                angle = static_cast<float>(signedDegrees(before, after, glm::normalize(axis)));
            } else {
                // Straight: it curls away from the hint, so that the joints bulge towards it, or to one side.
                const D3 line = glm::length(before) > 1e-12 ? glm::normalize(before) : D3(0, 1, 0);
                D3 side = hint ? flatten(placeOf(*hint) - origin, line) : D3(0);
                for (const Vec3 other : {bones[0]->right(), bones[0]->forward(), bones[0]->up()})
                    if (glm::length(side) < 1e-9)
                        side = flatten(D3(other), line);
                axis = glm::cross(side, line);
            }
            if (glm::length(axis) < 1e-15)
                continue;
            const Quat parent = bone.parent() ? bone.parent()->worldRotation() : Quat(1, 0, 0, 0);
            bend.axis = glm::normalize(glm::inverse(parent) * Vec3(glm::normalize(axis)));
            bend.stretch = -angle;
            bend.curl = std::max(150 - angle, 0.0f);
        }
        bends.push_back(bend);
    }
    if (bends.empty())
        return false;

    const auto pose = [&](double share) {
        for (const Bend& bend : bends) {
            const float degrees = float(share) * (share < 0 ? -bend.stretch : bend.curl);
            const Quat turn = angleAxis(degrees, bend.axis);
            bend.bone->setLocalRotation(glm::normalize(bend.hinge ? bend.start * turn : turn * bend.start));
        }
        return glm::distance(origin, placeOf(tip)) - wanted;
    };
    const double now = pose(0);
    if (std::abs(now) <= tolerance / 4)
        return true;
    // The share on the side that moves the reach the right way; the nearer end when the goal is beyond both.
    double low = 0, high = now > 0 ? 1 : -1;
    const double far = pose(high);
    if ((far > 0) == (now > 0)) {
        if (std::abs(far) >= std::abs(now))
            pose(0);
        return true;
    }
    for (int step = 0; step < 50; ++step) {
        const double middle = (low + high) / 2;
        ((pose(middle) > 0) == (now > 0) ? low : high) = middle;
    }
    pose(high);
    return true;
}

void IkChain::aimRoot(D3 goal) {
    Node& root = *bones[0];
    const Joint joint = jointAt(0);
    const D3 origin = placeOf(root);
    const D3 toTip = placeOf(*bones.back()) - origin, toGoal = goal - origin;
    if (joint.hingeAxis == Vec3(0))
        root.setWorldRotation(fromToRotation(Vec3(toTip), Vec3(toGoal)) * root.worldRotation());
}

// Turns the whole chain about the line from its root to the goal, which moves the tip only when it is off that line,
// so that the joints between lie towards the hint.
void IkChain::turnTowardsHint(D3 goal, double step) {
    const int count = static_cast<int>(bones.size()) - 1;
    if (count < 2 || jointAt(0).driven || jointAt(0).hingeAxis != Vec3(0))
        return;
    Node& root = *bones[0];
    const D3 origin = placeOf(root);
    const D3 line = goal - origin;
    if (glm::length(line) < 1e-12)
        return;
    const D3 axis = glm::normalize(line);
    D3 middle(0);
    for (int i = 1; i < count; ++i)
        middle += placeOf(*bones[i]) / double(count - 1);
    const D3 bend = flatten(middle - origin, axis), wanted = flatten(placeOf(*hint) - origin, axis);
    // A straight chain has no side to turn, even where it points a little off the goal: turning it would only twist
    // it about its length.
    const D3 toTip = placeOf(*bones.back()) - origin;
    const D3 ownBend = glm::length(toTip) > 1e-12 ? flatten(middle - origin, glm::normalize(toTip)) : D3(0);
    if (glm::length(ownBend) < 1e-3 * glm::length(middle - origin) || glm::length(bend) < 1e-12 ||
        glm::length(wanted) < 1e-12)
        return;
    const double degrees = std::clamp(signedDegrees(bend, wanted, axis), -step, step);
    if (std::abs(degrees) > 1e-4)
        root.setWorldRotation(angleAxis(float(degrees), Vec3(axis)) * root.worldRotation());
}

float IkChain::hingeAngle(int index, Vec3 axis) const {
    return wrapped(twistDegrees(glm::inverse(_rest[index]) * bones[index]->localRotation(), axis));
}

IkChain::Joint IkChain::jointAt(int index) const {
    return index < static_cast<int>(_joints.size()) ? _joints[index] : Joint();
}

bool IkChain::solve() {
    if (!usable())
        return false;
    if (_rest.size() + 1 != bones.size())
        captureRest();
    const D3 goal = placeOf(*target);
    const Node& tip = *bones.back();
    const auto reached = [&] { return glm::distance(placeOf(tip), goal) <= tolerance; };
    const int count = static_cast<int>(bones.size()) - 1;
    const double step = std::clamp(double(maxStep), 0.01, 180.0);
    if (hint)
        turnTowardsHint(goal, step);
    if (reached())
        return true;

    // A descent of this kind points each joint in turn, which lengthens or shortens the chain only slowly, and never
    // bends one that lies straight. So the chain first takes the goal's distance from its root, and a free root then
    // turns the tip onto the goal; the descent is left with the hinged and driven joints' share.
    if (!jointAt(0).driven && matchReach(goal)) {
        aimRoot(goal);
        if (reached())
            return true;
    }

    for (int round = 0; round < std::max(iterations, 1); ++round) {
        for (int i = count - 1; i >= 0; --i) {
            const Joint joint = jointAt(i);
            if (joint.driven)
                continue;
            Node& bone = *bones[i];
            const D3 pivot = placeOf(bone);
            const D3 toTip = placeOf(tip) - pivot, toGoal = goal - pivot;
            if (glm::length(toTip) < 1e-12 || glm::length(toGoal) < 1e-12)
                continue;

            if (joint.hingeAxis == Vec3(0)) {
                D3 axis = glm::cross(toTip, toGoal);
                if (glm::length(axis) < 1e-15)
                    continue; // In line already, or straight away: any axis would do, and none is better.
                axis = glm::normalize(axis);
                const double degrees = std::min(signedDegrees(toTip, toGoal, axis), step);
                bone.setWorldRotation(angleAxis(float(degrees), Vec3(axis)) * bone.worldRotation());
                continue;
            }

            const Vec3 own = glm::normalize(joint.hingeAxis);
            const D3 axis = glm::normalize(D3(bone.worldRotation() * own));
            const D3 from = flatten(toTip, axis), to = flatten(toGoal, axis);
            if (glm::length(from) < 1e-12 || glm::length(to) < 1e-12)
                continue;
            const double turn = std::clamp(signedDegrees(from, to, axis), -step, step);
            const float low = std::min(joint.minAngle, joint.maxAngle), high = std::max(joint.minAngle, joint.maxAngle);
            const float limited = std::clamp(hingeAngle(i, own) + float(turn), low, high);
            bone.setLocalRotation(glm::normalize(_rest[i] * angleAxis(limited, own)));
        }
        if (reached())
            return true;
    }
    return false;
}

} // namespace engine
