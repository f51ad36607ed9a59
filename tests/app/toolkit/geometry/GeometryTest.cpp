/*
 * Checks the vector helpers: points on circles and fans, segment intersection and rebound, angles,
 * rounding into arrays, and probes into a scene. Most work lies in the xz plane, with angles
 * counted from +x towards +z. The pure functions are tested with worked values and, for
 * intersections and rebounds, with random input compared against a second solution. The last test
 * needs the engine fixture, because it casts rays against colliders and reads pointer input
 * through a camera.
 */
#include "app/toolkit/geometry/CVector2_Extend.h"
#include "app/toolkit/geometry/CVector3.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/world/Collider.h"
#include "tests/support/EngineTest.h"

namespace app::ToolkitUtils {
namespace {

using namespace testing;
using engine::Node;
using engine::NodeKind;
using V = CVector3;

// The tolerance is an absolute distance, so it suits coordinates of a few units; at large ones
// float rounding alone can exceed it.
MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

TEST(GeometryTest, PutsPointsOnCirclesAndFans) {
    // The type of the last argument selects the overload: the int 4 is a count and gives a list of
    // points, while the float -10.0f further down is an angle and gives one point.
    EXPECT_THAT(V::S_圆形_平面旋转(Vec3(0), 1, 1, 4),
                ElementsAre(Near(Vec3(1, 0, 0)), Near(Vec3(0, 0, 1)), Near(Vec3(-1, 0, 0)), Near(Vec3(0, 0, -1))));
    // The expected points fit a start at facing - step * count / 2. Facing 0 with a step of 20 and
    // one point gives -10; facing 90 with a step of 90 and two points gives 0 and then 90. The fan
    // is therefore not centred on the facing direction.
    EXPECT_THAT(V::S_扇形技能组(Vec3(0), Vec3(2, 0, 0), 20, 1),
                ElementsAre(Near(V::S_圆形_平面旋转(Vec3(0), 2, 2, -10.0f))));
    EXPECT_THAT(V::S_扇形技能组(Vec3(0), Vec3(0, 0, 1), 90, 2), ElementsAre(Near(Vec3(1, 0, 0)), Near(Vec3(0, 0, 1))));
    const std::pair<Vec3, float> angles[] = {
        {{0, 0, -1}, 270}, {{1, 0, 0}, 0}, {{-1, 0, 0}, 180}, {{0, 0, 1}, 90}, {{0, 0, 0}, 0}};
    // Angles run from 0 up to 360 rather than turning negative, and the zero vector, which has no
    // direction, gives 0.
    for (const auto& [vector, expected] : angles)
        EXPECT_NEAR(V::S_向量的世界角度(vector), expected, 1e-3f);
    // This variant measures in the xy plane, where straight down is 270.
    EXPECT_NEAR(V::S_UI方向({0, -1, 0}), 270, 1e-3f);
    // Only the distance from the centre is checked; the direction is left open.
    EXPECT_NEAR(glm::distance(V::S_顶点的周围点(Vec3(5), 2), Vec3(5)), 2, 1e-4f);
}

TEST(GeometryTest, FindsFeetSidesAndRolePoints) {
    EXPECT_THAT(V::S_Get直线上的垂点({0, 0, 0}, {4, 0, 0}, {1, 0, 3}), Near(Vec3(1, 0, 0)));
    // The point lies 2 away from the first end, square to the line. The third argument only
    // chooses the side: z = 3 gives +2 and z = -3 gives -2.
    EXPECT_THAT(V::S_Get垂直点({0, 0, 0}, {4, 0, 0}, {1, 0, 3}, 2), Near(Vec3(0, 0, 2)));
    EXPECT_THAT(V::S_Get垂直点({0, 0, 0}, {4, 0, 0}, {1, 0, -3}, 2), Near(Vec3(0, 0, -2)));
    EXPECT_THAT(V::S_角色_距离点({0, 0, 0}, {4, 0, 0}, 1), Near(Vec3(1, 0, 0)));
    // A distance of 9 on a path of 4 stops at the target instead of passing it.
    EXPECT_THAT(V::S_角色_距离点({0, 0, 0}, {4, 0, 0}, 9), Near(Vec3(4, 0, 0)));
    // The result lies on the circle of radius 3 around the second point, on the side of the first.
    const Vec3 near = V::S_角色_目标半径点({10, 0, 0}, {0, 0, 0}, 0, 3);
    EXPECT_THAT(near, Near(Vec3(3, 0, 0)));
}

TEST(GeometryTest, IntersectsSegmentsAndSaysWhyNot) {
    std::vector<std::string> lines;
    const base::LogSubscription log([&](const base::LogLine& line) { lines.push_back(line.text); });
    // A result of 1 means that the segments meet, end points included. -1 means that only their
    // extended lines meet, and hit still holds that point: the second row crosses at x = 2, beyond
    // its end at x = 1. 0 means parallel or degenerate input, with a zero hit and a message that
    // tells the cases apart.
    struct Case {
        Vec3 a, b, c, d;
        int result;
        Vec3 hit;
        std::string message;
    };
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}, 1, {1, 0, 1}, ""},
        {{0, 0, 0}, {1, 0, 0}, {2, 0, -1}, {2, 0, 1}, -1, {2, 0, 0}, ""},
        {{0, 0, 0}, {1, 0, 1}, {1, 0, 1}, {2, 0, 0}, 1, {1, 0, 1}, ""},
        // A level side: the rounded quotient must not put the crossing a hair off its line.
        {{1.9f, 0, 0.6f}, {-1.9f, 0, 0.6f}, {0, 0, 2}, {1.2f, 0, -1.6f}, 1, {1.2f * 1.4f / 3.6f, 0, 0.6f}, ""},
        {{0.4f, 0, 3}, {0.4f, 0, -3}, {0, 0, 2}, {1.2f, 0, -1.6f}, 1, {0.4f, 0, 0.8f}, ""},
        {{0, 0, 0},
         {1, 0, 0},
         {0, 0, 1},
         {1, 0, 1},
         0,
         {0, 0, 0},
         "线段平行，无交点！____(0.00, 0.00, 0.00)___(1.00, 0.00, 0.00)___(0.00, 0.00, 1.00)___(1.00, 0.00, 1.00)"},
        {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, 0, {0, 0, 0}, "ABCD是同一个点！"},
        {{1, 0, 1}, {1, 0, 1}, {2, 0, 2}, {2, 0, 2}, 0, {0, 0, 0}, "AB是一个点，CD是一个点，且AC不同！"},
        {{5, 0, 5}, {5, 0, 5}, {0, 0, 0}, {1, 0, 1}, 0, {0, 0, 0}, "A、B是一个点，且在CD线段上！"},
        {{5, 0, 4}, {5, 0, 4}, {0, 0, 0}, {1, 0, 1}, 0, {0, 0, 0}, "A、B是一个点，且不在CD线段上！"},
        {{0, 0, 0}, {1, 0, 1}, {3, 0, 3}, {3, 0, 3}, 0, {0, 0, 0}, "C、D是一个点，且在AB线段上！"},
        {{0, 0, 0}, {1, 0, 1}, {3, 0, 2}, {3, 0, 2}, 0, {0, 0, 0}, "C、D是一个点，且不在AB线段上！"},
    };
    for (const Case& c : cases) {
        lines.clear();
        // Starts at a value that no case expects, so the comparison also proves that hit is
        // written when the result is 0.
        Vec3 hit(7);
        EXPECT_EQ(V::S_GetIntersection(c.a, c.b, c.c, c.d, hit), c.result) << c.message;
        EXPECT_THAT(hit, Near(c.hit));
        EXPECT_EQ(lines, c.message.empty() ? std::vector<std::string>() : std::vector{c.message});
    }

    Vec3 target;
    // The path ends at x = 1 and the wall stands at x = 2, beyond the 0.5 to be kept, so there is
    // no rebound and the target is the path's own end.
    EXPECT_EQ(V::S_WallRebound({0, 0, 0}, {1, 0, 0}, {2, 0, -1}, {2, 0, 1}, 0.5f, 0.1f, target), -1);
    EXPECT_EQ(target, Vec3(1, 0, 0));
    Vec3 hit, normal, along;
    // Neither direction has unit length. From the hit to the path's end is (1, 0, 0); its part
    // along the wall is (0.5, 0, -0.5), and its part across the wall, turned back to the side the
    // path came from, is (-0.5, 0, -0.5).
    EXPECT_EQ(V::S_GetIntersectionInfo({0, 0, 1}, {2, 0, 1}, {0, 0, 2}, {2, 0, 0}, hit, normal, along), 1);
    EXPECT_THAT(hit, Near(Vec3(1, 0, 1)));
    EXPECT_THAT(along, Near(Vec3(0.5f, 0, -0.5f)));
    EXPECT_THAT(normal, Near(Vec3(-0.5f, 0, -0.5f)));
    // The path stops 1 short of the wall and slides along it by a step.
    EXPECT_EQ(V::S_WallRebound({0, 0, 1}, {2, 0, 1}, {0, 0, 2}, {2, 0, 0}, 1, 0.1f, target), 1);
    // Both unit directions have components of this size. The start is also half, about 0.707, from
    // the wall, so keeping a distance of 1 pushes it back by 1 - 0.707 = 0.293, besides the slide
    // of 0.1.
    const float half = std::sqrt(0.5f);
    EXPECT_THAT(target, Near(Vec3(0, 0, 1) + Vec3(half, 0, -half) * 0.1f + Vec3(-half, 0, -half) * (1 - half)));
}

