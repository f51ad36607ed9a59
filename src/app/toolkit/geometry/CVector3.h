// Geometry on the ground plane of the 3D scene (X–Z, Y up), in degrees: points on circles and fans, world angles,
// perpendiculars, the intersection of two segments, sliding along and bouncing off walls, sweeps between directions,
// the ground point under the pointer, and target points that steer clear of colliders.
#pragma once

#include "base/Math.h"

#include <vector>

namespace engine {
class Camera;
class Node;
} // namespace engine

namespace app::ToolkitUtils {

using base::Vec3;

/// The world angle of a direction runs from +X towards +Z, in [0, 360).
struct CVector3 {
    static Vec3 S_圆形_平面旋转(Vec3 centrePoint, float rediusX, float radiusZ, float angle);
    /// `number` points evenly round the ellipse, the first at angle 0.
    static std::vector<Vec3> S_圆形_平面旋转(Vec3 centrePoint, float rediusX, float radiusZ, int number);
    /// `skillNumber` points `z单个度数` apart round `core`, through the target's distance, from half the fan below the
    /// target's angle.
    static std::vector<Vec3> S_扇形技能组(Vec3 core, Vec3 skillTargetPoint, float z单个度数, int skillNumber);
    static float S_向量的世界角度(Vec3 vector);
    static float S_向量的世界角度(Vec3 core, Vec3 z边点);
    /// On the screen plane, from +X towards +Y.
    static float S_UI方向(Vec3 z向量);
    /// At a random whole angle.
    static Vec3 S_顶点的周围点(Vec3 core, float radius);

    /// The foot of the perpendicular from M on the line AB.
    static Vec3 S_Get直线上的垂点(Vec3 z线上A点, Vec3 z线上B点, Vec3 z顶点M);
    /// `z距离` from A, at a right angle to the line A–V, on the side of the reference point.
    static Vec3 S_Get垂直点(Vec3 z线上A点, Vec3 z线上顶点, Vec3 z偏向左右侧产考点, float z距离);
    /// `z距离` from self towards the target, never past it.
    static Vec3 S_角色_距离点(Vec3 z自身点, Vec3 z参考目标点, float z距离);
    /// On a circle of `z距离` round the target, towards the start, spread at random by up to `z角度范围` degrees.
    static Vec3 S_角色_目标半径点(Vec3 z起点, Vec3 z目标点, int z角度范围, float z距离);

    /// A point ahead of the node, bent away from the collider in the way.
    static Vec3 S_碰撞反弹点(const engine::Node& z角色, int z碰撞层);
    /// The same, with three probes ahead.
    static Vec3 S_碰撞反弹点_三线(const engine::Node& z角色, int z碰撞层);
    /// Three probes; it slides along what they meet.
    static Vec3 S_碰撞反弹点_三线2(const engine::Node& z角色, int z碰撞层);
    static bool S_射线检测是否碰撞(Vec3 z初始点, Vec3 z目标点);

    /// Reflections of a velocity on a surface of that normal; the two give the same result.
    static Vec3 S_Rebound(Vec3 velocity, Vec3 normal);
    static Vec3 S_Rebound2(Vec3 velocity, Vec3 normal);

    /// On the ground plane, under the pointer; (0, twice the screen height, 0) when the pointer looks above it.
    static Vec3 S_CameraGroundCollsionPoint(const engine::Camera& camera, bool isAddCameraXzOffect);

    /// What keeps a role `safetyDistance` off a wall, sliding along it within the role's speed.
    static Vec3 S_GetWallReboundOffect(Vec3 rolePosi, Vec3 hitPoint, Vec3 normal, float safetyDistance,
                                       float roleSpeed);
    /// As `S_GetIntersection`; a crossing path stops short of the wall B and slides along it.
    static int S_WallRebound(Vec3 a01, Vec3 a02, Vec3 b01, Vec3 b02, float safetyDistance, float roleFrameSpeed,
                             Vec3& targetPoint);
    /// As `S_GetIntersection`, with the part of A1's offset along the wall and the part across it.
    static int S_GetIntersectionInfo(Vec3 a01, Vec3 a02, Vec3 b01, Vec3 b02, Vec3& hitPoint, Vec3& normal,
                                     Vec3& project);
    /// On X and Z: 1 when the segments AB and CD cross (ends included), −1 when their lines cross elsewhere, 0 for a
    /// point or parallel segments, which is logged.
    static int S_GetIntersection(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3& hitPoint);

    /// Whether `vv` lies strictly inside the sweep from a to b.
    static bool S_判断向量是否在夹角内(Vec3 a, Vec3 b, bool _a向量是否顺时针旋转到b向量, Vec3 vv);
    /// The angle swept from a to b, clockwise seen from above or the other way, in [0, 360).
    static float S_GetAngle(Vec3 a, Vec3 b, bool _a向量是否顺时针旋转到b向量, Vec3& a垂直);
};

} // namespace app::ToolkitUtils
