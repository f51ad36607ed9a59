// The shapes that rays and sphere casts find in the world: boxes, spheres and planes on a node, each on a layer.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>

namespace engine {

/// Where a cast first touches a collider, in the world.
struct Contact {
    Vec3 point{0};
    Vec3 normal{0, 1, 0}; ///< Of the surface, towards where the cast came from.
    float distance = 0;   ///< Along the cast, from its start.
};

/// A shape in its node's space, which follows the node's world place, turn and scale. It takes part in the
/// queries of `Physics.h` while it is enabled on an active node.
class Collider : public Component {
public:
    static void describe(Schema<Collider> schema);

    /// The enabled colliders on active nodes, in the order in which they were enabled.
    static std::span<Collider* const> enabled();

    /// Where a sphere of `radius`, 0 for a ray, that moves along `ray` (whose direction has unit length) first touches
    /// the shape, no further than `maxDistance`. None when it misses, or when it starts inside or touching the shape.
    virtual std::optional<Contact> cast(const Ray& ray, float radius, float maxDistance) const = 0;

    Layer layer;
    Vec3 center{0}; ///< In the node's space.
    /// A trigger's contacts are trigger events, not collisions; casts see it all the same.
    bool isTrigger = false;

    /// Whether the two shapes overlap or touch, in the world; `contact` gets a point between them.
    static bool overlap(const Collider& a, const Collider& b, Vec3* contact = nullptr);

    void onEnable() override;
    void onDisable() override;
};

/// A box of `size` around `center`. A scale of zero on one axis makes it a flat rectangle that can still be hit.
class BoxCollider : public Collider {
public:
    static void describe(Schema<BoxCollider> schema);
    std::optional<Contact> cast(const Ray& ray, float radius, float maxDistance) const override;

    Vec3 size{1};
};

/// A ball of `radius` around `center`, grown by the largest of the node's world scales.
class SphereCollider : public Collider {
public:
    static void describe(Schema<SphereCollider> schema);
    std::optional<Contact> cast(const Ray& ray, float radius, float maxDistance) const override;

    float radius = 0.5f;
};

/// The node's x-z plane through `center`, hit from either side. `size` bounds it along x and z; zero leaves it
/// endless that way.
class PlaneCollider : public Collider {
public:
    static void describe(Schema<PlaneCollider> schema);
    std::optional<Contact> cast(const Ray& ray, float radius, float maxDistance) const override;

    Vec2 size{0};
};

} // namespace engine