TEST(GeometryTest, IntersectionsAgreeWithTheParametricSolution) {
    base::Random random(11);
    int crossings = 0;
    for (int round = 0; round < 2000; ++round) {
        const auto point = [&] { return Vec3(random.range(-10.0f, 10.0f), 0, random.range(-10.0f, 10.0f)); };
        const Vec3 a = point(), b = point(), c = point(), d = point();
        // a + s(b − a) = c + t(d − c), solved in double precision.
        const glm::dvec2 r(b.x - a.x, b.z - a.z), q(d.x - c.x, d.z - c.z), w(c.x - a.x, c.z - a.z);
        const double denominator = r.x * q.y - r.y * q.x;
        // Nearly parallel lines are left out, since dividing by a tiny denominator would magnify
        // rounding past the tolerance.
        if (std::abs(denominator) < 1e-3)
            continue;
        const double s = (w.x * q.y - w.y * q.x) / denominator, t = (w.x * r.y - w.y * r.x) / denominator;
        // A crossing within 1e-4 of a segment's end is neither inside nor outside: single
        // precision may judge it either way, so only its position is checked.
        const bool inside = s > 1e-4 && s < 1 - 1e-4 && t > 1e-4 && t < 1 - 1e-4;
        const bool outside = s < -1e-4 || s > 1 + 1e-4 || t < -1e-4 || t > 1 + 1e-4;
        Vec3 hit;
        const int result = V::S_GetIntersection(a, b, c, d, hit);
        const glm::dvec2 expected(a.x + s * r.x, a.z + s * r.y);
        // Single precision, relative to the size of the numbers.
        const double tolerance = 1e-4 * std::max(1.0, glm::length(expected));
        EXPECT_NEAR(hit.x, expected.x, tolerance);
        // The second component of the dvec2 holds z, so it is compared with hit.z.
        EXPECT_NEAR(hit.z, expected.y, tolerance);
        if (inside) {
            EXPECT_EQ(result, 1);
        } else if (outside) {
            EXPECT_EQ(result, -1);
        }
        crossings += result == 1;
    }
    // Guards the test itself: with few real crossings, the agreement above would say little.
    EXPECT_GT(crossings, 100);
}

