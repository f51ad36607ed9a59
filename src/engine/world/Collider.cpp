#include "engine/world/Collider.h"

#include "engine/scene/Schema.h"
#include "engine/world/Contacts.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The geometry is done in double precision, in the world, so that a rig far from the origin is hit as well as one at
// it.
using D3 = glm::dvec3;

constexpr double tiny = 1e-12;

std::vector<Collider*> enabledColliders;

struct DRay {
    D3 origin;
    D3 direction;
    D3 at(double t) const { return origin + direction * t; }
};

DRay precise(const Ray& ray) {
    return {D3(ray.origin), D3(ray.direction)};
}

D3 column(const DMat4& matrix, int index) {
    return D3(matrix[index]);
}

D3 place(const DMat4& matrix, Vec3 local) {
    return D3(matrix * glm::dvec4(D3(local), 1));
}

/// The longest of the node's axes in the world, by which a ball on it grows.
double largestScale(const DMat4& world) {
    return std::max({glm::length(column(world, 0)), glm::length(column(world, 1)), glm::length(column(world, 2))});
}

Contact contact(D3 point, D3 normal, double distance) {
    return {Vec3(point), Vec3(glm::normalize(normal)), static_cast<float>(distance)};
}

/// A box as its centre and three half axes, which a scale may shear, shorten or flatten.
class Box {
public:
    Box(const DMat4& world, Vec3 center, Vec3 size) : _center(place(world, center)) {
        for (int axis = 0; axis < 3; ++axis)
            _half[axis] = column(world, axis) * (double(size[axis]) / 2);
        // An axis of no length keeps a stand-in across the other two, so that the faces still have normals.
        int flat = 0;
        for (int axis = 0; axis < 3; ++axis) {
            _spans[axis] = glm::length(_half[axis]) > tiny;
            flat += !_spans[axis];
        }
        _usable = flat <= 1;
        for (int axis = 0; axis < 3 && _usable; ++axis)
            _frame[axis] =
                _spans[axis] ? _half[axis] : glm::normalize(glm::cross(_half[(axis + 1) % 3], _half[(axis + 2) % 3]));
        _usable = _usable && std::abs(glm::determinant(glm::dmat3(_frame[0], _frame[1], _frame[2]))) > tiny * tiny;
    }

    bool usable() const { return _usable; }

    struct Crossing {
        double enter;
        D3 normal; ///< Of the face where it enters.
    };

    /// Where the line of the ray enters the box grown by `grow` on each face, by slabs, which may be behind its start;
    /// none when the line misses it or leaves it before the start.
    std::optional<Crossing> cross(const DRay& ray, double grow) const {
        double enterAt = -INFINITY, leaveAt = INFINITY;
        D3 normal(0);
        for (int axis = 0; axis < 3; ++axis) {
            D3 across = glm::normalize(glm::cross(_frame[(axis + 1) % 3], _frame[(axis + 2) % 3]));
            const double half = std::abs(glm::dot(_half[axis], across)) + grow;
            const double offset = glm::dot(ray.origin - _center, across);
            const double speed = glm::dot(ray.direction, across);
            if (std::abs(speed) < tiny) {
                if (std::abs(offset) > half)
                    return std::nullopt;
                continue;
            }
            const double a = (-half - offset) / speed, b = (half - offset) / speed;
            if (std::min(a, b) > enterAt) {
                enterAt = std::min(a, b);
                normal = speed > 0 ? -across : across;
            }
            leaveAt = std::min(leaveAt, std::max(a, b));
        }
        if (enterAt > leaveAt + 1e-12 * std::max(1.0, std::abs(leaveAt)) || leaveAt < 0)
            return std::nullopt;
        return Crossing{enterAt, normal};
    }

    /// The point of the box nearest to `point`; exact unless the box is sheared.
    D3 nearest(D3 point) const {
        const D3 share = glm::inverse(glm::dmat3(_frame[0], _frame[1], _frame[2])) * (point - _center);
        D3 found = _center;
        for (int axis = 0; axis < 3; ++axis) {
            const double reach = _spans[axis] ? 1 : 0;
            found += _frame[axis] * std::clamp(share[axis], -reach, reach);
        }
        return found;
    }

    double size() const { return glm::length(_half[0]) + glm::length(_half[1]) + glm::length(_half[2]); }

private:
    D3 _center;
    D3 _half[3];
    D3 _frame[3];
    bool _spans[3] = {};
    bool _usable = true;
};

