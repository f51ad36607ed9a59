// World move and turn tweens for the rig.
#pragma once

#include "engine/tween/Tween.h"

namespace app {

engine::Tween moveWorld(engine::Node& node, base::Vec3 end, float duration);
/// To world Euler angles, the shortest way round.
engine::Tween turnWorld(engine::Node& node, base::Vec3 endDegrees, float duration);

} // namespace app
