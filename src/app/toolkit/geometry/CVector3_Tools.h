// Small helpers on 3-vectors: setting or raising the height, setting z, random points round a point, and the small
// distance fix that keeps two things from standing on one spot.
#pragma once

#include "base/Math.h"

namespace engine {
class Node;
}

namespace app::ToolkitUtils {

struct CVector3_Tools {
    /// The point with its height replaced.
    static base::Vec3 S_FixHigh(base::Vec3 vv, float ff) { return {vv.x, ff, vv.z}; }
    static base::Vec3i S_FixHigh(base::Vec3i vv, int ii) { return {vv.x, ii, vv.z}; }
    static base::Vec3 S_AddHigh(base::Vec3 vv, float ff) { return {vv.x, vv.y + ff, vv.z}; }
    static base::Vec3 S_FixZ(base::Vec3 vv, float ff) { return {vv.x, vv.y, ff}; }
    /// At `radius` from `vv` on the ground plane, at a random whole angle.
    static base::Vec3 S_AroundPoint(base::Vec3 vv, float radius);

    /// The nearest two things may be: a distance below it moves the thing that far off at random and answers it.
    static constexpr float smallestDistance = 0.001f;
    /// `distance` itself when it is at least `smallestDistance`; else the node's world position or the point moves by
    /// that much on the ground plane, and the answer is `smallestDistance`.
    static float S_小距离修正(float distance, engine::Node& fixObj);
    static float S_小距离修正(float distance, base::Vec3& fixObj);
    static float S_SmallDistanceFix(float distance, engine::Node& fixObj) { return S_小距离修正(distance, fixObj); }
    static float S_SmallDistanceFix(float distance, base::Vec3& fixObj) { return S_小距离修正(distance, fixObj); }
};

} // namespace app::ToolkitUtils
