// World rotations of nodes and world move and turn tweens, which the rig needs and the scene graph gives only in
// parent space.
#pragma once

#include "engine/tween/Tween.h"

namespace app {

using namespace engine;

Quat worldRotation(const Node& node);
void setWorldRotation(Node& node, Quat rotation);
inline Vec3 worldEulerAngles(const Node& node) { return toEulerAngles(worldRotation(node)); }
inline void setWorldEulerAngles(Node& node, Vec3 degrees) { setWorldRotation(node, fromEulerAngles(degrees)); }

Tween moveWorld(Node& node, Vec3 end, float duration);
/// To world Euler angles, each blended as a number.
Tween turnWorld(Node& node, Vec3 endDegrees, float duration);

/// The line colour of a string of the rig; white is plain, green lit.
inline constexpr Color plainString = Color::white();
inline constexpr Color litString{0.18f, 0.8f, 0.25f, 1};
void setLineColor(Node& string, Color color);
Color lineColorOf(const Node& string);

} // namespace app
