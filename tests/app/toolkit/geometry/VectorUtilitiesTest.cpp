/*
 * Checks the small vector helpers: rounding and packing into arrays, reading them back, moving
 * between the ground plane and space, and marking points in a scene. The plane is x–z, with y as
 * the height. The arithmetic tests need no engine; the marker test at the end runs on the engine
 * fixture because it creates nodes and looks them up by name.
 */
#include "app/toolkit/geometry/CVector3_Extend.h"
#include "app/toolkit/geometry/CVector3_Test.h"
#include "app/toolkit/geometry/CVector3_Tools.h"
#include "engine/scene/Scenes.h"
#include "engine/world/Collider.h"
#include "engine/world/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace app::ToolkitUtils {
namespace {

using namespace testing;
using base::Vec3;
using E = CVector3_Extend;

// The order of the two steps matters: the value is first taken as a seven-digit decimal, then
// rounded. 1.005f is stored slightly below 1.005 and 0.165f slightly above 0.165, yet both become
// exact ties and go to the even hundredth, 1.00 and 0.16.
TEST(VectorUtilitiesTest, RoundsTheSevenDigitDecimalToHundredthsHalvesToEven) {
    const std::pair<float, float> cases[] = {{0.125f, 0.12f},
                                             {0.135f, 0.14f},
                                             {0.375f, 0.38f},
                                             {3, 3},
                                             // Above the tie as a float, on it as seven digits.
                                             {0.165f, 0.16f},
                                             {-0.125f, -0.12f},
                                             {1.005f, 1.0f},
                                             {123456.7f, 123456.7f}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(E::S_ToArray(Vec3(value, 0, 0))[0], expected) << value;
}

TEST(VectorUtilitiesTest, StoresFixedPointInTheNarrowKinds) {
    // Each part is multiplied by the ratio and cut towards zero: 1.239 × 100 = 123.9 is stored as
    // 123. Reading back divides by the same ratio, so 1.23 returns and the third decimal is lost.
    const std::array<int16_t, 3> shorts = E::S_ToArray(Vec3(1.239f, -0.5f, 2), int16_t(100));
    EXPECT_THAT(shorts, ElementsAre(123, -50, 200));
    EXPECT_EQ(E::S_ToVector3(std::span<const int16_t>(shorts), int16_t(100)), Vec3(1.23f, -0.5f, 2));
    const uint8_t bytes[] = {200, 0, 10};
    EXPECT_EQ(E::S_ToVector3(std::span<const uint8_t>(bytes), uint8_t(1)), Vec3(200, 0, 10));
    // With a ratio of 100 an unsigned byte reaches no further than 2.55, so 2.5 still fits as 250.
    EXPECT_THAT(E::S_ToArray(Vec3(2.5f, 0.1f, 1), uint8_t(100)), ElementsAre(250, 10, 100));
    // The low 16 bits of a product out of range, as stored.
    EXPECT_EQ(E::S_ToArray(Vec3(400, 0, 0), int16_t(100))[0], int16_t(40000 - 65536));
}

TEST(VectorUtilitiesTest, ShortOrMissingArraysAndAZeroRatioGiveZero) {
    const float two[] = {1, 2};
    EXPECT_EQ(E::S_ToVector3(std::optional<std::span<const float>>()), Vec3(0));
    EXPECT_EQ(E::S_ToVector3(std::span<const float>(two)), Vec3(0));
    const int16_t three[] = {1, 2, 3};
    // A zero ratio gives the zero vector instead of a division by zero, although the array itself
    // is long enough.
    EXPECT_EQ(E::S_ToVector3(std::span<const int16_t>(three), int16_t(0)), Vec3(0));
    const int ints[] = {4, 5, 6};
    EXPECT_EQ(E::S_ToVector3(std::span<const int>(ints)), base::Vec3i(4, 5, 6));
}

TEST(VectorUtilitiesTest, ConvertsBetweenThePlaneAndSpace) {
    EXPECT_EQ(E::S_ToVector2D({1, 2, 3}), base::Vec2(1, 3));
    EXPECT_EQ(E::S_ToVector3D(base::Vec2(1, 3)), Vec3(1, 0, 3));
    // The vector's x and y are read as plane coordinates here, so the 3 moves from y to z; neither
    // the 7 nor the 9 shows in the result.
    EXPECT_EQ(E::S_ToVector3D(Vec3(1, 3, 7), 9), Vec3(1, 0, 3));
    // The list starts one longer than a vector to show that its old content is replaced, not
    // overwritten in part or added to.
    std::vector<float> list{9, 9, 9, 9};
    E::S_SetVector3(list, {1, 2, 3});
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
    EXPECT_EQ(CVector3_Tools::S_AddHigh({1, 2, 3}, 1), Vec3(1, 3, 3));
    EXPECT_EQ(CVector3_Tools::S_FixZ({1, 2, 3}, 0), Vec3(1, 2, 0));
    EXPECT_EQ(CVector3_Tools::S_FixHigh(base::Vec3i(1, 2, 3), 7), base::Vec3i(1, 7, 3));
}

TEST(VectorUtilitiesTest, TheSmallDistanceFixMovesAPointByTheLeastDistanceOnTheGround) {
    Vec3 point(1, 2, 3);
    // A distance already at the minimum of 0.001 comes back unchanged and the point stays where it
    // was.
    EXPECT_EQ(CVector3_Tools::S_SmallDistanceFix(0.001f, point), 0.001f);
    EXPECT_EQ(point, Vec3(1, 2, 3));
    // Half the minimum is raised to 0.001, and the point is shifted by that length. The direction
    // is left open: the checks below fix the unchanged height and the length of the move.
    EXPECT_EQ(CVector3_Tools::S_小距离修正(0.0005f, point), 0.001f);
    EXPECT_EQ(point.y, 2);
    EXPECT_NEAR(glm::distance(point, Vec3(1, 2, 3)), 0.001f, 1e-6f);
}

class VectorMarkersTest : public engine::EngineTest {};

TEST_F(VectorMarkersTest, MarksEachPointWithANamedBoxWhoseColliderIsOff) {
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 5}};
    CVector3_Test::S_ModelArray(base::Color::rgb(0xFF0000), "p", points);
    for (int i = 0; i < 3; ++i) {
        const engine::Ref<engine::Node> marker = engine::Scenes::find("p_" + std::to_string(i));
        // Stops at a marker that was not found, since the lines below go through the reference.
        ASSERT_TRUE(marker) << i;
        EXPECT_EQ(marker->worldPosition(), points[i]);
        EXPECT_EQ(marker->localScale(), Vec3(0.5f, 2, 0.6f));
        EXPECT_FALSE(static_cast<engine::Component&>(marker->require<engine::BoxCollider>()).enabled());
        EXPECT_EQ(marker->require<engine::MeshRenderer>().material().color(), base::Color::rgb(0xFF0000));
    }
}

} // namespace
} // namespace app::ToolkitUtils
