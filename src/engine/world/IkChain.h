// Inverse kinematics: turns a chain of bones so that its tip reaches a target node, every frame after the updates.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// `bones` run from the root to the tip, each below the one before. Each frame, after the late updates and before
/// drawing, a damped cyclic-coordinate-descent step turns the joints (every bone but the tip) from where they are, so
/// that the tip comes to the target; it starts from the current pose, and leaves a tip that is on its target as it is.
/// A joint that its owner drives is kept as the owner turns it. A hinge turns only about an axis of its own, between
/// limits, from the local rotation it had when the chain first solved. A hint node, when there is one, chooses the side
/// to which the chain bends.
class IkChain : public Component {
public:
    static void describe(Schema<IkChain> schema);

    struct Joint {
        bool driven = false;
        Vec3 hingeAxis{0}; ///< In the bone's own space; zero for a joint that turns any way.
        float minAngle = -180;
        float maxAngle = 180;
    };

    /// The most joints that a template may describe.
    static constexpr int mostJoints = 64;

    std::vector<Ref<Node>> bones;
    Ref<Node> target;
    Ref<Node> hint;
    int iterations = 10;
    float tolerance = 1e-4f; ///< How near the tip must come, in world units.
    float maxStep = 30;      ///< The most, in degrees, that a joint turns in one iteration.

    /// Made as needed; one for each bone but the tip.
    Joint& joint(int index);

    /// One step now; true when the tip is within the tolerance of the target after it.
    bool solve();
    /// Takes the joints' local rotations as those from which the hinges measure their angles.
    void captureRest();
    /// How far the tip is from the target; infinite without a target or a chain.
    float reachGap() const;

    /// The step of every enabled chain, in the order in which they were enabled.
    static void solveAll();

    void onEnable() override;
    void onDisable() override;

private:
    bool usable();
    Joint jointAt(int index) const;
    /// How far a hinge has turned about its unit `axis` from where the chain first solved, in (-180, 180].
    float hingeAngle(int index, Vec3 axis) const;
    bool matchReach(glm::dvec3 goal);
    void aimRoot(glm::dvec3 goal);
    void turnTowardsHint(glm::dvec3 goal, double step);

    std::vector<Joint> _joints;
    std::vector<Quat> _rest;
    bool _complained = false;
};

} // namespace engine
