#include "engine/world/MeshBuilder.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double pi = glm::pi<double>();

struct Shape {
    const char* name;
    std::function<Mesh()> make;
    double volume;
};

/// A closed mesh wound outwards has a positive signed volume, which comes near the shape's own. Shared vertices must
/// also carry normals that point out of the shape, or it is shaded as if lit from inside.
TEST(MeshBuilderTest, EveryShapeIsClosedOutwardAndOfItsVolume) {
    const Vec2 star[] = {{0, 1},     {0.25f, 0.3f},  {1, 0.3f},       {0.4f, -0.15f}, {0.6f, -0.9f},
                         {0, -0.4f}, {-0.6f, -0.9f}, {-0.4f, -0.15f}, {-1, 0.3f},     {-0.25f, 0.3f}};
    double starArea = 0;
    for (size_t i = 0; i < std::size(star); ++i) {
        const Vec2 a = star[i], b = star[(i + 1) % std::size(star)];
        starArea += (double(a.x) * b.y - double(b.x) * a.y) / 2;
    }
    const Vec2 square[] = {{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}};
    std::vector<Vec3> arc;
    for (int i = 0; i <= 16; ++i)
        arc.emplace_back(std::cos(i * pi / 32) * 2, std::sin(i * pi / 32) * 2, 0.5f * i / 16);
    const double arcLength = std::sqrt(std::pow(2 * pi / 2, 2) + 0.25);
    const Vec2 squareRepeated[] = {{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, -0.1f},
                                   {0.1f, 0.1f},   {-0.1f, 0.1f}, {-0.1f, -0.1f}};
    std::vector<Vec3> arcRepeated = arc;
    arcRepeated.insert(arcRepeated.begin(), arc.front());
    arcRepeated.insert(arcRepeated.begin() + 8, arc[7]);
    const Vec3 thereAndBack[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    const Vec2 vase[] = {{0.5f, 0}, {0.5f, 1}, {0.25f, 2}};
    // Bottom and top spheres of radii 0.5 and 0.25, 2 apart in all, joined by the cone that touches both.
    const double r1 = 0.5, r2 = 0.25, between = 2 - r1 - r2, sine = (r1 - r2) / between,
                 cosine = std::sqrt(1 - sine * sine);
    const auto cap = [](double r, double h) { return pi * h * h * (3 * r - h) / 3; };
    const double frustumHeight = between - (r1 - r2) * sine;
    const double taperedVolume = cap(r1, r1 * (1 + sine)) + cap(r2, r2 * (1 - sine)) +
                                 pi * frustumHeight / 3 * (r1 * r1 + r1 * r2 + r2 * r2) * cosine * cosine;
    const Shape shapes[] = {
        {"box",
         [] {
             return MeshBuilder::box({1, 2, 3});
         },
         6},
        {"rounded box",
         [] {
             return MeshBuilder::roundedBox({1, 2, 3}, 0.25f, 48);
         },
         0.5 * 1.5 * 2.5 + 2 * 0.25 * (0.5 * 1.5 + 1.5 * 2.5 + 2.5 * 0.5) + pi * 0.0625 * (0.5 + 1.5 + 2.5) +
             4.0 / 3 * pi * std::pow(0.25, 3)},
        {"sphere", [] { return MeshBuilder::sphere(1, 64); }, 4.0 / 3 * pi},
        {"flat sphere", [] { return MeshBuilder::sphere(1, 64, Normals::Flat); }, 4.0 / 3 * pi},
        {"capsule", [] { return MeshBuilder::capsule(0.5f, 3, 64); }, pi * 0.25 * 2 + 4.0 / 3 * pi * 0.125},
        {"tapered capsule", [] { return MeshBuilder::taperedCapsule(0.5f, 0.25f, 2, 64); }, taperedVolume},
        // Cut flat through its bottom sphere's centre, it loses that sphere's lower half.
        {"tapered capsule with a flat bottom",
         [] { return MeshBuilder::taperedCapsule(0.5f, 0.25f, 2, 64, Normals::Smooth, MeshBuilder::Bottom::Flat); },
         taperedVolume - 2.0 / 3 * pi * r1 * r1 * r1},
        // Thinner at the bottom, it is cut where the cone touches the bottom sphere, below its centre.
        {"widening capsule with a flat bottom",
         [] { return MeshBuilder::taperedCapsule(0.25f, 0.5f, 2, 64, Normals::Smooth, MeshBuilder::Bottom::Flat); },
         taperedVolume - cap(r2, r2 * (1 - sine))},
        {"cylinder", [] { return MeshBuilder::cylinder(1, 2, 64); }, 2 * pi},
        {"tube", [] { return MeshBuilder::tube(1, 0.5f, 2, 64); }, 2 * pi * 0.75},
        {"cone", [] { return MeshBuilder::cone(1, 3, 64); }, pi},
        {"lathe", [&] { return MeshBuilder::lathe(vase, 64); }, pi * 0.25 + pi / 3 * (0.25 + 0.125 + 0.0625)},
        {"extrusion", [&] { return MeshBuilder::extrude(star, 0.5f); }, std::abs(starArea) * 0.5},
        {"bevelled extrusion", [&] { return MeshBuilder::extrude(square, 1, 0.02f); },
         // Between the bevels, and two frusta from the inset square to the whole one.
         0.96 * 0.04 + 2 * 0.02 / 3 * (0.16 * 0.16 + 0.04 + 0.16 * 0.2)},
        {"sweep", [&] { return MeshBuilder::sweep(square, arc); }, 0.04 * arcLength},
        // A point given twice in a row, or a ring closed by its first point again, makes the same shape.
        {"bevelled extrusion with repeated corners", [&] { return MeshBuilder::extrude(squareRepeated, 1, 0.02f); },
         0.96 * 0.04 + 2 * 0.02 / 3 * (0.16 * 0.16 + 0.04 + 0.16 * 0.2)},
        {"sweep along a path with repeated points", [&] { return MeshBuilder::sweep(square, arcRepeated); },
         0.04 * arcLength},
        // Straight there and back: the section goes out and back over its own way, which it encloses once.
        {"sweep that turns straight back", [&] { return MeshBuilder::sweep(square, thereAndBack); }, 0.04},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const Mesh mesh = shape.make();
        EXPECT_FALSE(mesh.fault());
        EXPECT_NEAR(MeshBuilder::signedVolume(mesh) / shape.volume, 1, 0.01);
        // Closed: every edge is met by exactly one other triangle going the other way.
        std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> edges;
        const auto place = [&](uint32_t index) {
            const glm::ivec3 p(glm::round(mesh.positions[index] * 1e4f));
            return std::tuple(p.x, p.y, p.z);
        };
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            for (int k = 0; k < 3; ++k) {
                const auto a = place(mesh.indices[i + k]), b = place(mesh.indices[i + (k + 1) % 3]);
                if (a != b)
                    ++edges[{a, b}];
            }
        for (const auto& [edge, count] : edges) {
            const int back = edges[{edge.second, edge.first}];
            EXPECT_EQ(count, back);
        }
    }
}

TEST(MeshBuilderTest, NormalsAreSmoothOrFlatAsAsked) {
    const Mesh smooth = MeshBuilder::sphere(1, 32);
    for (size_t i = 0; i < smooth.positions.size(); ++i)
        EXPECT_GT(glm::dot(smooth.normals[i], glm::normalize(smooth.positions[i])), 0.99f);
    // Flat: a vertex for each corner of a face, all with the face's normal.
    const Mesh flat = MeshBuilder::sphere(1, 32, Normals::Flat);
    EXPECT_GT(flat.positions.size(), smooth.positions.size() * 2);
    const Mesh box = MeshBuilder::box({1, 1, 1});
    EXPECT_EQ(box.positions.size(), 24u);
    for (size_t i = 0; i < box.positions.size(); ++i)
        EXPECT_NEAR(glm::dot(box.normals[i], box.positions[i]), 0.5f, 1e-5f);
}

TEST(MeshBuilderTest, EarClippingFillsAConcavePolygonInEitherWinding) {
    std::vector<Vec2> arrow{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<uint32_t> triangles = MeshBuilder::triangulate(arrow);
        ASSERT_EQ(triangles.size(), 9u);
        double area = 0;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const Vec2 a = arrow[triangles[i]], b = arrow[triangles[i + 1]], c = arrow[triangles[i + 2]];
            const double twice = double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x);
            EXPECT_GT(pass == 0 ? twice : -twice, 0);
            area += std::abs(twice) / 2;
        }
        EXPECT_NEAR(area, 3, 1e-6);
        std::ranges::reverse(arrow);
    }
}

