// The pieces that every hands rig is built from, the generated one and the older ones alike: a plain node at a place,
// the instrument's nodes (its parts, its strings and its marker grid) and a camera for a view of the rig.
#pragma once

#include "app/hands/rig/Instrument.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class Camera;
}

namespace app {

class GuitaBodyCtr;
class PointCtr;

/// A plain node under `parent` at `position` in its space.
engine::Node& rigNode(engine::Node& parent, std::string name, Vec3 position = Vec3(0));

/// Fills `guitar`, in the neck's space, with the nodes of the body's parts ("body", "neck", "fretboard",
/// "headstock"), which `body` hides as one, a node a string ("string1" on), centred between its ends and turned so
/// that its own y runs along it, which `body` takes as its strings, and the marker grid "Point" with its `PointCtr`.
PointCtr& buildInstrumentNodes(engine::Node& guitar, GuitaBodyCtr& body, const InstrumentMetrics& metrics);

/// A left finger of the hands' proportions under the wrist: its knuckle, turned as `HandGeometry::knuckleRotation`
/// says, and below it a chain of two bones for the thumb, three for a finger. `jointName` names the knuckle (0) and
/// each joint below it (1 on).
struct FingerChain {
    engine::Node* knuckle;
    engine::Node* middle; ///< The first joint below the knuckle.
    engine::Node* tip;
};
FingerChain buildLeftFinger(engine::Node& wrist, const InstrumentMetrics& metrics, int finger,
                            const std::function<std::string(int joint)>& jointName);

/// Makes `node` a perspective camera that draws into a texture for a view of the rig, clearing to `background`.
engine::Camera& addViewCamera(engine::Node& node, base::Color background);

} // namespace app
