/*
 * Moves a point or node 0.001 aside when a distance is too small, and otherwise passes the
 * distance through.
 */
#include "app/toolkit/geometry/CVector3_Tools.h"

#include "app/toolkit/geometry/CVector3.h"
#include "engine/scene/Node.h"

namespace app::ToolkitUtils {

using base::Vec3;

Vec3 CVector3_Tools::S_AroundPoint(Vec3 vv, float radius) {
    return CVector3::S_顶点的周围点(vv, radius);
}

float CVector3_Tools::S_小距离修正(float distance, Vec3& fixObj) {
    if (distance >= smallestDistance)
        return distance;
    fixObj = S_AroundPoint(fixObj, smallestDistance);
    return smallestDistance;
}

float CVector3_Tools::S_小距离修正(float distance, engine::Node& fixObj) {
    Vec3 position = fixObj.worldPosition();
    const float fixed = S_小距离修正(distance, position);
    // The point overload returns `distance` unchanged when it left the position alone, so the node
    // is written only after a move.
    if (fixed != distance)
        fixObj.setWorldPosition(position);
    return fixed;
}

} // namespace app::ToolkitUtils