/// A sphere that moves along the ray until it touches the box. The box grown by the radius gives the first touch on a
/// face; near an edge or a corner the sphere then creeps on by its distance from the box, which never overshoots.
std::optional<Contact> sweep(const Box& box, const DRay& ray, double radius, double maxDistance) {
    const auto crossing = box.cross(ray, radius);
    if (!crossing || crossing->enter > maxDistance)
        return std::nullopt;
    if (radius == 0) {
        if (crossing->enter < 0) // From inside.
            return std::nullopt;
        return contact(ray.at(crossing->enter), crossing->normal, crossing->enter);
    }
    if (glm::distance(ray.origin, box.nearest(ray.origin)) <= radius)
        return std::nullopt;
    const double close = 1e-9 * std::max(1.0, box.size() + radius);
    double t = std::max(crossing->enter, 0.0);
    for (int step = 0; step < 200 && t <= maxDistance; ++step) {
        const D3 centre = ray.at(t);
        const D3 touched = box.nearest(centre);
        const double gap = glm::distance(centre, touched) - radius;
        if (gap < close)
            return contact(touched, centre - touched, t);
        t += gap;
    }
    return std::nullopt;
}

} // namespace

void Collider::describe(Schema<Collider> schema) {
    schema.field("layer", &Collider::layer).field("center", &Collider::center).field("trigger", &Collider::isTrigger);
}

std::span<Collider* const> Collider::enabled() {
    return enabledColliders;
}

void Collider::onEnable() {
    enabledColliders.push_back(this);
}

void Collider::onDisable() {
    std::erase(enabledColliders, this);
    ContactListener::endContactsOf(*this);
}

void BoxCollider::describe(Schema<BoxCollider> schema) {
    Collider::describe(schema);
    schema.field("size", &BoxCollider::size);
}
REGISTER_COMPONENT(BoxCollider);

std::optional<Contact> BoxCollider::cast(const Ray& ray, float radius, float maxDistance) const {
    const Box box(node().preciseWorldMatrix(), center, size);
    if (!box.usable())
        return std::nullopt;
    return sweep(box, precise(ray), radius, maxDistance);
}

void SphereCollider::describe(Schema<SphereCollider> schema) {
    Collider::describe(schema);
    schema.field("radius", &SphereCollider::radius);
}
REGISTER_COMPONENT(SphereCollider);

std::optional<Contact> SphereCollider::cast(const Ray& ray, float castRadius, float maxDistance) const {
    const DMat4 world = node().preciseWorldMatrix();
    const D3 centre = place(world, center);
    const double own = std::abs(double(radius)) * largestScale(world);
    const double reach = own + castRadius;
    const DRay line = precise(ray);

    // |origin + t direction - centre| = reach, the nearer root.
    const D3 from = line.origin - centre;
    const double half = glm::dot(from, line.direction);
    const double rest = glm::dot(from, from) - reach * reach;
    const double square = half * half - rest;
    if (rest <= 0 || square < 0 || own <= 0)
        return std::nullopt;
    const double t = -half - std::sqrt(square);
    if (t < 0 || t > maxDistance)
        return std::nullopt;
    const D3 outward = glm::normalize(line.at(t) - centre);
    return contact(centre + outward * own, outward, t);
}

void PlaneCollider::describe(Schema<PlaneCollider> schema) {
    Collider::describe(schema);
    schema.field("size", &PlaneCollider::size);
}
REGISTER_COMPONENT(PlaneCollider);

std::optional<Contact> PlaneCollider::cast(const Ray& ray, float radius, float maxDistance) const {
    const DMat4 world = node().preciseWorldMatrix();
    const D3 origin = place(world, center);
    const D3 across = glm::cross(column(world, 2), column(world, 0));
    if (glm::length(across) < tiny)
        return std::nullopt;
    const D3 normal = glm::normalize(across);
    const DRay line = precise(ray);

    const double height = glm::dot(line.origin - origin, normal);
    const double side = height >= 0 ? 1 : -1;
    const double speed = glm::dot(line.direction, normal) * side; // Negative towards the plane.
    if (std::abs(height) <= radius || speed > -tiny)
        return std::nullopt;
    const double t = (std::abs(height) - radius) / -speed;
    if (t > maxDistance)
        return std::nullopt;
    const D3 point = line.at(t) - normal * (side * radius);

    // Within the bounds, in the node's own units along x and z.
    for (const int axis : {0, 2}) {
        const float bound = size[axis == 0 ? 0 : 1];
        const D3 along = column(world, axis);
        if (bound > 0 && std::abs(glm::dot(point - origin, along) / glm::dot(along, along)) > bound / 2.0)
            return std::nullopt;
    }
    return contact(point, normal * side, t);
}

