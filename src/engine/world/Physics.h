// Questions about what lies where in the world: rays, line casts and sphere casts against the enabled colliders.
#pragma once

#include "engine/world/Collider.h"

#include <limits>
#include <vector>

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Node> node;
    Vec3 point{0};
    Vec3 normal{0, 1, 0}; ///< Of the surface hit, towards the start of the cast.
    float distance = 0;   ///< From the start of the cast; for a sphere, how far its centre moved.
};

/// Each takes the colliders whose layer is in `mask`, up to `maxDistance` along the direction, which need not be of
/// unit length. A collider that the cast starts in or touches is not seen. A zero or broken direction or distance is
/// logged and finds nothing; the lists are nearest first, hits at one distance in the order of the colliders.
namespace Physics {

constexpr float endless = std::numeric_limits<float>::infinity();

std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = endless, LayerMask mask = {});
std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = endless, LayerMask mask = {});
/// From `from` to `to`.
std::optional<RaycastHit> linecast(Vec3 from, Vec3 to, LayerMask mask = {});
/// A ball of `radius` moved along the ray.
std::optional<RaycastHit> sphereCast(const Ray& ray, float radius, float maxDistance = endless, LayerMask mask = {});
std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance = endless, LayerMask mask = {});

} // namespace Physics
} // namespace engine
