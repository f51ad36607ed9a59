// Small helpers on 3-vectors that the geometry and path-animation tools share.
#pragma once

#include "base/Math.h"

namespace app::ToolkitUtils {

struct CVector3_Tools {
    /// The point with its height replaced.
    static base::Vec3 S_FixHigh(base::Vec3 vv, float ff) { return {vv.x, ff, vv.z}; }
};

} // namespace app::ToolkitUtils