namespace {

/// A collider as a ball, or as a box of three half axes, for the overlap test. A plane is a flat box, as wide as the
/// world where it has no bounds.
struct Solid {
    bool ball = false;
    D3 centre{0};
    double radius = 0;
    D3 half[3]{};

    /// Half its extent along a direction of unit length.
    double reach(D3 direction) const {
        if (ball)
            return radius;
        return std::abs(glm::dot(half[0], direction)) + std::abs(glm::dot(half[1], direction)) +
               std::abs(glm::dot(half[2], direction));
    }

    /// The point of the box nearest to `point`, along each half axis in turn.
    D3 nearest(D3 point) const {
        D3 found = centre;
        for (const D3& axis : half) {
            const double length2 = glm::dot(axis, axis);
            if (length2 > tiny)
                found += axis * std::clamp(glm::dot(point - centre, axis) / length2, -1.0, 1.0);
        }
        return found;
    }
};

std::optional<Solid> solidOf(const Collider& collider) {
    const DMat4 world = collider.node().preciseWorldMatrix();
    Solid solid;
    solid.centre = place(world, collider.center);
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        solid.ball = true;
        solid.radius = sphere->radius * largestScale(world);
        return solid;
    }
    Vec3 size(0);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        size = box->size;
    else if (const auto* plane = dynamic_cast<const PlaneCollider*>(&collider)) {
        constexpr float endless = 1e6f;
        size = {plane->size.x > 0 ? plane->size.x : endless, 0, plane->size.y > 0 ? plane->size.y : endless};
    } else {
        return std::nullopt;
    }
    for (int axis = 0; axis < 3; ++axis)
        solid.half[axis] = column(world, axis) * (double(size[axis]) / 2);
    return solid;
}

/// By separating axes: those of each box and the crosses of their edges.
bool boxesOverlap(const Solid& a, const Solid& b) {
    std::vector<D3> axes;
    for (const D3& axis : a.half)
        axes.push_back(axis);
    for (const D3& axis : b.half)
        axes.push_back(axis);
    // A flat box keeps the normal of its face, which no half axis gives.
    for (const Solid* solid : {&a, &b})
        for (int i = 0; i < 3; ++i)
            axes.push_back(glm::cross(solid->half[(i + 1) % 3], solid->half[(i + 2) % 3]));
    for (const D3& x : a.half)
        for (const D3& y : b.half)
            axes.push_back(glm::cross(x, y));
    const D3 offset = b.centre - a.centre;
    for (const D3& axis : axes) {
        const double length = glm::length(axis);
        if (length < 1e-9)
            continue;
        const D3 direction = axis / length;
        if (std::abs(glm::dot(offset, direction)) > a.reach(direction) + b.reach(direction) + 1e-9)
            return false;
    }
    return true;
}

} // namespace

bool Collider::overlap(const Collider& a, const Collider& b, Vec3* contactPoint) {
    const std::optional<Solid> first = solidOf(a), second = solidOf(b);
    if (!first || !second)
        return false;
    D3 point;
    bool touching;
    if (first->ball && second->ball) {
        const double gap = glm::distance(first->centre, second->centre);
        touching = gap <= first->radius + second->radius;
        const D3 towards = gap > tiny ? (second->centre - first->centre) / gap : D3(0);
        point = first->centre + towards * std::min(first->radius, gap);
    } else if (first->ball || second->ball) {
        const Solid& ball = first->ball ? *first : *second;
        const Solid& box = first->ball ? *second : *first;
        point = box.nearest(ball.centre);
        touching = glm::distance(point, ball.centre) <= ball.radius;
    } else {
        touching = boxesOverlap(*first, *second);
        point = (first->centre + second->centre) / 2.0;
    }
    if (touching && contactPoint)
        *contactPoint = Vec3(point);
    return touching;
}

} // namespace engine