TEST(MeshBuilderTest, MergingMovesThePartAndKeepsAMirroredOneOutward) {
    Mesh merged = MeshBuilder::box({1, 1, 1});
    MeshBuilder::merge(merged, MeshBuilder::box({1, 1, 1}), glm::translate(Mat4(1), Vec3(3, 0, 0)));
    MeshBuilder::merge(merged, MeshBuilder::box({1, 1, 1}), glm::scale(Mat4(1), Vec3(-2, 1, 1)));
    EXPECT_NEAR(MeshBuilder::signedVolume(merged), 4, 1e-4);
    EXPECT_EQ(merged.bounds().second.x, 3.5f);
}

// Bounds are found once a generation: a change that is marked moves them, in the mesh and not in a copy taken before.
TEST(MeshBuilderTest, BoundsFollowAMarkedChange) {
    Mesh mesh = MeshBuilder::box({1, 1, 1});
    EXPECT_EQ(mesh.bounds().second, Vec3(0.5f));
    const Mesh copy = mesh;
    mesh.positions.front() = Vec3(4, 0, 0);
    mesh.markChanged();
    EXPECT_EQ(mesh.bounds().second.x, 4);
    EXPECT_EQ(copy.bounds().second.x, 0.5f);
    mesh = MeshBuilder::box({2, 2, 2});
    EXPECT_EQ(mesh.bounds().second, Vec3(1));
}

