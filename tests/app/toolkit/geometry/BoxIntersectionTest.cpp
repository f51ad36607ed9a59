#include "app/toolkit/geometry/CMathOBB.h"
#include "base/Random.h"

#include <gmock/gmock.h>

#include <cmath>

namespace app::CC_Math {
namespace {

using base::Quat;
using base::Vec3;
using Box = CMathOBB::Box;

Box box(Vec3 center, Vec3 extents, Quat rotation = {1, 0, 0, 0}) {
    return {center, rotation, extents};
}

TEST(BoxIntersectionTest, SeparatesOnlyWhenAnAxisDoes) {
    const Quat about45y = base::angleAxis(45, {0, 1, 0});
    const Quat about45x = base::angleAxis(45, {1, 0, 0});
    const Quat about45z = base::angleAxis(45, {0, 0, 1});
    struct Case {
        const char* what;
        Box box0, box1;
        bool overlap;
    };
    const Case cases[] = {
        {"identical", box({1, 2, 3}, {1, 2, 3}), box({1, 2, 3}, {1, 2, 3}), true},
        {"touching faces", box({0, 0, 0}, Vec3(1)), box({2, 0, 0}, Vec3(1)), true},
        {"a hair apart", box({0, 0, 0}, Vec3(1)), box({2.001f, 0, 0}, Vec3(1)), false},
        {"parallel, overlapping", box({0, 0, 0}, {1, 1, 5}), box({0.5f, 0.5f, 3}, {1, 1, 5}), true},
        {"turned, corner inside", box({0, 0, 0}, Vec3(1)), box({2.3f, 0, 0}, Vec3(1), about45y), true},
        {"turned, corner short", box({0, 0, 0}, Vec3(1)), box({2.45f, 0, 0}, Vec3(1), about45y), false},
        // Edge to edge, an upper edge along z under a lower one along x: the face axes all overlap, and only the
        // cross of the two edges parts them, by 0.07.
        {"edge over edge", box({0, 0, 0}, Vec3(1), about45z), box({0, 2.9f, 0}, Vec3(1), about45x), false},
        {"edge into edge", box({0, 0, 0}, Vec3(1), about45z), box({0, 2.75f, 0}, Vec3(1), about45x), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMathOBB::IntersectBoxBox(c.box0, c.box1), c.overlap) << c.what;
        EXPECT_EQ(CMathOBB::IntersectBoxBox(c.box1, c.box0), c.overlap) << c.what << ", swapped";
    }
}

// An independent check in double precision: the boxes are apart when the corners of each, projected on one of the 15
// axes, leave a gap. It also says how near to touching they are, where single precision may judge either way.
struct Judgement {
    bool separated;
    double margin; ///< The smallest gap or overlap over the axes, relative to the axis length.
};

Judgement judge(const Box& a, const Box& b) {
    using D = glm::dvec3;
    const auto axes = [](const Box& box) {
        const glm::dquat q(box.rotation);
        return std::array<D, 3>{q * D(1, 0, 0), q * D(0, 1, 0), q * D(0, 0, 1)};
    };
    const auto corners = [&](const Box& box) {
        const auto u = axes(box);
        std::vector<D> points;
        for (int i = 0; i < 8; ++i)
            points.push_back(D(box.center) + u[0] * double(box.extents.x) * (i & 1 ? 1.0 : -1.0) +
                             u[1] * double(box.extents.y) * (i & 2 ? 1.0 : -1.0) +
                             u[2] * double(box.extents.z) * (i & 4 ? 1.0 : -1.0));
        return points;
    };
    const auto ua = axes(a), ub = axes(b);
    std::vector<D> candidates(ua.begin(), ua.end());
    candidates.insert(candidates.end(), ub.begin(), ub.end());
    for (const D& x : ua)
        for (const D& y : ub)
            candidates.push_back(glm::cross(x, y));
    const auto ca = corners(a), cb = corners(b);
    Judgement result{false, INFINITY};
    for (const D& axis : candidates) {
        const double length = glm::length(axis);
        if (length < 1e-9)
            continue;
        double minA = INFINITY, maxA = -INFINITY, minB = INFINITY, maxB = -INFINITY;
        for (const D& p : ca) {
            minA = std::min(minA, glm::dot(p, axis) / length);
            maxA = std::max(maxA, glm::dot(p, axis) / length);
        }
        for (const D& p : cb) {
            minB = std::min(minB, glm::dot(p, axis) / length);
            maxB = std::max(maxB, glm::dot(p, axis) / length);
        }
        const double gap = std::max(minB - maxA, minA - maxB);
        result.separated = result.separated || gap > 0;
        result.margin = std::min(result.margin, std::abs(gap));
    }
    return result;
}

TEST(BoxIntersectionTest, AgreesWithCornerProjectionsOverRandomPairs) {
    base::Random random(42);
    const auto vector = [&](float low, float high) {
        return Vec3(random.range(low, high), random.range(low, high), random.range(low, high));
    };
    const auto rotation = [&] {
        return glm::normalize(Quat(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f),
                                   random.range(-1.0f, 1.0f)));
    };
    int judged = 0, overlapping = 0;
    for (int i = 0; i < 10000; ++i) {
        const Box a = box(vector(-2, 2), vector(0.1f, 1.5f), rotation());
        const Box b = box(vector(-2, 2), vector(0.1f, 1.5f), rotation());
        const Judgement expected = judge(a, b);
        if (expected.margin < 1e-4)
            continue;
        ++judged;
        overlapping += !expected.separated;
        ASSERT_EQ(CMathOBB::IntersectBoxBox(a, b), !expected.separated) << "pair " << i;
    }
    // Both answers must be well represented for the comparison to mean anything.
    EXPECT_GT(judged, 9900);
    EXPECT_GT(overlapping, 2000);
    EXPECT_LT(overlapping, 8000);
}

} // namespace
} // namespace app::CC_Math
