// Whether two oriented boxes in space overlap, by the separating-axis test over their 15 candidate axes.
#pragma once

#include "base/Math.h"

namespace app::CC_Math {

struct CMathOBB {
    struct Box {
        base::Vec3 center{0};
        base::Quat rotation{1, 0, 0, 0};
        /// Half the size along each of the box's own axes.
        base::Vec3 extents{0};
    };

    /// True when they overlap or only touch; false as soon as one axis separates them.
    static bool IntersectBoxBox(const Box& box0, const Box& box1);
};

} // namespace app::CC_Math
