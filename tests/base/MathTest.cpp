/*
 * Checks the rotation and vector helpers against tables of angles and directions worked out by
 * hand. Rotations are mostly compared by the angle between them or by where they take an axis,
 * since one turn has several sets of angles and two quaternions of opposite sign. Angles are in
 * degrees. Broken input must give a plain result, and the tests for it also count the log lines,
 * which they collect through a subscription.
 */
#include "base/Math.h"
#include "base/Log.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace base {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

std::string show(Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

/// How far apart two readings of angles are, each component taken round the circle.
float angleGap(Vec3 a, Vec3 b) {
    float gap = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // 359.9 and 0 differ by 359.9, or 0.1 the other way round, and the smaller counts; 720 and
        // 0 differ by nothing. A NaN component leaves gap as it was, so finiteness has to be
        // checked apart.
        const float d = std::fmod(std::abs(a[axis] - b[axis]), 360.0f);
        gap = std::max(gap, std::min(d, 360 - d));
    }
    return gap;
}

TEST(MathTest, ReadsEulerAnglesBackInTheirRange) {
    // Each angle alone on each axis, and what it reads back as: x beyond 90 comes back as the same turn with y and z.
    struct Row {
        Vec3 set;
        Vec3 read;
    };
    // At x = 90 only y - z matters, so 30 and 20 read as 10 and 0; at 270 it is y + z, which gives
    // 50. The row of -0.00001 guards the upper end of the range: adding 360 to it in floats rounds
    // to 360 itself, which must read as 0.
    const Row rows[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{90, 0, 0}, {90, 0, 0}},
        {{180, 0, 0}, {0, 180, 180}},
        {{270, 0, 0}, {270, 0, 0}},
        {{359.9f, 0, 0}, {359.9f, 0, 0}},
        {{0, 90, 0}, {0, 90, 0}},
        {{0, 180, 0}, {0, 180, 0}},
        {{0, 270, 0}, {0, 270, 0}},
        {{0, 359.9f, 0}, {0, 359.9f, 0}},
        {{0, 0, 90}, {0, 0, 90}},
        {{0, 0, 180}, {0, 0, 180}},
        {{0, 0, 270}, {0, 0, 270}},
        {{0, 0, 359.9f}, {0, 0, 359.9f}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{0, -30, 0}, {0, 330, 0}},
        {{0, 0, -0.00001f}, {0, 0, 0}},
        {{30, 40, 50}, {30, 40, 50}},
        {{330, 200, 10}, {330, 200, 10}},
        {{45, 0, 200}, {45, 0, 200}},
        {{0, 0, 720}, {0, 0, 0}},
        {{0, 0, 400}, {0, 0, 40}},
        // Straight up and down: z folds into y.
        {{90, 30, 20}, {90, 10, 0}},
        {{270, 30, 20}, {270, 50, 0}},
        {{-90, 0, 45}, {270, 45, 0}},
    };
    for (const Row& row : rows) {
        const Vec3 read = toEulerAngles(fromEulerAngles(row.set));
        EXPECT_LT(angleGap(read, row.read), 2e-4f) << show(row.set) << " read " << show(read);
        for (int axis = 0; axis < 3; ++axis) {
            // angleGap takes 0 and 360 as equal, so the range from 0 up to but not including 360
            // needs its own check. A NaN fails here too.
            EXPECT_GE(read[axis], 0) << show(row.set);
            EXPECT_LT(read[axis], 360) << show(row.set);
        }
        EXPECT_LT(angleBetween(fromEulerAngles(read), fromEulerAngles(row.set)), 1e-3f) << show(row.set);
    }
}