/// A round shape can be made again with a share of its segments, for where it is seen small: the same shape, closed,
/// with fewer triangles and within the error that it gives, through merges that move and stretch it too.
TEST(MeshBuilderTest, RoundShapesAreMadeCoarserWithinTheirError) {
    const Vec2 vase[] = {{0.5f, 0}, {0.5f, 1}, {0.25f, 2}};
    const auto merged = [] {
        Mesh mesh;
        MeshBuilder::merge(mesh, MeshBuilder::sphere(0.5f, 40), glm::scale(Mat4(1), Vec3(3, 1, 0.5f)));
        MeshBuilder::merge(mesh, MeshBuilder::capsule(0.2f, 1, 24), glm::translate(Mat4(1), Vec3(0, 1, 0)));
        return mesh;
    };
    const std::pair<const char*, std::function<Mesh()>> shapes[] = {
        {"sphere", [] { return MeshBuilder::sphere(1, 48); }},
        {"tapered capsule", [] { return MeshBuilder::taperedCapsule(0.5f, 0.25f, 2, 40); }},
        {"tapered capsule with a flat bottom",
         [] { return MeshBuilder::taperedCapsule(0.5f, 0.25f, 2, 40, Normals::Smooth, MeshBuilder::Bottom::Flat); }},
        {"tube", [] { return MeshBuilder::tube(1, 0.5f, 2, 48); }},
        {"cone", [] { return MeshBuilder::cone(1, 3, 48); }},
        {"lathe", [&] { return MeshBuilder::lathe(vase, 48); }},
        {"merged and stretched", merged},
    };
    for (const auto& [name, make] : shapes) {
        SCOPED_TRACE(name);
        const Mesh fine = make();
        const std::shared_ptr<const MeshDetail> detail = fine.currentDetail();
        ASSERT_TRUE(detail);
        const Mesh coarse = detail->make(0.5f);
        EXPECT_FALSE(coarse.fault());
        EXPECT_LT(coarse.triangleCount(), fine.triangleCount() * 3 / 5);
        EXPECT_GT(detail->error(0.25f), detail->error(0.5f));
        EXPECT_GT(detail->error(0.5f), detail->error(1));
        // Its corners lie on the round surface, so it lies within it, by no more than the error.
        const double volume = MeshBuilder::signedVolume(fine);
        EXPECT_LT(MeshBuilder::signedVolume(coarse), volume);
        EXPECT_GT(MeshBuilder::signedVolume(coarse), volume * 0.9);
        const auto [fineLow, fineHigh] = fine.bounds();
        const auto [low, high] = coarse.bounds();
        const float within = detail->error(0.5f) + 1e-5f;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(low[axis], fineLow[axis], within);
            EXPECT_NEAR(high[axis], fineHigh[axis], within);
        }
    }
    // Arrays changed after it was made, or a part that cannot be made coarser, leave a mesh as it is.
    Mesh painted = MeshBuilder::sphere(1, 32);
    painted.colors.assign(painted.positions.size(), Color::rgb(0xFF0000));
    EXPECT_FALSE(painted.currentDetail());
    Mesh withBox = MeshBuilder::sphere(1, 32);
    MeshBuilder::merge(withBox, MeshBuilder::box({1, 1, 1}));
    EXPECT_FALSE(withBox.currentDetail());
    MeshBuilder::merge(withBox, MeshBuilder::sphere(1, 32));
    EXPECT_FALSE(withBox.currentDetail());
}

TEST(MeshBuilderTest, AMeshThatCannotBeDrawnSaysWhy) {
    Mesh mesh = MeshBuilder::box({1, 1, 1});
    EXPECT_FALSE(mesh.fault());
    Mesh none = mesh;
    none.indices.clear();
    Mesh beyond = mesh;
    beyond.indices[4] = 99;
    Mesh notANumber = mesh;
    notANumber.positions[2].y = std::nanf("");
    for (const Mesh* bad : {&none, &beyond, &notANumber})
        EXPECT_TRUE(bad->fault());
}

} // namespace
} // namespace engine
