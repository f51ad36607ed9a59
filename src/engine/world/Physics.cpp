/*
 * Answers ray, line and sphere casts by testing the enabled colliders one after another. The
 * public functions share castAll, which checks the input, gathers the hits and sorts them by
 * distance; a ray is a sphere of radius 0. The single-hit forms take the front of that sorted
 * list, so they cost as much as the full ones.
 */
#include "engine/world/Physics.h"

#include "base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::Physics {
namespace {

/// The ray with a unit direction, or none (logged) when it has none.
std::optional<Ray> checked(const Ray& ray, float radius, float maxDistance) {
    const float length = glm::length(ray.direction);
    // Written as a negated comparison so that a NaN length fails too. An infinite maxDistance
    // passes, being the default, but NaN does not.
    if (!(length > 1e-12f) || !std::isfinite(length) || !isFinite(ray.origin) || std::isnan(maxDistance) ||
        !std::isfinite(radius) || radius < 0) {
        logWarning("A cast from ({}, {}, {}) along ({}, {}, {}) with radius {} over {} finds nothing", ray.origin.x,
                   ray.origin.y, ray.origin.z, ray.direction.x, ray.direction.y, ray.direction.z, radius, maxDistance);
        return std::nullopt;
    }
    return Ray{ray.origin, ray.direction / length};
}

std::vector<RaycastHit> castAll(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    const std::optional<Ray> line = checked(ray, radius, maxDistance);
    // A negative distance finds nothing and, unlike a broken one, is not logged.
    if (!line || maxDistance < 0)
        return hits;
    for (Collider* collider : Collider::enabled()) {
        if (!mask.contains(collider->layer))
            continue;
        if (const std::optional<Contact> contact = collider->cast(*line, radius, maxDistance))
            hits.push_back({collider, &collider->node(), contact->point, contact->normal, contact->distance});
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

// Relies on the list being sorted nearest first, as castAll leaves it.
std::optional<RaycastHit> nearest(std::vector<RaycastHit> hits) {
    if (hits.empty())
        return std::nullopt;
    return std::move(hits.front());
}

} // namespace

std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    return nearest(castAll(ray, 0, maxDistance, mask));
}

std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    return castAll(ray, 0, maxDistance, mask);
}

// Equal points return early, without the warning that a zero direction would log. From (0, 0, 0)
// to (0, 3, 4) the cast runs 5 units.
std::optional<RaycastHit> linecast(Vec3 from, Vec3 to, LayerMask mask) {
    if (from == to)
        return std::nullopt;
    return raycast({from, to - from}, glm::distance(from, to), mask);
}

std::optional<RaycastHit> sphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    return nearest(castAll(ray, radius, maxDistance, mask));
}

std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    return castAll(ray, radius, maxDistance, mask);
}

} // namespace engine::Physics
