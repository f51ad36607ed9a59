// The line colour of a string of the hands rig, which shows it plain or lit.
#pragma once

#include "engine/scene/Node.h"

namespace app {

using namespace engine;

/// The line colour of a string of the rig; white is plain, green lit.
inline constexpr const char* lineColorName = "_LineColor2";
inline constexpr Color plainString = Color::white();
inline constexpr Color litString{0.18f, 0.8f, 0.25f, 1};
void setLineColor(Node& string, Color color);
Color lineColorOf(const Node& string);

} // namespace app
