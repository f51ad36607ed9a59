/*
 * Finds the colliders around a point, and aims or names nodes. Both searches sort their hits with
 * nearestFirst, and SearchSphere takes its rays from S_SphereDirections. The CTransform methods
 * are independent of the searches.
 */
#include "app/toolkit/scene/CRaycast.h"

#include "base/Log.h"

#include <algorithm>
#include <cmath>

namespace app::ToolkitUtils {

using base::Vec3;
using engine::RaycastHit;

namespace {

// Hits at equal distances keep the order in which they were found.
void nearestFirst(std::vector<RaycastHit>& hits) {
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
}

/// Unsigned, in degrees; 0 when either is zero.
float angle(Vec3 a, Vec3 b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Rounding can push the quotient just past 1, where acos would give NaN, hence the clamp.
    return denominator < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)));
}

} // namespace

std::vector<RaycastHit> CRaycast::SearchTarget(Vec3 corePoint, float searchRange) {
    std::vector<RaycastHit> hits = engine::Physics::sphereCastAll({corePoint, {0, 0, 1}}, searchRange, searchRange);
    nearestFirst(hits);
    return hits;
}

std::vector<Vec3> CRaycast::S_SphereDirections(float interval) {
    std::vector<Vec3> directions;
    if (!(interval > 0))
        return directions;
    for (float pitch = -90 + interval / 2; pitch < 90; pitch += interval) {
        // With an interval of 10, the ring at pitch 5 steps 10.5 degrees and has 35 rays; the one
        // at 85 steps 18.5 and has 20.
        const float step = std::abs(pitch) / interval + interval;
        for (float yaw = -180; yaw < 180; yaw += step)
            directions.push_back(base::fromEulerAngles({pitch, yaw, 0}) * Vec3(0, 0, 1));
    }
    return directions;
}

std::vector<RaycastHit> CRaycast::SearchSphere(Vec3 corePoint, float interval, float searchRange) {
    if (!(interval > 0)) {
        base::logError("CRaycast.SearchSphere: an interval of {} degrees covers nothing", interval);
        return {};
    }
    std::vector<RaycastHit> hits;
    // Each ray adds at most one hit, and a collider struck by several rays is listed as often.
    for (const Vec3 direction : S_SphereDirections(interval))
        if (const auto hit = engine::Physics::linecast(corePoint, corePoint + direction * searchRange))
            hits.push_back(*hit);
    nearestFirst(hits);
    return hits;
}

void CTransform::S_LookAt(engine::Node& root, Vec3 target, Vec3 up) {
    const Vec3 position = root.worldPosition();
    root.setWorldRotation(base::fromToRotation({0, 0, 1}, target - position));
    const Vec3 v = position - target;
    const float theta = angle(up - target, v);
    const float along = glm::length(v) / std::cos(glm::radians(theta));
    // Follows the line from the target through the up point until it meets the plane through the
    // node square to its view, so q is the wanted up direction. Target (0,0,0), node (0,0,-2) and
    // up point (0,1,-1) give 45 degrees, a length of 2.83 and q = (0,2,0).
    const Vec3 q = target + (up - target) * (along / glm::length(up - target)) - position;
    float turn = angle(root.up(), q);
    // The angle is unsigned; a positive turn about +Z carries up away from right, so leaning
    // towards right needs a negative one.
    if (angle(root.right(), q) < 90)
        turn = -turn;
    root.rotate(base::angleAxis(turn, {0, 0, 1}));
}

std::string CTransform::GetParentPath(const engine::Node* root, const engine::Node* transform) {
    if (!root || !transform) {
        base::logError("C_Transform.GetParentPath..错误....参数为null.....");
        return "";
    }
    std::string path;
    const engine::Node* node = transform;
    // The test comes after the step up, so passing the root itself as the node climbs past it and
    // ends in the error. For C under B the path grows from "C/" to "B/C/", and the last slash is
    // then cut.
    do {
        path = node->name() + "/" + path;
        node = node->parent();
        if (!node) {
            base::logError("C_Transform.GetParentPath..错误....不具备父子关系......");
            return "";
        }
    } while (node != root);
    path.pop_back();
    return path;
}

} // namespace app::ToolkitUtils
