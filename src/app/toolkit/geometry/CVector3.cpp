/*
 * Computes positions and angles for movement, skills and picking, with no state kept between
 * calls. The helpers for angles, projections and unit vectors answer zero for degenerate input,
 * and the public functions build on them. Circles, fans and random points share one ellipse
 * formula that uses the same angle convention as the world angle, so an angle measured from a
 * direction leads back to it. The wall functions stack: the segment intersection feeds the split
 * into parts along and across the wall, which feeds the sliding target. The steering functions
 * cast lines from a node and bend its forward point after a hit.
 */
#include "app/toolkit/geometry/CVector3.h"

#include "app/toolkit/CoreTools.h"
#include "app/toolkit/geometry/CVector3_Tools.h"
#include "base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/world/Physics.h"

#include <cmath>

namespace app::ToolkitUtils {

using CoreUtils::CoreTools;
using engine::Node;

namespace {

constexpr float degreesToRadians = 0.017453292f;
constexpr float radiansToDegrees = 57.29578f;

/// Unsigned, from 0 to 180; 0 when either is zero.
float angle(Vec3 a, Vec3 b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f)
        return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence
    // the clamp.
    return std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * radiansToDegrees;
}

// The part of v along n. Dividing by the square of n's length lets n have any length, so wall
// vectors can be passed as they are.
Vec3 project(Vec3 v, Vec3 n) {
    const float square = glm::dot(n, n);
    return square < 1e-15f ? Vec3(0) : n * (glm::dot(v, n) / square);
}

Vec3 normalised(Vec3 v) {
    const float length = glm::length(v);
    return length < 1e-5f ? Vec3(0) : v / length;
}

Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

std::string text(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

/// The point 2 units from P towards a point 1.5 off the obstacle.
Vec3 bentAway(Vec3 p, const engine::RaycastHit& hit) {
    // Projecting p's offset on the normal gives the side that p stands on, whichever way the
    // normal points.
    const Vec3 q = hit.point + normalised(project(p - hit.point, hit.normal)) * 1.5f;
    // The factor is not clamped, so the result stays 2 units from p even when q is nearer than
    // that.
    return lerpUnclamped(p, q, 2 / glm::length(q - p));
}

/// The nearest hit of three probes, ahead-right, ahead-left and straight ahead, within 3 units.
std::optional<engine::RaycastHit> nearestProbe(const Node& role, int layers) {
    const Vec3 p = role.worldPosition();
    const engine::LayerMask mask{static_cast<uint32_t>(layers)};
    std::optional<engine::RaycastHit> kept;
    float keptDistance = 3;
    // The side probes span about 1.41 local units and the middle one 2.3. Because the comparison
    // is strict, the earlier probe wins a tie.
    for (const Vec3 local : {Vec3(1, 0, 1), Vec3(-1, 0, 1), Vec3(0, 0, 2.3f)})
        if (const auto hit = engine::Physics::linecast(p, p + role.toWorldDirection(local), mask);
            hit && hit->distance < keptDistance) {
            kept = hit;
            keptDistance = hit->distance;
        }
    return kept;
}

Vec3 ahead(const Node& role) {
    return role.worldPosition() + role.toWorldDirection({0, 0, 2});
}

} // namespace

Vec3 CVector3::S_圆形_平面旋转(Vec3 centrePoint, float rediusX, float radiusZ, float angle) {
    const float radians = angle * degreesToRadians;
    return centrePoint + Vec3(std::cos(radians) * rediusX, 0, std::sin(radians) * radiusZ);
}

// With 4 points the angles are 0, 90, 180 and 270; 360 is not repeated. A number of zero or less
// gives an empty list, and the division is never reached.
std::vector<Vec3> CVector3::S_圆形_平面旋转(Vec3 centrePoint, float rediusX, float radiusZ, int number) {
    std::vector<Vec3> points;
    for (int i = 0; i < number; ++i)
        points.push_back(S_圆形_平面旋转(centrePoint, rediusX, radiusZ, 360.0f / static_cast<float>(number) * i));
    return points;
}

// For a target at 90 degrees, 3 points 10 degrees apart lie at 75, 85 and 95. All take the height
// of `core`.
std::vector<Vec3> CVector3::S_扇形技能组(Vec3 core, Vec3 skillTargetPoint, float z单个度数, int skillNumber) {
    const float radius = glm::distance(core, skillTargetPoint);
    const float theta = S_向量的世界角度(skillTargetPoint - core);
    std::vector<Vec3> points;
    for (int i = 0; i < skillNumber; ++i)
        points.push_back(S_圆形_平面旋转(core, radius, radius,
                                         theta - static_cast<float>(skillNumber) * z单个度数 / 2 + i * z单个度数));
    return points;
}

// The helper's angle is unsigned, so the sign of z picks the half: (0, 0, -1) measures 90 and
// becomes 270. The vector should be level, since height counts too: (1, 1, 0) gives 45, not 0.
float CVector3::S_向量的世界角度(Vec3 vector) {
    const float a = angle(vector, {1, 0, 0});
    return vector.z < 0 ? 360 - a : a;
}

float CVector3::S_向量的世界角度(Vec3 core, Vec3 z边点) {
    return S_向量的世界角度(z边点 - core);
}

float CVector3::S_UI方向(Vec3 z向量) {
    const float a = angle(z向量, {1, 0, 0});
    return z向量.y < 0 ? 360 - a : a;
}

Vec3 CVector3::S_顶点的周围点(Vec3 core, float radius) {
    return S_圆形_平面旋转(core, radius, radius, static_cast<float>(CoreTools::Random(0, 360)));
}

Vec3 CVector3::S_Get直线上的垂点(Vec3 z线上A点, Vec3 z线上B点, Vec3 z顶点M) {
    return z线上B点 + project(z顶点M - z线上B点, z线上A点 - z线上B点);
}

Vec3 CVector3::S_Get垂直点(Vec3 z线上A点, Vec3 z线上顶点, Vec3 z偏向左右侧产考点, float z距离) {
    const Vec3 d = z线上顶点 - z线上A点;
    Vec3 p(d.z, 0, -d.x);
    // This y equals the dot product of p with the reference point's offset from A, so a negative
    // value means that p points to the other side.
    if (glm::cross(d, z偏向左右侧产考点 - z线上A点).y < 0)
        p = -p;
    return z线上A点 + p * (z距离 / glm::length(p));
}

Vec3 CVector3::S_角色_距离点(Vec3 z自身点, Vec3 z参考目标点, float z距离) {
    // With the points 6 apart, a distance of 2 gives t = 1/3, and one of 10 is clamped to the
    // target itself.
    const float t = std::clamp(z距离 / glm::length(z参考目标点 - z自身点), 0.0f, 1.0f);
    return lerpUnclamped(z自身点, z参考目标点, t);
}

Vec3 CVector3::S_角色_目标半径点(Vec3 z起点, Vec3 z目标点, int z角度范围, float z距离) {
    const float theta = S_向量的世界角度(z起点 - z目标点);
    const int spread = CoreTools::Random(-z角度范围, z角度范围);
    return S_圆形_平面旋转(z目标点, z距离, z距离, theta + static_cast<float>(spread));
}

Vec3 CVector3::S_碰撞反弹点(const Node& z角色, int z碰撞层) {
    const Vec3 p = z角色.worldPosition();
    const Vec3 end = ahead(z角色);
    const auto hit = engine::Physics::linecast(p, end, engine::LayerMask{static_cast<uint32_t>(z碰撞层)});
    return hit ? bentAway(p, *hit) : end;
}

Vec3 CVector3::S_碰撞反弹点_三线(const Node& z角色, int z碰撞层) {
    const auto hit = nearestProbe(z角色, z碰撞层);
    return hit ? bentAway(z角色.worldPosition(), *hit) : ahead(z角色);
}

Vec3 CVector3::S_碰撞反弹点_三线2(const Node& z角色, int z碰撞层) {
    const auto hit = nearestProbe(z角色, z碰撞层);
    if (!hit)
        return ahead(z角色);
    const Vec3 v = z角色.worldPosition() - hit->point;
    const Vec3 u = project(v, hit->normal);
    // u - v runs along the surface, from the foot of the role's perpendicular towards the hit. For
    // a role at the origin, a hit at (1, 0, 1) and normal (0, 0, -1), the result is (4, 0, -0.5).
    // A head-on hit has no part along the surface, which leaves only the 1.5 off it.
    return hit->point + normalised(u - v) * 3.0f + normalised(u) * 1.5f;
}

bool CVector3::S_射线检测是否碰撞(Vec3 z初始点, Vec3 z目标点) {
    return engine::Physics::linecast(z初始点, z目标点).has_value();
}

// The rotation that takes the reversed velocity onto the normal is applied to the normal itself,
// which carries it the same angle past, to the mirrored side.
Vec3 CVector3::S_Rebound(Vec3 velocity, Vec3 normal) {
    return base::fromToRotation(-velocity, normal) * (normalised(normal) * glm::length(velocity));
}

Vec3 CVector3::S_Rebound2(Vec3 velocity, Vec3 normal) {
    const Vec3 u = normalised(normal);
    const Vec3 w = -velocity;
    return 2 * glm::dot(w, u) * u - w;
}

Vec3 CVector3::S_CameraGroundCollsionPoint(const engine::Camera& camera, bool isAddCameraXzOffect) {
    const float h2 = static_cast<float>(engine::Screen::height() / 2);
    const float w2 = static_cast<float>(engine::Screen::width() / 2);
    // The distance from the eye to the screen plane in pixels, so that pointer offsets in pixels
    // can be turned into angles.
    const float f = h2 / std::tan(camera.fieldOfView * 0.5f * degreesToRadians);
    const base::Vec2 pointer = engine::Input::pointerPosition();
    const float vertical = angle({0, 0, f}, {0, pointer.y - h2, f});
    const float horizontal = angle({0, 0, f}, {pointer.x - w2, 0, f});
    const Node& node = camera.node();
    // Measured from straight down: a camera tilted 60 degrees down with the pointer at mid-height
    // gives 30. From height 10 the ground is then met about 5.77 ahead.
    const float pitch = (pointer.y - h2 < 0 ? -vertical : vertical) + 90 - node.localEulerAngles().x;
    const float yaw = pointer.x - w2 < 0 ? -horizontal : horizontal;
    // The tangent grows without bound towards 90 degrees, so steeper angles get the fixed answer
    // instead of a very distant point.
    if (pitch >= 85)
        return {0, 2.0f * static_cast<float>(engine::Screen::height()), 0};
    const float height = node.worldPosition().y;
    const float pitchRadians = pitch * degreesToRadians;
    Vec3 offset(std::tan(yaw * degreesToRadians) * (height / std::cos(pitchRadians)), 0,
                height * std::tan(pitchRadians));
    offset = base::angleAxis(node.worldEulerAngles().y, {0, 1, 0}) * offset;
    if (isAddCameraXzOffect)
        offset += CVector3_Tools::S_FixHigh(node.worldPosition(), 0.0f);
    return offset;
}

// `normal` must have unit length, because it is multiplied by the gap directly; the one from
// `S_GetIntersectionInfo` does not.
Vec3 CVector3::S_GetWallReboundOffect(Vec3 rolePosi, Vec3 hitPoint, Vec3 normal, float safetyDistance,
                                      float roleSpeed) {
    if (normal == Vec3(0))
        return Vec3(0);
    const Vec3 v = rolePosi - CVector3_Tools::S_FixHigh(hitPoint, 0.0f);
    const float d = glm::length(project(v, normal));
    if (d >= safetyDistance)
        return Vec3(0);
    const float gap = safetyDistance - d;
    // Pushing clear of the wall takes precedence over the speed limit. Past this test gap /
    // roleSpeed is at most 1, as acos needs.
    if (gap > roleSpeed)
        return normal * gap;
    // Picks the tangent that leads from the role towards the hit point, so the slide keeps its
    // heading.
    const Vec3 side = glm::cross(normal, v).y > 0 ? Vec3(-normal.z, 0, normal.x) : Vec3(normal.z, 0, -normal.x);
    // The slide uses what the push leaves of the speed: with speed 5 and gap 3 it is 4, for a
    // total length of 5.
    return normal * gap + side * (std::sin(std::acos(gap / roleSpeed)) * roleSpeed);
}

int CVector3::S_WallRebound(Vec3 a01, Vec3 a02, Vec3 b01, Vec3 b02, float safetyDistance, float roleFrameSpeed,
                            Vec3& targetPoint) {
    targetPoint = a02;
    Vec3 hit, normal, along;
    const int result = S_GetIntersectionInfo(a01, a02, b01, b02, hit, normal, along);
    if (result != 1)
        return result;
    // For a path from the origin to (4, 0, 4), a wall from (0, 0, 2) to (4, 0, 2), safety distance
    // 3 and speed 1, the gap is 1 and the target (1, 0, -1).
    if (const float gap = safetyDistance - glm::length(normal); gap > 0)
        targetPoint = a01 + normalised(along) * roleFrameSpeed + normalised(normal) * gap;
    return 1;
}

int CVector3::S_GetIntersectionInfo(Vec3 a01, Vec3 a02, Vec3 b01, Vec3 b02, Vec3& hitPoint, Vec3& normal,
                                    Vec3& project) {
    normal = Vec3(0);
    project = Vec3(0);
    const int result = S_GetIntersection(a01, a02, b01, b02, hitPoint);
    if (result != 1)
        return result;
    const Vec3 v = hitPoint - a01;
    // The qualified name is needed because the output parameter hides the helper function.
    project = ToolkitUtils::project(v, b02 - b01);
    // Points from the wall back to A1, and its length is A1's distance from the wall's line.
    // `hitPoint` has y 0, so a height in a01 would enter both parts.
    normal = project - v;
    return 1;
}

int CVector3::S_GetIntersection(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3& hitPoint) {
    hitPoint = Vec3(0);
    const float ab = std::abs(b.x - a.x) + std::abs(b.z - a.z);
    const float cd = std::abs(d.x - c.x) + std::abs(d.z - c.z);
    if (ab == 0 && cd == 0) {
        base::logInfo("{}", std::abs(c.x - a.x) + std::abs(c.z - a.z) != 0 ? "AB是一个点，CD是一个点，且AC不同！"
                                                                           : "ABCD是同一个点！");
        return 0;
    }
    if (ab == 0) {
        // The cross product only chooses the message; the result is 0 either way.
        const float e = (a.x - d.x) * (c.z - d.z) - (a.z - d.z) * (c.x - d.x);
        base::logInfo("{}", e != 0 ? "A、B是一个点，且不在CD线段上！" : "A、B是一个点，且在CD线段上！");
        return 0;
    }
    if (cd == 0) {
        const float e = (a.z - b.z) * (d.x - b.x) - (a.x - b.x) * (d.z - b.z);
        base::logInfo("{}", e != 0 ? "C、D是一个点，且不在AB线段上！" : "C、D是一个点，且在AB线段上！");
        return 0;
    }
    const float r = (b.z - a.z) * (c.x - d.x) - (b.x - a.x) * (c.z - d.z);
    if (r == 0) {
        base::logInfo("线段平行，无交点！____{}___{}___{}___{}", text(a), text(b), text(c), text(d));
        return 0;
    }
    float x =
        (a.x * (b.z - a.z) * (c.x - d.x) + (c.z - a.z) * (b.x - a.x) * (c.x - d.x) - c.x * (b.x - a.x) * (c.z - d.z)) /
        r;
    float z =
        (a.z * (b.x - a.x) * (c.z - d.z) + (c.x - a.x) * (b.z - a.z) * (c.z - d.z) - c.z * (b.z - a.z) * (c.x - d.x)) /
        -r;
    // A segment that runs along an axis holds the crossing on its own coordinate exactly; the rounding of the
    // quotients would put it a hair outside, and so miss every crossing of an upright or level side.
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{c, d}}) {
        if (from.x == to.x)
            x = from.x;
        if (from.z == to.z)
            z = from.z;
    }
    hitPoint.x = x;
    hitPoint.z = z;
    // A NaN fails every comparison, and so gives −1.
    const bool within = (x - a.x) * (x - b.x) <= 0 && (x - c.x) * (x - d.x) <= 0 && (z - a.z) * (z - b.z) <= 0 &&
                        (z - c.z) * (z - d.z) <= 0;
    // `hitPoint` is filled for −1 too: (0, 0)–(1, 1) against (0, 2)–(4, 2) on X and Z gives −1
    // with the crossing at (2, 2).
    return within ? 1 : -1;
}

bool CVector3::S_判断向量是否在夹角内(Vec3 a, Vec3 b, bool _a向量是否顺时针旋转到b向量, Vec3 vv) {
    Vec3 perpendicular;
    const float sweep = S_GetAngle(a, b, _a向量是否顺时针旋转到b向量, perpendicular);
    float t = angle(a, vv);
    // More than 90 degrees from the perpendicular means that `vv` lies past the half turn, so its
    // sweep is the reflex angle.
    if (angle(perpendicular, vv) > 90)
        t = 360 - t;
    return sweep > t;
}

float CVector3::S_GetAngle(Vec3 a, Vec3 b, bool _a向量是否顺时针旋转到b向量, Vec3& a垂直) {
    const float alpha = angle(a, b);
    // a turned by 90 degrees in the direction of the sweep, for level vectors. From (1, 0, 0) to
    // (0, 0, 1) the clockwise perpendicular is (0, 0, -1), 180 from b, so the sweep is 270; the
    // other way it is 90.
    a垂直 = _a向量是否顺时针旋转到b向量 ? Vec3(a.z, a.y, -a.x) : Vec3(-a.z, a.y, a.x);
    return angle(a垂直, b) > 90 ? 360 - alpha : alpha;
}

} // namespace app::ToolkitUtils
