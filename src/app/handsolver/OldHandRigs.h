// The node trees of the older hand rigs, built from the hands' instrument generator: the instrument with its fret
// grid and strings under "qinPoint", and the left hand's arm target, hand node, finger tips and middle joints at the
// paths that `LeftHandGestureMgr` looks up.
#pragma once

#include "app/hands/HandTypes.h"
#include "engine/scene/Node.h"

namespace app {

/// Builds "hands" under `parent`, hidden until it is whole; the caller adds the hand component afterwards.
engine::Node& buildLeftHandRig(engine::Node& parent, GuitaType type);

/// The point the rigs stand at, so that the older right hand's arcs about the world origin are nearly straight.
inline constexpr base::Vec3 rigStand{0.5f, -1000.4f, 0.05f};

} // namespace app