TEST(GeometryTest, ReboundsAgreeAndSweepsGoTheChosenWay) {
    base::Random random(5);
    for (int round = 0; round < 500; ++round) {
        const Vec3 velocity(random.range(-5.0f, 5.0f), random.range(-5.0f, 5.0f), random.range(-5.0f, 5.0f));
        const Vec3 normal(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
        // Skips normals too short to give a steady direction and velocities almost along the
        // normal, so agreement of the two formulas is claimed only outside those cases. The
        // normals that remain are not of unit length.
        if (glm::length(normal) < 0.1f || glm::length(glm::cross(velocity, normal)) < 0.1f)
            continue;
        EXPECT_LT(glm::distance(V::S_Rebound(velocity, normal), V::S_Rebound2(velocity, normal)), 1e-3f);
    }
    EXPECT_THAT(V::S_Rebound2({1, -1, 0}, {0, 1, 0}), Near(Vec3(1, 1, 0)));

    Vec3 perpendicular;
    // The flag selects the way round, so the two sweeps between the same vectors add up to 360.
    EXPECT_NEAR(V::S_GetAngle({1, 0, 0}, {0, 0, -1}, true, perpendicular), 90, 1e-3f);
    EXPECT_NEAR(V::S_GetAngle({1, 0, 0}, {0, 0, -1}, false, perpendicular), 270, 1e-3f);
    // The edge of the sweep counts as inside. (1, 0, -1) lies halfway through the quarter turn,
    // and (1, 0, 1) lies on the other side.
    EXPECT_TRUE(V::S_判断向量是否在夹角内({1, 0, 0}, {0, 0, -1}, true, {1, 0, 0}));
    EXPECT_TRUE(V::S_判断向量是否在夹角内({1, 0, 0}, {0, 0, -1}, true, {1, 0, -1}));
    EXPECT_FALSE(V::S_判断向量是否在夹角内({1, 0, 0}, {0, 0, -1}, true, {1, 0, 1}));

    // Without a direction of movement there is no offset.
    EXPECT_EQ(V::S_GetWallReboundOffect({0, 0, 0}, {1, 0, 0}, Vec3(0), 1, 1), Vec3(0));
    // The offset goes 0.5 back and the square root of 0.75 sideways, so its length is the root of
    // 0.25 + 0.75, which is 1. With 0.2 as the last argument the sideways part is dropped and only
    // the step back remains.
    EXPECT_THAT(V::S_GetWallReboundOffect({0.5f, 0, 0}, {1, 0, 0}, {-1, 0, 0}, 1, 1),
                Near(Vec3(-0.5f, 0, 0) + Vec3(0, 0, 1) * std::sqrt(0.75f)));
    EXPECT_THAT(V::S_GetWallReboundOffect({0.5f, 0, 0}, {1, 0, 0}, {-1, 0, 0}, 1, 0.2f), Near(Vec3(-0.5f, 0, 0)));
}

TEST(GeometryTest, RoundsArraysInDecimal) {
    EXPECT_THAT(CVector2_Extend::S_ToArray(Vec2(1.005f, 2.0f)), ElementsAre(1.0f, 2.0f));
    // 0.125 is exact in binary and so a true tie, which goes to the even digit, 0.12. 0.135f is
    // stored slightly above its decimal value and goes up to 0.14.
    EXPECT_THAT(CVector2_Extend::S_ToArray(Vec2(0.125f, 0.135f)), ElementsAre(0.12f, 0.14f));
    EXPECT_THAT(CVector2_Extend::S_ToArray(Vec2(-0.125f, 123.456f)), ElementsAre(-0.12f, 123.46f));
    EXPECT_THAT(CVector2_Extend::S_ToArray(Vec2(1.5f, -1.5f), int16_t(10)), ElementsAre(15, -15));
    // 30 * 10 = 300 does not fit a byte and wraps to 300 - 256 = 44, while 9.9 is cut to 9.
    EXPECT_THAT(CVector2_Extend::S_ToArray(Vec2(30, 0.99f), uint8_t(10)), ElementsAre(uint8_t(44), uint8_t(9)));
    // Elements after the second are ignored; a span that is too short or absent gives the zero
    // vector instead of an error.
    const float three[] = {1, 2, 3};
    EXPECT_EQ(CVector2_Extend::S_ToVector2(std::span<const float>(three)), Vec2(1, 2));
    EXPECT_EQ(CVector2_Extend::S_ToVector2(std::span<const float>(three, 1)), Vec2(0));
    EXPECT_EQ(CVector2_Extend::S_ToVector2(std::optional<std::span<const float>>()), Vec2(0));
    const int16_t shorts[] = {15, -15};
    EXPECT_EQ(CVector2_Extend::S_ToVector2(shorts, int16_t(10)), Vec2(1.5f, -1.5f));
    std::vector<float> list = {9, 9, 9};
    // The list is replaced as a whole, so its third element disappears.
    CVector2_Extend::S_SetVector2(list, {1, 2});
    EXPECT_THAT(list, ElementsAre(1, 2));
}

class GeometrySceneTest : public engine::EngineTest {
protected:
    static Node& wallAt(Vec3 position) {
        Node& wall = Node::create("wall", {}, NodeKind::Plain);
        wall.setLocalPosition(position);
        // The box is 0.2 thick, so its near face lies 0.1 before the node: a wall at z = 1.5 is
        // hit at 1.4.
        wall.addComponent<engine::BoxCollider>().size = {10, 2, 0.2f};
        return wall;
    }
};

TEST_F(GeometrySceneTest, ProbesBendAwayFromWallsAndLookAtTheGround) {
    Node& role = Node::create("role", {}, NodeKind::Plain);
    // With nothing in the way, both probes answer with a point 2 units ahead of the role, which
    // faces +z.
    EXPECT_THAT(V::S_碰撞反弹点(role, ~0), Near(Vec3(0, 0, 2)));
    EXPECT_THAT(V::S_碰撞反弹点_三线(role, ~0), Near(Vec3(0, 0, 2)));
    EXPECT_FALSE(V::S_射线检测是否碰撞({0, 0, 0}, {0, 0, 5}));

    wallAt({0, 0, 1.5f});
    EXPECT_TRUE(V::S_射线检测是否碰撞({0, 0, 0}, {0, 0, 5}));
    // Bounced back from the wall's face at z = 1.4, 2 units towards a point 1.5 before it.
    EXPECT_THAT(V::S_碰撞反弹点(role, ~0), Near(Vec3(0, 0, -2)));
    // An empty layer mask matches no collider, so the same wall is ignored and the free answer
    // returns.
    EXPECT_THAT(V::S_碰撞反弹点(role, 0), Near(Vec3(0, 0, 2)));
    // Turned 30°, only the probe straight ahead meets the wall; the point slides 3 along it, 1.5 off it.
    role.setLocalEulerAngles({0, 30, 0});
    // Where a ray turned by 30 degrees meets the face at z = 1.4: 1.4 * tan 30° is about 0.808
    // along x. The factor converts degrees to radians.
    const float reach = 1.4f * std::tan(30 * 0.017453292f);
    EXPECT_THAT(V::S_碰撞反弹点_三线2(role, ~0), Near(Vec3(reach + 3, 0, 1.4f - 1.5f)));

    // At this resolution the pointer at (375, 667) is the exact centre, so the ray through it runs
    // along the camera's forward direction.
    engine::Screen::setResolution(750, 1334);
    Node& eye = Node::create("camera", {}, NodeKind::Plain);
    eye.setLocalPosition({3, 10, 4});
    eye.setLocalEulerAngles({45, 0, 0});
    const engine::Camera& camera = eye.addComponent<engine::Camera>();
    engine::Input::feed(engine::input::PointerMoved{{375, 667}});
    // Runs the engine after the pointer event is fed and before the camera is asked, so the
    // position has been taken in by then.
    runFrames();
    // From a height of 10, a view tilted down by 45 degrees meets the ground 10 further along z.
    // The flag chooses between the offset from the camera's foot point, (0, 0, 10), and the world
    // position, (3, 0, 14).
    EXPECT_THAT(V::S_CameraGroundCollsionPoint(camera, false), Near(Vec3(0, 0, 10)));
    EXPECT_THAT(V::S_CameraGroundCollsionPoint(camera, true), Near(Vec3(3, 0, 14)));
    // A level view does not reach the ground, and the answer is then a fixed point at twice the
    // screen height, 2 * 1334, on the y axis.
    eye.setLocalEulerAngles({0, 0, 0});
    EXPECT_EQ(V::S_CameraGroundCollsionPoint(camera, false), Vec3(0, 2 * 1334, 0));
}

} // namespace
} // namespace app::ToolkitUtils
