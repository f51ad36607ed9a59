// The line colour of a string of the hands rig, which shows it plain or lit.
#pragma once

#include "engine/scene/Node.h"

namespace app {

/// The line colour of a string of the rig; white is plain, green lit.
inline constexpr const char* lineColorName = "_LineColor2";
inline constexpr base::Color plainString = base::Color::white();
inline constexpr base::Color litString{0.18f, 0.8f, 0.25f, 1};
void setLineColor(engine::Node& string, base::Color color);
base::Color lineColorOf(const engine::Node& string);

} // namespace app
