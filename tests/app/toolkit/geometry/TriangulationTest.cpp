/*
 * Checks how an outline of points on the x–z plane is cut into mesh triangles. The helpers judge
 * the result without using the code under test: one gives area and direction, the other tells
 * whether a triangle's middle lies in the outline. The first test puts whole outlines through
 * S_CreatePolygon, and the later ones call the steps separately. There the turning direction is
 * worked out first and handed to the search for diagonals.
 */
#include "app/toolkit/geometry/C_PointArrCreatePolaygon.h"
#include "engine/render/Mesh.h"

#include <gmock/gmock.h>

namespace app::ToolkitUtils {
namespace {

using namespace testing;
using base::Vec3;
using P = C_PointArrCreatePolaygon;

/// Twice the signed area on x–z, seen from above with z up the view: negative for clockwise.
double twiceSigned(std::span<const Vec3> points) {
    // Shoelace sum over the edges, with the last point joined back to the first. The unit square
    // (0,0), (0,1), (1,1), (1,0) in x, z gives 0 − 1 − 1 + 0 = −2: area 1, clockwise.
    double sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 a = points[i], b = points[(i + 1) % points.size()];
        sum += double(a.x) * b.z - double(b.x) * a.z;
    }
    return sum;
}

// Even-odd rule: a ray from p towards larger x flips the answer at each edge it crosses, so an odd
// number of crossings means inside.
bool insidePolygon(std::span<const Vec3> polygon, Vec3 p) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec3 a = polygon[i], b = polygon[j];
        // The two z tests differ just for an edge that spans p.z. An edge of constant z therefore
        // fails here, and the division by b.z − a.z is not reached with zero.
        if ((a.z > p.z) != (b.z > p.z) && p.x < (b.x - a.x) * (p.z - a.z) / (b.z - a.z) + a.x)
            inside = !inside;
    }
    return inside;
}

// Takes its list by value, so the caller's outline keeps its order and both directions can be
// tested side by side.
std::vector<Vec3> reversed(std::vector<Vec3> points) {
    std::ranges::reverse(points);
    return points;
}

struct Shape {
    const char* name;
    std::vector<Vec3> points;
};

// The triangles cover the shape exactly when their areas add up to its area and none lies outside it.
TEST(TriangulationTest, TrianglesCoverTheShapeAndRunClockwiseFromAbove) {
    const std::vector<Vec3> pentagon{{0, 0, 2}, {1.9f, 0, 0.6f}, {1.2f, 0, -1.6f}, {-1.2f, 0, -1.6f}, {-1.9f, 0, 0.6f}};
    const std::vector<Vec3> lShape{{0, 0, 0}, {0, 0, 4}, {2, 0, 4}, {2, 0, 2}, {4, 0, 2}, {4, 0, 0}};
    // Point 1 is the notch. The cut 1–3 gives areas 1 and 2, which is the shape's area of 3; the
    // cut 0–2 would give 1.5 and 4.5, and the sum of areas would expose it.
    const std::vector<Vec3> concave{{0, 0, 0}, {1, 0, 1}, {0, 0, 3}, {3, 0, 1}};
    const std::vector<Vec3> concaveAt3{{0, 0, 0}, {3, 0, 1}, {0, 0, 3}, {1, 0, 1}};
    const Shape shapes[] = {
        {"pentagon", pentagon},
        {"pentagon, other way", reversed(pentagon)},
        {"L", lShape},
        {"L, other way", reversed(lShape)},
        {"concave at 1", concave},
        {"concave at 3", concaveAt3},
        {"concave at 1, other way", reversed(concave)},
    };
    for (const Shape& shape : shapes) {
        engine::Mesh mesh;
        P::S_CreatePolygon(shape.points, mesh);
        // Cutting a simple polygon of n points along its diagonals gives n − 2 triangles, so the
        // six-point L gives four. A wrong count ends the whole test, with the remaining shapes
        // unchecked.
        ASSERT_EQ(mesh.triangleCount(), shape.points.size() - 2) << shape.name;
        double total = 0;
        for (size_t t = 0; t < mesh.triangleCount(); ++t) {
            const Vec3 corners[] = {mesh.positions[mesh.indices[3 * t]], mesh.positions[mesh.indices[3 * t + 1]],
                                    mesh.positions[mesh.indices[3 * t + 2]]};
            const double area = twiceSigned(corners);
            total += std::abs(area);
            // The mean of the corners lies within the triangle, so a triangle laid over a notch
            // shows up here even if the areas happened to add up.
            EXPECT_TRUE(insidePolygon(shape.points, (corners[0] + corners[1] + corners[2]) / 3.0f))
                << shape.name << ", triangle " << t;
            // Three and four points get fixed indices whichever way the outline runs, as
            // SmallShapesKeepTheirFixedIndices shows, so the direction is checked from five points
            // up.
            if (shape.points.size() >= 5) {
                EXPECT_LT(area, 0) << shape.name << ", triangle " << t << " runs anticlockwise";
            }
        }
        // The outlines run both ways, so the sign is dropped before comparing. For the L both
        // sides are 24, twice the area of 12.
        EXPECT_NEAR(total, std::abs(twiceSigned(shape.points)), 1e-4) << shape.name;
    }
}

