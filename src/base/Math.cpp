/*
 * Builds rotations from angles, axes and directions, reads them back, and blends, compares and
 * projects; it also parses colours. Rotation work widens the float input to double, brings it to
 * unit length, and narrows the result with `toFloat` at the end. Degenerate input such as a zero
 * axis takes an early exit with a plain fallback, often no turn. `lookRotation` and
 * `fromToRotation` share `turnBetween`, and `rotateTowards` builds on `angleBetween` and `slerp`.
 */
#include "base/Math.h"

#include "base/Log.h"

#include <glm/gtc/matrix_access.hpp>

#include <charconv>
#include <cmath>
#include <utility>

namespace base {
namespace {

using DQuat = glm::dquat;

/// Any unit direction across `direction`, which must not be zero.
glm::dvec3 across(glm::dvec3 direction) {
    // The x axis serves unless `direction` lies within about 26 degrees of it, where the cross
    // product would grow short; then y does. For (1, 0, 0), 1 is not below 0.9, so the result is
    // (0, 0, 1).
    const glm::dvec3 other =
        std::abs(direction.x) < 0.9 * glm::length(direction) ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0);
    return glm::normalize(glm::cross(direction, other));
}

/// Normalised in double precision; no turn for a zero or broken one.
DQuat unit(Quat rotation) {
    const DQuat q(rotation.w, rotation.x, rotation.y, rotation.z);
    const double length = glm::length(q);
    return length > 1e-12 && std::isfinite(length) ? q / length : DQuat(1, 0, 0, 0);
}

Quat toFloat(const DQuat& q) {
    return Quat(static_cast<float>(q.w), static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z));
}

/// The shortest turn between two unit directions.
DQuat turnBetween(glm::dvec3 from, glm::dvec3 to) {
    const double cosine = glm::dot(from, to);
    // Opposite directions leave no cross product to turn about, so this makes a half turn (w = 0)
    // about an axis across `from`.
    if (cosine < -1 + 1e-12)
        return DQuat(0, across(from));
    // Normalising halves the angle without trigonometry: from +x to +y this is w = 1 with (0, 0,
    // 1), which becomes w = z = 0.707, or 90 degrees about z.
    return glm::normalize(DQuat(1 + cosine, glm::cross(from, to)));
}

} // namespace

std::optional<Color> Color::parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> names[] = {
        {"white", white()},       {"black", black()},      {"clear", clear()},        {"red", rgb(0xFF0000)},
        {"green", rgb(0x008000)}, {"blue", rgb(0x0000FF)}, {"yellow", rgb(0xFFFF00)}, {"grey", rgb(0x808080)}};
    for (const auto& [name, color] : names)
        if (name == text)
            return color;

    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
    if (error != std::errc() || end != text.end())
        return std::nullopt;

    // The digit count picks the layout. "#F80" reads as 0xF80 and gives 15/15, 8/15 and 0/15, the
    // same as "#FF8800", since 0x88 / 255 equals 8 / 15.
    switch (text.size()) {
    case 3: return Color{(value >> 8) / 15.0f, (value >> 4 & 0xF) / 15.0f, (value & 0xF) / 15.0f};
    case 6: return rgb(value);
    case 8: return rgb(value >> 8, (value & 0xFF) / 255.0f);
    default: return std::nullopt;
    }
}

