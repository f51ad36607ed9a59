// The node trees of the older hand rigs, built from the hands' instrument generator: the instrument with its fret
// grid and strings under "qinPoint", and the left hand's arm target, hand node, finger tips and middle joints at the
// paths that `LeftHandGestureMgr` looks up.
#pragma once

#include "app/hands/HandTypes.h"
#include "engine/scene/Component.h"

#include <array>

namespace app {

/// Builds "hands" under `parent`, hidden until it is whole; the caller adds the hand component afterwards. The
/// instrument wears the hands' meshes, the bones the hands' proportions and skin, each finger a chain that reaches
/// for its fingertip target, and "HandCamera" looks at the first frets as the hands' left view does.
engine::Node& buildLeftHandRig(engine::Node& parent, GuitaType type);

/// Builds "hand" under `parent`: an empty "qinPoint" for the body that `HandTest` makes, the arm target
/// "hand_left/ctr/art" with the tips "ctr/finger0" to "ctr/finger4", and the hand node "nullJoint/hand_l".
engine::Node& buildHandTestRig(engine::Node& parent);

/// The older right hand's scene: "qinPoint" with the guitar as its first child, and "right_hand" holding the
/// hand controller "artificeCtr" with the fingertip controls "tip0" to "tip4" under it, the wrist marker and the
/// sweep marker. The hand component goes on "right_hand".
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

/// The point the rigs stand at, so that the older right hand's arcs about the world origin are nearly straight.
inline constexpr base::Vec3 rigStand{0.5f, -1000.4f, 0.05f};

} // namespace app
