// World move and turn tweens for the rig.
#pragma once

#include "engine/tween/Tween.h"

namespace app {

using namespace engine;

Tween moveWorld(Node& node, Vec3 end, float duration);
/// To world Euler angles, the shortest way round.
Tween turnWorld(Node& node, Vec3 endDegrees, float duration);

} // namespace app
