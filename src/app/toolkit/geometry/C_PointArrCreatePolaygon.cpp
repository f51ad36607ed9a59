/*
 * Turns a ring of points into an indexed mesh. S_CreatePolygon finds the turning direction, has
 * S_CreateTriangle list the triangles, and passes both to S_CreateMesh. Three and four points are
 * handled directly. From five points on, diagonals are collected, thinned out greedily until none
 * cross, and joined with the sides into one line list in which closed triples are sought.
 * Everything refers to points by their index in the input span, so its order must not change on
 * the way.
 */
#include "app/toolkit/geometry/C_PointArrCreatePolaygon.h"

#include "app/toolkit/geometry/CVector3.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>

namespace app::ToolkitUtils {

using base::Vec3;

namespace {

int previous(int i, int n) {
    // Adding n first keeps the operand of % from being negative: i = 0 with n = 5 gives 4.
    return (i - 1 + n) % n;
}

bool contains(const std::vector<C_LineNode>& lines, int index1, int index2) {
    return std::ranges::any_of(lines, [&](const C_LineNode& line) { return line.Equals(index1, index2); });
}

bool crosses(std::span<const Vec3> polygon, const C_LineNode& a, const C_LineNode& b) {
    Vec3 hit;
    return CVector3::S_GetIntersection(polygon[size_t(a.o_index1)], polygon[size_t(a.o_index2)],
                                       polygon[size_t(b.o_index1)], polygon[size_t(b.o_index2)], hit) == 1;
}

// Lines with a common end meet there without cutting each other, so the thinning must not take
// that meeting for a crossing.
bool sharesVertex(const C_LineNode& a, const C_LineNode& b) {
    return a.o_index1 == b.o_index1 || a.o_index1 == b.o_index2 || a.o_index2 == b.o_index1 || a.o_index2 == b.o_index2;
}

/// Which side of the line from a to b the point p lies on, seen from above: the sign of the cross product on x–z.
float side(Vec3 a, Vec3 b, Vec3 p) {
    // Positive means that p is to the left of a→b, and 0 that it is on the line. In (x, z), a =
    // (0, 0), b = (1, 0) and p = (0, 1) give 1·1 − 0·0 = 1.
    return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x);
}

// The inner braces fill the C_LineNode base, whose distance and chosen flag keep their defaults in
// a triangle.
C_Triangle triangleOf(int i1, int i2, int i3) {
    return {{i1, i2}, i3};
}

/// The two triangles of a quadrilateral split along the diagonal from `first` to the vertex opposite, in the
/// order that the three-point rule gives for the turning direction.
std::vector<C_Triangle> quadrilateral(int first, bool clockwise) {
    // With `first` = 1 the corners a, b, c, d are 1, 2, 3, 0, so a clockwise shape gives the
    // triangles (1, 2, 3) and (1, 3, 0).
    const int a = first, b = (first + 1) % 4, c = (first + 2) % 4, d = (first + 3) % 4;
    return clockwise ? std::vector{triangleOf(a, b, c), triangleOf(a, c, d)}
                     : std::vector{triangleOf(b, a, c), triangleOf(c, a, d)};
}

} // namespace

bool C_Triangle::Equals(const C_Triangle& other) const {
    std::array<int, 3> mine{o_index1, o_index2, o_index3}, theirs{other.o_index1, other.o_index2, other.o_index3};
    std::ranges::sort(mine);
    std::ranges::sort(theirs);
    return mine == theirs;
}

void C_PointArrCreatePolaygon::S_CreatePolygon(std::span<const Vec3> polygon, engine::Mesh& mesh) {
    if (polygon.size() <= 2)
        return;
    const bool clockwise = S_多边形否顺时针旋转(polygon);
    // The optional holds a value here, as there are at least three points, and its vector lives
    // until the call ends, which covers the span. Both calls need the same direction, since one
    // orders the corners by it and the other swaps them by it.
    S_CreateMesh(polygon, *S_CreateTriangle(polygon, clockwise), mesh, clockwise);
}

