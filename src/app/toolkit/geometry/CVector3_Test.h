// A debugging aid: marks points in the scene with coloured, upright boxes.
#pragma once

#include "base/Math.h"

#include <span>
#include <string>

namespace app::ToolkitUtils {

struct CVector3_Test {
    /// The boxes are named "dddd_0", "dddd_1", ...
    static void S_ModelArray(base::Color color, std::span<const base::Vec3> ponitArray);
    /// A new box at each point, named `name` + "_" + its index, with its collider off; earlier boxes stay.
    static void S_ModelArray(base::Color color, const std::string& name, std::span<const base::Vec3> ponitArray);
};

} // namespace app::ToolkitUtils
