// Dresses a generated hands rig for the 3D pass: the instrument's meshes, the strings with their line colour, the
// hands' skin on their bones with a chain of inverse kinematics a finger, and the light.
#pragma once

#include "app/hands/rig/Gestures.h"
#include "app/hands/rig/Instrument.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

#include <optional>

namespace app {

/// The layer of what the left view's front camera draws over the hand: the cursors, which the templates put on it by
/// this name. Taken by name rather than number, so that no other feature's named layer can land on the same one.
inline constexpr const char* frontLayerName = "HandCursors";
engine::Layer frontLayer();
/// The layer of the left hand's skin, which the right hand's view leaves out: from over the sound hole only the far
/// end of the left forearm would show, as a sliver at the picture's edge.
engine::Layer leftHandLayer();

struct RigParts {
    engine::Node* guitar;
    std::vector<engine::Ref<engine::Node>> strings;
    engine::Node* leftWrist;
    std::vector<engine::Ref<engine::Node>> leftFingerBases; ///< Thumb first; each a chain of joints to its tip.
    std::vector<engine::Ref<engine::Node>> leftHandles;
    engine::Node* rightWrist;
    std::vector<engine::Ref<engine::Node>> rightHandles;
    /// Where the right forearm rests, in the space of the wrist's parent. Without one it is fixed to the wrist.
    std::optional<Forearm> rightForearm;
};

void dressInstrument(const InstrumentMetrics& metrics, const RigParts& parts);
void dressLeftHand(const RigParts& parts);
void dressRightHand(const RigParts& parts);

} // namespace app
