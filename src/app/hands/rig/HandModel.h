// The generated hands' skin: tapered capsules that overlap at the joints, on the bones they ride with, and a
// rounded palm, in one smooth skin tone.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace app::HandModel {

inline constexpr base::Color skin = base::Color::rgb(0xE8B596);

/// Covers the bone from `joint` to its first child with a capsule from `radius` at the joint to `tipRadius` there.
/// Without `roundStart` the capsule is cut flat at the joint: a bone that starts inside the round end of the one
/// before it, at least as thick, shows none of its own there however far the joint bends.
void coverBone(engine::Node& joint, float radius, float tipRadius, bool roundStart = true, std::string name = "skin");
/// A palm from the wrist to the knuckles, `width` across and `thickness` deep, along the wrist's +y.
engine::Mesh palm(float length, float width, float thickness);

} // namespace app::HandModel
