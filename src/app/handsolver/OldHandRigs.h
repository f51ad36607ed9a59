// The node trees of the older hand rigs, built from the hands' instrument generator: the instrument with its fret
// grid and strings under "qinPoint", and the left hand's arm target, hand node, finger tips and middle joints at the
// paths that `LeftHandGestureMgr` looks up.
#pragma once

#include "app/hands/HandTypes.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Component.h"

#include <array>

namespace app {

/// Builds "hands" under `parent`, hidden until it is whole; the caller adds the hand component afterwards. The
/// instrument wears the hands' meshes, the bones the hands' proportions and skin, each finger a chain that reaches
/// for its fingertip target (the thumb for the place behind the neck under its target), the wrist follows the arm
/// target along the neck while the hand node's turn turns the palm about the neck's axes, and "HandCamera" looks at the
/// first frets as the hands' left view does, and follows the hand along the neck.
engine::Node& buildLeftHandRig(engine::Node& parent, GuitaType type);

/// Builds "hand" under `parent`, hidden until it is whole: an empty "qinPoint" for the body that `HandTest` makes, the
/// arm target "hand_left/ctr/art" with the tip targets "ctr/finger0" to "ctr/finger4" beside it, and the same arm,
/// hand and camera as the left hand's rig, the node that the solver turns being "nullJoint/hand_l".
engine::Node& buildHandTestRig(engine::Node& parent, GuitaType type);

/// The older right hand's scene: "qinPoint" with the guitar as its first child, and "right_hand" holding the
/// hand controller "artificeCtr", the wrist marker and the sweep marker. The controller carries the frame "tips", in
/// which the fingertip controls "tip0" to "tip4" take the stroke tables' poses over the strings, and the wrist of the
/// hands' right hand, whose fingers reach for the tips; a camera looks down at it. The hand component goes on
/// "right_hand".
struct RightHandRig {
    engine::Node* root;
    engine::Node* controller;
    std::array<engine::Node*, 5> tips;
    engine::Node* wrist;
    engine::Node* sweep;
};
RightHandRig buildRightHandRig(engine::Node& parent);
/// Adds the older right hand to the rig's "right_hand", its scene references set to the rig's nodes.
class RightHandCtr& addRightHand(const RightHandRig& rig);

/// Makes the instrument body of the hand test rig's templates on its node: the strings and the fret grid.
class OldInstrumentBody : public engine::Component {
public:
    static void describe(engine::Schema<OldInstrumentBody> schema);
    GuitaType instrument = GuitaType::Guita;
    void onCreate() override;
};

/// The rig's camera "HandCamera" under `parent` at `from`, looking at `at` (both in the parent's space) with `up`
/// leaning towards the top of the picture; the scene shows what the first camera of its rig draws.
engine::Camera& rigCamera(engine::Node& parent, base::Vec3 from, base::Vec3 at, base::Vec3 up);

/// The point the rigs stand at, so that the older right hand's arcs about the world origin are nearly straight.
inline constexpr base::Vec3 rigStand{0.5f, -1000.4f, 0.05f};

} // namespace app