bool C_PointArrCreatePolaygon::S_多边形否顺时针旋转(std::span<const Vec3> polygon) {
    const int n = static_cast<int>(polygon.size());
    if (n < 3)
        return false;
    // The inner angles of a clockwise polygon, measured the other way, sum to (n − 2)·180.
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        const Vec3 current = polygon[size_t(i)];
        Vec3 perpendicular;
        sum += CVector3::S_GetAngle(polygon[size_t(previous(i, n))] - current, polygon[size_t((i + 1) % n)] - current,
                                    false, perpendicular);
    }
    // For five points the expected sum is 5·180 − 360 = 540, so a sum strictly between 500 and 580
    // counts as clockwise. The margin absorbs rounding in the added angles.
    return std::abs(sum - (static_cast<float>(n) * 180 - 360)) < 40;
}

std::optional<std::vector<C_Triangle>> C_PointArrCreatePolaygon::S_CreateTriangle(std::span<const Vec3> polygon,
                                                                                  bool _是否顺时针) {
    const int n = static_cast<int>(polygon.size());
    if (n < 3)
        return std::nullopt;
    std::vector<C_Triangle> triangles;
    if (n == 3) {
        S_CheckAddTriangle(nullptr, _是否顺时针 ? 0 : 1, _是否顺时针 ? 1 : 0, 2, triangles);
        return triangles;
    }
    if (n == 4) {
        // The diagonal 0–2 lies outside a quadrilateral that is concave at 1 or 3, where 1 and 3 are on one side of
        // it; such a shape is split along 1–3 instead.
        const bool outside = side(polygon[0], polygon[2], polygon[1]) * side(polygon[0], polygon[2], polygon[3]) > 0;
        return quadrilateral(outside ? 1 : 0, _是否顺时针);
    }
    // At least five points are left here, so the optional has a value. The sides are then added
    // unchosen: the loop below skips them as a starting line, yet S_CheckAddTriangle finds them as
    // edges. The search for an existing line keeps each one single, which its count relies on.
    std::vector<C_LineNode> lines = *S_获取多边形的三角形填充线(polygon, _是否顺时针);
    for (int i = 0; i < n; ++i)
        if (!contains(lines, previous(i, n), i))
            lines.push_back({previous(i, n), i});
    for (const C_LineNode& line : lines) {
        if (!line.o_isComfirm)
            continue;
        const int c = line.o_index1, d = line.o_index2;
        // Chosen diagonals have c < d, and each is tried with every other vertex b. The argument
        // order depends on where b lies, so that the swap in S_CreateMesh gives one winding: c =
        // 1, d = 3, b = 0 is stored as (1, 0, 3) and written as 0, 1, 3 for a clockwise polygon. A
        // triangle reached from several of its diagonals is added once.
        for (int b = 0; b < n; ++b) {
            if (b < c)
                S_CheckAddTriangle(&lines, c, b, d, triangles);
            else if (b > d)
                S_CheckAddTriangle(&lines, d, c, b, triangles);
            else if (b > c && b < d)
                S_CheckAddTriangle(&lines, b, c, d, triangles);
        }
    }
    return triangles;
}

std::optional<std::vector<C_LineNode>>
C_PointArrCreatePolaygon::S_获取多边形的三角形填充线(std::span<const Vec3> polygon, bool isClockwise) {
    const int n = static_cast<int>(polygon.size());
    if (n < 3)
        return std::nullopt;
    std::vector<C_LineNode> candidates;
    for (int i = 0; i < n; ++i) {
        const Vec3 current = polygon[size_t(i)];
        const Vec3 toNext = polygon[size_t((i + 1) % n)] - current;
        const Vec3 toPrevious = polygon[size_t(previous(i, n))] - current;
        // Starting at i + 2 leaves out the side to the next vertex and lists each pair once, with
        // the smaller index first. For i = 0 the last vertex is also a neighbour, which the check
        // below skips.
        for (int j = i + 2; j <= n - 1; ++j) {
            if (j == previous(i, n))
                continue;
            // Keeps only diagonals that leave vertex i between its two sides; one that starts
            // outside the polygon could otherwise pass without crossing any side.
            if (!CVector3::S_判断向量是否在夹角内(toNext, toPrevious, isClockwise, polygon[size_t(j)] - current))
                continue;
            const C_LineNode diagonal{i, j};
            bool tested = false, rejected = false;
            for (int k = 0; k < n && !rejected; ++k) {
                // Side k runs from k to k + 1, so these four are the sides that touch an end of
                // the diagonal. With four points that is every side, `tested` stays false and no
                // diagonal results; S_CreateTriangle treats that size separately.
                if (k == i || k == previous(i, n) || k == j || k == previous(j, n))
                    continue;
                tested = true;
                rejected = crosses(polygon, diagonal, {k, (k + 1) % n});
            }
            if (tested && !rejected)
                candidates.push_back(diagonal);
        }
    }
    for (C_LineNode& line : candidates)
        line.o_distance = glm::distance(polygon[size_t(line.o_index1)], polygon[size_t(line.o_index2)]);
    // Equal lengths stay in the order of i, then j. The thinning keeps the list order, so the
    // returned diagonals run from short to long.
    std::ranges::stable_sort(candidates, {}, &C_LineNode::o_distance);
    S_递归给多边形添加最近的连线直到全部填充成三角形(polygon, candidates);
    return candidates;
}

