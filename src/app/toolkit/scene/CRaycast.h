// The colliders around a point, by one sphere cast or by a sphere of line casts, nearest first.
#pragma once

#include "engine/world/Physics.h"

namespace app::ToolkitUtils {

struct CRaycast {
    /// A sphere of `searchRange` cast forward (+Z) over its own radius.
    static std::vector<engine::RaycastHit> SearchTarget(base::Vec3 corePoint, float searchRange);
    /// Rings of line casts `interval` degrees apart in pitch, coarser in yaw towards the poles. An interval of 0 or
    /// less would never end, and finds nothing.
    static std::vector<engine::RaycastHit> SearchSphere(base::Vec3 corePoint, float interval, float searchRange);
    /// The directions that `SearchSphere` casts along, in its order.
    static std::vector<base::Vec3> S_SphereDirections(float interval);
};

/// Turning a node to face a point, and the names from an ancestor down to a node.
struct CTransform {
    /// Forward at `target`, with the node's up leaning towards the point `up`.
    static void S_LookAt(engine::Node& root, base::Vec3 target, base::Vec3 up);
    /// "B/C" for C under B under `root`; "" with an error line when `transform` is not below `root`.
    static std::string GetParentPath(const engine::Node* root, const engine::Node* transform);
};

} // namespace app::ToolkitUtils
