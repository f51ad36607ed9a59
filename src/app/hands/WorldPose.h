// World move and turn tweens for the rig, and the line colour of its strings.
#pragma once

#include "engine/tween/Tween.h"

namespace app {

using namespace engine;

Tween moveWorld(Node& node, Vec3 end, float duration);
/// To world Euler angles, the shortest way round.
Tween turnWorld(Node& node, Vec3 endDegrees, float duration);

/// The line colour of a string of the rig; white is plain, green lit.
inline constexpr const char* lineColorName = "_LineColor2";
inline constexpr Color plainString = Color::white();
inline constexpr Color litString{0.18f, 0.8f, 0.25f, 1};
void setLineColor(Node& string, Color color);
Color lineColorOf(const Node& string);

} // namespace app