TEST(MathTest, TurnsAboutZThenXThenY) {
    const Quat turn = fromEulerAngles({90, 90, 90});
    // z takes +x to +y, x then takes +y to +z, and y takes +z to +x.
    const Vec3 moved = turn * Vec3(1, 0, 0);
    EXPECT_NEAR(moved.x, 1, 1e-6f);
    EXPECT_NEAR(glm::length(moved), 1, 1e-6f);
    // Each turn is also checked alone, because the chain above would still end at +x if z and x
    // both turned the other way: +x to -y, then to +z, then to +x.
    EXPECT_NEAR(glm::dot(fromEulerAngles({0, 0, 90}) * Vec3(1, 0, 0), Vec3(0, 1, 0)), 1, 1e-6f);
    EXPECT_NEAR(glm::dot(fromEulerAngles({90, 0, 0}) * Vec3(0, 1, 0), Vec3(0, 0, 1)), 1, 1e-6f);
    EXPECT_NEAR(glm::dot(fromEulerAngles({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1, 1e-6f);
}

TEST(MathTest, StaysSteadyNearStraightUpAndDown) {
    // Near x = 90 and 270 the reading keeps to the angles that were set, and never gives anything but numbers.
    for (const float x : {89.0f, 89.9f, 89.99f, 90.0f, 90.01f, 90.1f, 269.9f, 269.99f, 270.0f, 270.01f, 271.0f}) {
        for (const Vec3 rest : {Vec3(0, 0, 0), Vec3(0, 30, 0), Vec3(0, 0, 20), Vec3(0, 123, 45)}) {
            const Vec3 set(x, rest.y, rest.z);
            const Quat turn = fromEulerAngles(set);
            const Vec3 read = toEulerAngles(turn);
            EXPECT_TRUE(isFinite(read)) << show(set);
            EXPECT_LT(angleBetween(fromEulerAngles(read), turn), 0.01f) << show(set) << " read " << show(read);
            // Off the lock itself the angles come back as they were set, or as the same turn with x in its range.
            const Vec3 expected = x > 90 && x < 270 ? Vec3(180 - x, rest.y + 180, rest.z + 180) : set;
            // fmod brings both 90 and 270 to 90, so of the listed values just these two skip the
            // comparison, as y and z are folded together there. 90.01 is 0.01 away and is
            // compared, with x expected as 89.99 and y and z half a turn on.
            if (std::abs(std::fmod(x, 180.0f) - 90) > 0.005f) {
                EXPECT_LT(angleGap(read, expected), 0.1f) << show(set) << " read " << show(read);
            }
        }
    }
    // Coming up to the lock from either side, y and z do not wander off.
    for (float step = 1; step > 0.001f; step /= 2)
        for (const float x : {90 - step, 270 + step}) {
            // The step halves from 1 down to 1/512, about 0.002 degrees from the lock; 1/1024 is
            // already below the bound.
            const Vec3 read = toEulerAngles(fromEulerAngles({x, 30, 20}));
            EXPECT_LT(angleGap(read, {x, 30, 20}), 0.1f) << x << " read " << show(read);
        }
}

TEST(MathTest, TakesBrokenAnglesAsNoTurn) {
    std::vector<LogLine> lines;
    // Declared after lines, so that it is destroyed first: its callback writes to them.
    const LogSubscription log([&](const LogLine& line) { lines.push_back(line); });
    // Quat takes w first, so (1, 0, 0, 0) is no turn, while (0, 0, 0, 0) has no length and stands
    // for no rotation at all.
    EXPECT_EQ(fromEulerAngles({nan, 0, 0}), Quat(1, 0, 0, 0));
    EXPECT_EQ(toEulerAngles(Quat(0, 0, 0, 0)), Vec3(0));
    EXPECT_EQ(toEulerAngles(Quat(nan, 0, 0, 0)), Vec3(0));
    EXPECT_EQ(lines.size(), 1u);
}

TEST(MathTest, LooksAlongADirectionWithAnUpHint) {
    struct Row {
        Vec3 forward;
        Vec3 up;
        Vec3 seenUp; ///< Where +y ends.
    };
    // The expected up is the hint without its part along forward, made unit length. For forward
    // (1, 1, 0) and hint (0, 1, 0) that leaves (-0.5, 0.5, 0). For forward +z the hint (0, 3, 4)
    // loses its 4 and leaves +y, and even a hint of (-1, 0.001, 0) along x still leaves enough to
    // choose +y.
    const Row rows[] = {
        {{0, 0, 1}, {0, 1, 0}, {0, 1, 0}},       {{1, 0, 0}, {0, 1, 0}, {0, 1, 0}},
        {{0, 0, -5}, {0, 1, 0}, {0, 1, 0}},      {{1, 1, 0}, {0, 1, 0}, glm::normalize(Vec3(-1, 1, 0))},
        {{0, 0, 1}, {1, 0, 0}, {1, 0, 0}},       {{0, 0, 1}, {1, 1, 0}, glm::normalize(Vec3(1, 1, 0))},
        {{0, -1, 0}, {0, 0, 1}, {0, 0, 1}},      {{0, 0, 1}, {0, 3, 4}, {0, 1, 0}}, // The hint only chooses the side.
        {{2, 0, 0}, {-1, 0.001f, 0}, {0, 1, 0}},
    };
    for (const Row& row : rows) {
        const Quat look = lookRotation(row.forward, row.up);
        EXPECT_NEAR(glm::length(look), 1, 1e-6f);
        const Vec3 forward = look * Vec3(0, 0, 1);
        const Vec3 up = look * Vec3(0, 1, 0);
        const Vec3 right = look * Vec3(1, 0, 0);
        EXPECT_LT(glm::distance(forward, glm::normalize(row.forward)), 1e-5f) << show(row.forward) << show(row.up);
        EXPECT_LT(glm::distance(up, row.seenUp), 1e-4f) << show(row.forward) << show(row.up) << " up " << show(up);
        // x, y and z stay a left-handed set as the camera's are: x to the right of z when y is up.
        EXPECT_LT(glm::distance(right, glm::cross(up, forward)), 1e-5f);
    }
}

TEST(MathTest, LooksAlongTheUpHintItself) {
    // With the hint along forward nothing is left to choose a side, so only the direction and
    // finite numbers are asked for, not where up ends.
    for (const Vec3 forward : {Vec3(0, 1, 0), Vec3(0, -2, 0)}) {
        const Quat look = lookRotation(forward, {0, 1, 0});
        EXPECT_TRUE(isFinite(look));
        EXPECT_LT(glm::distance(look * Vec3(0, 0, 1), glm::normalize(forward)), 1e-5f);
    }
    std::vector<LogLine> lines;
    const LogSubscription log([&](const LogLine& line) { lines.push_back(line); });
    EXPECT_EQ(lookRotation(Vec3(0), {0, 1, 0}), Quat(1, 0, 0, 0));
    EXPECT_EQ(lookRotation({nan, 0, 1}, {0, 1, 0}), Quat(1, 0, 0, 0));
    EXPECT_EQ(lines.size(), 2u);
    // A broken hint may still give a usable look along forward. It comes after the count, so the
    // test does not say whether it logs.
    EXPECT_TRUE(isFinite(lookRotation({0, 0, 1}, {nan, 0, 0})));
}

TEST(MathTest, MeasuresTheAngleBetweenRotations) {
    struct Row {
        Quat a, b;
        float degrees;
    };
    // The angle is that of the shortest turn: 350 to 10 is 20, and 0 to 270 is 90. The row of 0.01
    // degrees needs care with precision: the cosine of half that angle is about 1 - 4e-9, which a
    // float rounds to 1, so an arc cosine of it would give 0 and miss the tolerance.
    const Row rows[] = {
        {Quat(1, 0, 0, 0), Quat(1, 0, 0, 0), 0},
        {Quat(1, 0, 0, 0), -Quat(1, 0, 0, 0), 0},
        {fromEulerAngles({0, 0, 10}), fromEulerAngles({0, 0, 40}), 30},
        {fromEulerAngles({0, 350, 0}), fromEulerAngles({0, 10, 0}), 20},
        {fromEulerAngles({0, 0, 0}), fromEulerAngles({180, 0, 0}), 180},
        {fromEulerAngles({0, 0, 0}), fromEulerAngles({0, 270, 0}), 90},
        {fromEulerAngles({0, 0, 0}), fromEulerAngles({0.01f, 0, 0}), 0.01f},
        {angleAxis(30, {1, 1, 1}), angleAxis(-15, {1, 1, 1}), 45},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(angleBetween(row.a, row.b), row.degrees, 1e-3f) << row.degrees;
    EXPECT_NEAR(angleBetween(Vec3(1, 0, 0), Vec3(0, 2, 0)), 90, 1e-5f);
    EXPECT_NEAR(angleBetween(Vec3(1, 0, 0), Vec3(-1, 0, 0)), 180, 1e-5f);
    EXPECT_EQ(angleBetween(Vec3(0), Vec3(1, 0, 0)), 0);
}

TEST(MathTest, BlendsRotationsTheShortWay) {
    const Quat a = fromEulerAngles({0, 0, 0});
    const Quat b = fromEulerAngles({0, 90, 0});
    struct Row {
        float t;
        float degreesFromA;
    };
    // t is held between 0 and 1, so -1 stays at a and 2 stops at b; 0.25 of 90 degrees is 22.5.
    for (const Row row : {Row{-1, 0}, Row{0, 0}, Row{0.25f, 22.5f}, Row{0.5f, 45}, Row{1, 90}, Row{2, 90}}) {
        EXPECT_NEAR(angleBetween(a, slerp(a, b, row.t)), row.degreesFromA, 1e-3f) << row.t;
        // The other sign of the same rotation takes the same way.
        EXPECT_NEAR(angleBetween(a, slerp(a, -b, row.t)), row.degreesFromA, 1e-3f) << row.t;
        EXPECT_NEAR(angleBetween(nlerp(a, -b, row.t), nlerp(a, b, row.t)), 0, 1e-3f) << row.t;
        EXPECT_NEAR(glm::length(nlerp(a, b, row.t)), 1, 1e-6f);
    }
    // nlerp is exact at the ends and halfway, and near slerp between.
    EXPECT_NEAR(angleBetween(nlerp(a, b, 0.5f), slerp(a, b, 0.5f)), 0, 1e-3f);
    // nlerp gives about 21.6 degrees here where slerp gives 22.5, hence the wide tolerance.
    EXPECT_NEAR(angleBetween(nlerp(a, b, 0.25f), slerp(a, b, 0.25f)), 0, 1.0f);
    // 350 and 10 degrees meet at 0, not at 180.
    EXPECT_NEAR(angleBetween(slerp(fromEulerAngles({0, 350, 0}), fromEulerAngles({0, 10, 0}), 0.5f), a), 0, 1e-3f);
    EXPECT_NEAR(angleBetween(rotateTowards(a, b, 30), a), 30, 1e-3f);
    // The limit of 100 is more than the 90 between them, so the result is exactly b and does not
    // go past it.
    EXPECT_EQ(rotateTowards(a, b, 100), b);
}

TEST(MathTest, BlendsVectorsRoundTheCircle) {
    struct Row {
        Vec3 a, b;
        float t;
        Vec3 blend;
    };
    const float half = std::sqrt(0.5f);
    // Direction and length blend apart: lengths 2 and 4 meet at 3 halfway. Equal vectors have no
    // angle between them and a zero vector has no direction, yet both must give a finite blend,
    // the latter along a straight line.
    const Row rows[] = {
        {{1, 0, 0}, {0, 1, 0}, 0.5f, {half, half, 0}}, {{2, 0, 0}, {0, 4, 0}, 0.5f, Vec3(half, half, 0) * 3.0f},
        {{1, 0, 0}, {0, 0, 1}, 0, {1, 0, 0}},          {{1, 0, 0}, {0, 0, 1}, 1, {0, 0, 1}},
        {{1, 0, 0}, {0, 0, 1}, 3, {0, 0, 1}},          {{1, 0, 0}, {1, 0, 0}, 0.5f, {1, 0, 0}},
        {{0, 0, 0}, {2, 0, 0}, 0.5f, {1, 0, 0}},
    };
    for (const Row& row : rows)
        EXPECT_LT(glm::distance(slerp(row.a, row.b, row.t), row.blend), 1e-5f) << show(row.a) << show(row.b) << row.t;
    // Opposite directions go round, keeping the length.
    const Vec3 across = slerp(Vec3(1, 0, 0), Vec3(-1, 0, 0), 0.5f);
    // Many arcs join opposite directions, so the test fixes only the length and that halfway is
    // square to both ends.
    EXPECT_NEAR(glm::length(across), 1, 1e-5f);
    EXPECT_NEAR(across.x, 0, 1e-5f);
}

TEST(MathTest, ProjectsOnPlanesAndTurnsVectors) {
    struct Row {
        Vec3 vector, normal, onPlane;
    };
    // The normal need not be unit length: (0, 5, 0) gives the same as (0, 1, 0). For (1, 0, 0) on
    // (1, 1, 0) the part removed is 1/2 of the normal, which leaves (0.5, -0.5, 0). A zero normal
    // leaves the vector as it is.
    const Row rows[] = {
        {{1, 2, 3}, {0, 1, 0}, {1, 0, 3}},        {{1, 2, 3}, {0, 5, 0}, {1, 0, 3}}, {{1, 1, 0}, {1, 1, 0}, {0, 0, 0}},
        {{1, 0, 0}, {1, 1, 0}, {0.5f, -0.5f, 0}}, {{1, 2, 3}, {0, 0, 0}, {1, 2, 3}},
    };
    for (const Row& row : rows)
        EXPECT_LT(glm::distance(projectOnPlane(row.vector, row.normal), row.onPlane), 1e-6f) << show(row.vector);
    EXPECT_LT(glm::distance(project({1, 2, 3}, {0, 2, 0}), Vec3(0, 2, 0)), 1e-6f);
    EXPECT_LT(glm::distance(rotate(fromEulerAngles({0, 0, 90}), {1, 0, 0}), Vec3(0, 1, 0)), 1e-6f);
    EXPECT_LT(glm::distance(fromEulerAngles({0, 90, 0}) * Vec3(0, 0, 2), Vec3(2, 0, 0)), 1e-6f);
    EXPECT_LT(glm::distance(fromToRotation({1, 0, 0}, {0, 0, 3}) * Vec3(1, 0, 0), Vec3(0, 0, 1)), 1e-6f);
    // Any axis square to x would do for this half turn, so only where +x ends is checked.
    EXPECT_LT(glm::distance(fromToRotation({1, 0, 0}, {-1, 0, 0}) * Vec3(1, 0, 0), Vec3(-1, 0, 0)), 1e-6f);
    EXPECT_EQ(angleAxis(90, Vec3(0)), Quat(1, 0, 0, 0));
    const Vec3i cell(1, -2, 3);
    EXPECT_EQ(cell + Vec3i(1), Vec3i(2, -1, 4));
    EXPECT_EQ(Vec3(cell), Vec3(1, -2, 3));
}

} // namespace
} // namespace base