Quat fromEulerAngles(Vec3 degrees) {
    if (!isFinite(degrees)) {
        logWarning("Euler angles ({}, {}, {}) are no numbers: no turn", degrees.x, degrees.y, degrees.z);
        return Quat(1, 0, 0, 0);
    }
    const glm::dvec3 angle = glm::radians(glm::dvec3(degrees));
    // The rightmost factor acts first, so the order of this product is what makes the turn go z,
    // x, y; `toEulerAngles` relies on the same order.
    return toFloat(glm::angleAxis(angle.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(angle.x, glm::dvec3(1, 0, 0)) *
                   glm::angleAxis(angle.z, glm::dvec3(0, 0, 1)));
}

Vec3 toEulerAngles(Quat rotation) {
    const DQuat q = unit(rotation);
    // The elements of the rotation's matrix that the angles come from, by row and column; the matrix is
    // Ry * Rx * Rz, so m12 = -sin x, (m02, m22) = cos x (sin y, cos y) and (m10, m11) = cos x (sin z, cos z).
    const double m00 = 1 - 2 * (q.y * q.y + q.z * q.z), m02 = 2 * (q.x * q.z + q.w * q.y);
    const double m10 = 2 * (q.x * q.y + q.w * q.z), m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    const double m12 = 2 * (q.y * q.z - q.w * q.x);
    const double m20 = 2 * (q.x * q.z - q.w * q.y), m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    const double cosX = std::hypot(m10, m11);
    glm::dvec3 angle;
    angle.x = std::atan2(-m12, cosX);
    // Below this, x is within about 0.0006 degree of vertical, and the elements that give y and z
    // are too near zero to hold an angle.
    if (cosX > 1e-5) {
        angle.y = std::atan2(m02, m22);
        angle.z = std::atan2(m10, m11);
    } else {
        // Looking straight up or down, y and z turn about the same axis: y takes it all.
        angle.y = std::atan2(-m20, m00);
        // With z held at 0, m00 is cos y and m20 is -sin y, hence their use for y.
        angle.z = 0;
    }
    // Rounded first, so that a hair below zero reads 0 and not 360.
    const glm::dvec3 degrees = glm::round(glm::degrees(angle) * 1e4) / 1e4;
    // `mod` brings -90 to 270, and adding 0.0 turns a negative zero into a plain one.
    return Vec3(glm::mod(degrees, 360.0) + 0.0);
}

Quat angleAxis(float degrees, Vec3 axis) {
    const float length = glm::length(axis);
    // Written as `!(length > ...)` because NaN fails every comparison and so leaves here too.
    if (!(length > 1e-12f) || !std::isfinite(length) || !std::isfinite(degrees))
        return Quat(1, 0, 0, 0);
    return toFloat(glm::angleAxis(glm::radians(double(degrees)), glm::dvec3(axis) / double(length)));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const double length = glm::length(glm::dvec3(forward));
    if (!(length > 1e-12) || !std::isfinite(length)) {
        logWarning("A look rotation along ({}, {}, {}) has no direction: no turn", forward.x, forward.y, forward.z);
        return Quat(1, 0, 0, 0);
    }
    const glm::dvec3 z = glm::dvec3(forward) / length;
    glm::dvec3 x = glm::cross(glm::dvec3(up), z);
    // The cross product shrinks as `up` nears the line of `forward`. Comparing with the length of
    // `up` makes the test independent of its scale, and a zero `up` fails it as well.
    if (!(glm::length(x) > 1e-9 * glm::length(glm::dvec3(up))) || !isFinite(up))
        return toFloat(turnBetween(glm::dvec3(0, 0, 1), z));
    x = glm::normalize(x);
    // The columns are the images of the three axes. The cross product of z and x is `up`
    // straightened to lie square to `forward`.
    const glm::dmat3 axes(x, glm::cross(z, x), z);
    return toFloat(glm::normalize(glm::quat_cast(axes)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const glm::dvec3 a(from), b(to);
    const double la = glm::length(a), lb = glm::length(b);
    if (!(la > 1e-12) || !(lb > 1e-12) || !std::isfinite(la) || !std::isfinite(lb))
        return Quat(1, 0, 0, 0);
    return toFloat(turnBetween(a / la, b / lb));
}

float angleBetween(Quat a, Quat b) {
    const DQuat turn = glm::conjugate(unit(a)) * unit(b);
    // `abs` is there because q and -q are the same rotation, and it keeps the half angle within 90
    // degrees. `atan2` stays accurate for tiny turns, where an arc cosine would lose digits.
    return static_cast<float>(
        glm::degrees(2 * std::atan2(glm::length(glm::dvec3(turn.x, turn.y, turn.z)), std::abs(turn.w))));
}

float angleBetween(Vec3 a, Vec3 b) {
    const glm::dvec3 da(a), db(b);
    if (!(glm::length(da) > 1e-12) || !(glm::length(db) > 1e-12))
        return 0;
    return static_cast<float>(glm::degrees(std::atan2(glm::length(glm::cross(da, db)), glm::dot(da, db))));
}

Quat nlerp(Quat a, Quat b, float t) {
    // A `t` that is not finite counts as 0, so the result is `a`.
    t = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f);
    const DQuat from = unit(a);
    DQuat to = unit(b);
    // Of `to` and its negative, which are one rotation, the nearer is blended; the other would go
    // the long way round.
    if (glm::dot(from, to) < 0)
        to = -to;
    return toFloat(glm::normalize(from * (1.0 - t) + to * double(t)));
}

Quat slerp(Quat a, Quat b, float t) {
    t = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f);
    const DQuat from = unit(a);
    DQuat to = unit(b);
    double cosine = glm::dot(from, to);
    if (cosine < 0) {
        to = -to;
        cosine = -cosine;
    }
    // For nearly equal rotations the sine below approaches zero, so a straight blend replaces the
    // division by it.
    if (cosine > 1 - 1e-9)
        return toFloat(glm::normalize(from * (1.0 - t) + to * double(t)));
    const double angle = std::acos(std::min(cosine, 1.0));
    return toFloat(glm::normalize((from * std::sin((1 - t) * angle) + to * std::sin(t * angle)) / std::sin(angle)));
}

Vec3 slerp(Vec3 a, Vec3 b, float t) {
    t = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f);
    const glm::dvec3 da(a), db(b);
    const double la = glm::length(da), lb = glm::length(db);
    // Without two directions there is nothing to turn, so the components are blended straight.
    if (!(la > 1e-12) || !(lb > 1e-12))
        return glm::mix(a, b, t);
    const glm::dvec3 from = da / la, to = db / lb;
    const double angle = std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to));
    // So close to opposite, the cross product is too short to give a dependable axis.
    const glm::dvec3 axis = angle > 3.14159 ? across(from) : glm::cross(from, to);
    const glm::dvec3 direction =
        glm::length(axis) > 1e-12 ? glm::angleAxis(angle * t, glm::normalize(axis)) * from : from;
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5, the direction has turned 45 degrees and the length
    // is 3: about (2.12, 2.12, 0).
    return Vec3(direction * glm::mix(la, lb, double(t)));
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal) {
    const float square = glm::dot(normal, normal);
    // Dividing by the squared length spares normalising: (1, 2, 3) with normal (0, 2, 0) has dot 4
    // and square 4, so (0, 2, 0) is taken away and (1, 0, 3) remains.
    return square > 1e-20f ? vector - normal * (glm::dot(vector, normal) / square) : vector;
}

Vec3 project(Vec3 vector, Vec3 direction) {
    const float square = glm::dot(direction, direction);
    return square > 1e-20f ? direction * (glm::dot(vector, direction) / square) : Vec3(0);
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle <= maxDegrees || angle < 1e-6f)
        return to;
    // With 40 degrees to go and 10 allowed, t is 0.25. A negative limit counts as 0 and stays at
    // `from`.
    return slerp(from, to, std::max(maxDegrees, 0.0f) / angle);
}

bool isFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool isFinite(Quat rotation) {
    return std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
           std::isfinite(rotation.w);
}

} // namespace base