TEST(TriangulationTest, TellsTheTurningDirection) {
    std::vector<Vec3> hexagon;
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(-60.0f * i); // clockwise from above
        hexagon.emplace_back(std::cos(a), 0, std::sin(a));
    }
    EXPECT_TRUE(P::S_多边形否顺时针旋转(hexagon));
    EXPECT_FALSE(P::S_多边形否顺时针旋转(reversed(hexagon)));
    // Two points enclose nothing and count as not clockwise.
    EXPECT_FALSE(P::S_多边形否顺时针旋转(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}}));
}

TEST(TriangulationTest, APentagonGetsTwoDiagonalsShortestFirst) {
    // Vertex 0 is pulled in, so the diagonals from it, 0–2 and 0–3, are the shortest.
    const std::vector<Vec3> pentagon{{0, 0, 1}, {1.9f, 0, 0.6f}, {1.2f, 0, -1.6f}, {-1.2f, 0, -1.6f}, {-1.9f, 0, 0.6f}};
    // Length 0–2 is √(1.2² + 2.6²) ≈ 2.86, and 0–3 is the same by symmetry; the other three
    // diagonals are about 3.80. The tie is why the checks below accept the two in either order.
    const auto diagonals = P::S_获取多边形的三角形填充线(pentagon, P::S_多边形否顺时针旋转(pentagon));
    ASSERT_TRUE(diagonals);
    ASSERT_EQ(diagonals->size(), 2u);
    for (const C_LineNode& line : *diagonals)
        EXPECT_TRUE(line.o_isComfirm);
    EXPECT_TRUE((*diagonals)[0].o_distance <= (*diagonals)[1].o_distance);
    EXPECT_TRUE((*diagonals)[0].Equals(0, 2) || (*diagonals)[0].Equals(0, 3));
    EXPECT_TRUE((*diagonals)[1].Equals(0, 2) || (*diagonals)[1].Equals(0, 3));
}

// Points 2 and 4 are (2,4) and (4,2), and the corner between them is (2,2), so their line runs
// outside the L. At √8 it ties with the shortest diagonals, so choosing by length alone could pick
// it.
TEST(TriangulationTest, TheNotchOfAnLIsNeverADiagonal) {
    const std::vector<Vec3> lShape{{0, 0, 0}, {0, 0, 4}, {2, 0, 4}, {2, 0, 2}, {4, 0, 2}, {4, 0, 0}};
    const auto diagonals = P::S_获取多边形的三角形填充线(lShape, P::S_多边形否顺时针旋转(lShape));
    ASSERT_TRUE(diagonals);
    for (const C_LineNode& line : *diagonals)
        EXPECT_FALSE(line.Equals(2, 4)) << "the line across the notch";
}

TEST(TriangulationTest, SmallShapesKeepTheirFixedIndices) {
    const std::vector<Vec3> square{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    for (const auto& points : {square, reversed(square)}) {
        engine::Mesh mesh;
        P::S_CreatePolygon(points, mesh);
        EXPECT_THAT(mesh.indices, ElementsAre(1, 0, 2, 2, 0, 3));
    }
    engine::Mesh mesh;
    P::S_CreatePolygon(std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, mesh);
    EXPECT_THAT(mesh.indices, ElementsAre(1, 0, 2));
    // Two points leave the mesh as it was.
    P::S_CreatePolygon(std::vector<Vec3>{{5, 0, 5}, {6, 0, 6}}, mesh);
    // These are the three positions of the triangle made just before.
    EXPECT_EQ(mesh.positions.size(), 3u);
    EXPECT_FALSE(P::S_CreateTriangle(std::vector<Vec3>{{0, 0, 0}}, true));
}

TEST(TriangulationTest, ATriangleIsAddedOnceAndOnlyWithAllItsSides) {
    std::vector<C_Triangle> triangles;
    // With no list of lines the sides are not checked, which leaves the corners to decide: 2, 0, 1
    // is the first triangle again in another order, and 3, 3, 1 repeats a corner. Neither is
    // added.
    P::S_CheckAddTriangle(nullptr, 0, 1, 2, triangles);
    P::S_CheckAddTriangle(nullptr, 2, 0, 1, triangles);
    P::S_CheckAddTriangle(nullptr, 3, 3, 1, triangles);
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_EQ(triangles[0].o_index3, 2);
    // The side 0–3 is missing from the lines, so the triangle 0, 1, 3 is refused although its
    // corners are new.
    const std::vector<C_LineNode> lines{{0, 1}, {1, 3}};
    P::S_CheckAddTriangle(&lines, 0, 1, 3, triangles);
    EXPECT_EQ(triangles.size(), 1u);
}

} // namespace
} // namespace app::ToolkitUtils
