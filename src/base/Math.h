// Vectors, rotations, rectangles and colours. Everything is y-up, and angles are in degrees. In three dimensions a
// node looks along its +z axis, with +x to its right and +y up (as a camera does).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace base {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using DVec3 = glm::dvec3;
using DMat4 = glm::dmat4;
/// A cell of a grid, or any whole-numbered point in space.
using Vec3i = glm::ivec3;

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.0f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb(uint32_t hex, float alpha = 1) {
        return {(hex >> 16 & 0xFF) / 255.0f, (hex >> 8 & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA", or a basic name such as "white" or "blue".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// A half line in space. `direction` is of unit length where the engine makes one.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// Turns about z, then x, then y.
Quat fromEulerAngles(Vec3 degrees);
/// The inverse of `fromEulerAngles`, each angle in [0, 360), rounded to 0.0001 degree. x is read in [0, 90] or
/// [270, 360); where it is within a hair of 90 or 270 (gimbal lock), z reads 0 and y takes the whole turn about the
/// vertical, so that the angles do not jump about as x passes near there.
Vec3 toEulerAngles(Quat rotation);

/// `degrees` about `axis`, which need not be of unit length; no turn when the axis is zero.
Quat angleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward` with +y as near to `up` as it can be. A zero `forward` gives no turn (logged); an `up` along
/// `forward` is replaced by one across it.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
/// The shortest turn that takes the direction of `from` to that of `to`; none when either is zero.
Quat fromToRotation(Vec3 from, Vec3 to);
/// Of the shortest turn from one rotation to the other, in [0, 180].
float angleBetween(Quat a, Quat b);
/// Between two directions, in [0, 180]; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);
/// Blends by `t`, clamped to [0, 1], the shortest way round and normalised: cheap, and near `slerp` for small turns.
Quat nlerp(Quat a, Quat b, float t);
/// Turns at an even rate from `a` at t = 0 to `b` at t = 1 (t clamped), the shortest way round.
Quat slerp(Quat a, Quat b, float t);
/// Turns the direction and blends the length, from `a` at t = 0 to `b` at t = 1 (t clamped). Opposite directions turn
/// about an axis across them.
Vec3 slerp(Vec3 a, Vec3 b, float t);
/// What is left of `vector` on the plane through the origin across `normal`; `vector` itself when the normal is zero.
Vec3 projectOnPlane(Vec3 vector, Vec3 normal);
/// The part of `vector` along `direction`; zero when the direction is zero.
Vec3 project(Vec3 vector, Vec3 direction);
/// `rotation * vector`, spelled out.
inline Vec3 rotate(Quat rotation, Vec3 vector) {
    return rotation * vector;
}
/// At most `maxDegrees` from `from` towards `to`.
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
/// True when every component is a finite number.
bool isFinite(Vec3 vector);
bool isFinite(Quat rotation);

} // namespace base