void C_PointArrCreatePolaygon::S_递归给多边形添加最近的连线直到全部填充成三角形(std::span<const Vec3> polygon,
                                                                                std::vector<C_LineNode>& lines) {
    // Each pass chooses one more line and chosen lines are never dropped, so the loop ends. If the
    // five diagonals of a pentagon compare equal, 0–2 is chosen first and removes 1–3 and 1–4,
    // then 0–3 removes 2–4, which leaves two diagonals and three triangles.
    while (true) {
        // The shortest unchosen line; the first of equal ones.
        auto shortest = lines.end();
        for (auto line = lines.begin(); line != lines.end(); ++line)
            if (!line->o_isComfirm && (shortest == lines.end() || line->o_distance < shortest->o_distance))
                shortest = line;
        if (shortest == lines.end())
            return;
        shortest->o_isComfirm = true;
        const C_LineNode chosen = *shortest;
        // Built afresh, as the lines that cross the chosen one leave. A line chosen before never crosses it; it is
        // kept whatever the rounding of a near touch says.
        std::vector<C_LineNode> kept;
        kept.reserve(lines.size());
        for (const C_LineNode& line : lines)
            if (line.o_isComfirm || sharesVertex(line, chosen) || !crosses(polygon, line, chosen))
                kept.push_back(line);
        lines = std::move(kept);
    }
}

void C_PointArrCreatePolaygon::S_CheckAddTriangle(const std::vector<C_LineNode>* lines, int i1, int i2, int i3,
                                                  std::vector<C_Triangle>& triangles) {
    if (i1 == i2 || i1 == i3 || i2 == i3)
        return;
    if (lines) {
        // Counts list entries, not edges: exactly three means that each edge is present once. A
        // line listed twice would make four and turn a good triangle away.
        const auto matches = std::ranges::count_if(*lines, [&](const C_LineNode& line) {
            return line.Equals(i2, i3) || line.Equals(i1, i3) || line.Equals(i1, i2);
        });
        if (matches != 3)
            return;
    }
    const C_Triangle triangle = triangleOf(i1, i2, i3);
    if (std::ranges::none_of(triangles, [&](const C_Triangle& other) { return other.Equals(triangle); }))
        triangles.push_back(triangle);
}

void C_PointArrCreatePolaygon::S_CreateMesh(std::span<const Vec3> polygon, std::span<const C_Triangle> triangles,
                                            engine::Mesh& mesh, bool isClockwise) {
    // The old per-vertex data would no longer match the new positions in number, so it goes.
    // Positions keep the order of the points, which lets triangle indices serve directly as vertex
    // indices.
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.boneWeights.clear();
    mesh.indices.clear();
    mesh.positions.assign(polygon.begin(), polygon.end());
    for (const C_Triangle& triangle : triangles) {
        const int first = isClockwise ? triangle.o_index2 : triangle.o_index1;
        const int second = isClockwise ? triangle.o_index1 : triangle.o_index2;
        mesh.indices.insert(mesh.indices.end(), {uint32_t(first), uint32_t(second), uint32_t(triangle.o_index3)});
    }
    mesh.markChanged();
}

} // namespace app::ToolkitUtils
