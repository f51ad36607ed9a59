#include "engine/world/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

namespace engine::MeshBuilder {

namespace {

constexpr float pi = glm::pi<float>();
/// Neighbouring faces of a round shape meet at far less; the sides and caps of a cylinder at 90 degrees.
constexpr float smoothCrease = 50;

/// Triangles each with their own corners, which `finish` shades and joins.
struct Soup {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;

    void add(Vec3 a, Vec3 b, Vec3 c, Vec2 ua = {}, Vec2 ub = {}, Vec2 uc = {}) {
        positions.insert(positions.end(), {a, b, c});
        uvs.insert(uvs.end(), {ua, ub, uc});
    }
    /// Corners in order round the quad.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua = {}, Vec2 ub = {}, Vec2 uc = {}, Vec2 ud = {}) {
        add(a, b, c, ua, ub, uc);
        add(a, c, d, ua, uc, ud);
    }
};

Mesh finish(Soup soup, Normals normals) {
    Mesh mesh;
    mesh.positions = std::move(soup.positions);
    mesh.uvs = std::move(soup.uvs);
    mesh.indices.resize(mesh.positions.size());
    for (size_t i = 0; i < mesh.indices.size(); ++i)
        mesh.indices[i] = uint32_t(i);
    shadeNormals(mesh, normals == Normals::Smooth ? smoothCrease : 0);
    return mesh;
}

int atLeast(int segments, int least) {
    return std::max(segments, least);
}

float cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive for a counter-clockwise polygon.
float signedArea(std::span<const Vec2> polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        area += cross2(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area / 2;
}

/// The polygon moved inwards by `distance` along each corner's mitre, which is kept to three times the distance.
std::vector<Vec2> inset(std::span<const Vec2> polygon, float distance) {
    std::vector<Vec2> moved;
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = polygon[(i + count - 1) % count], here = polygon[i], after = polygon[(i + 1) % count];
        const Vec2 in1 = glm::normalize(Vec2(-(here - before).y, (here - before).x));
        const Vec2 in2 = glm::normalize(Vec2(-(after - here).y, (after - here).x));
        Vec2 mitre = (in1 + in2) / std::max(1 + glm::dot(in1, in2), 1e-3f);
        if (glm::length(mitre) > 3)
            mitre = glm::normalize(mitre) * 3.0f;
        moved.push_back(here + mitre * distance);
    }
    return moved;
}

/// Joins two rings of the same count, the second further along, wound so that the outside of a counter-clockwise
/// section faces out.
void joinRings(Soup& soup, std::span<const Vec3> from, std::span<const Vec3> to, float vFrom, float vTo) {
    const size_t count = from.size();
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        const float u = float(i) / count, uNext = float(i + 1) / count;
        soup.quad(from[i], from[next], to[next], to[i], {u, vFrom}, {uNext, vFrom}, {uNext, vTo}, {u, vTo});
    }
}

/// A flat cap over a ring that lies in a plane: facing the way its counter-clockwise section faces, or the other way.
void cap(Soup& soup, std::span<const Vec3> ring, std::span<const Vec2> section, bool facingForward) {
    const std::vector<uint32_t> triangles = triangulate(section);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = ring[triangles[i]], b = ring[triangles[i + 1]], c = ring[triangles[i + 2]];
        if (facingForward)
            soup.add(a, b, c, section[triangles[i]], section[triangles[i + 1]], section[triangles[i + 2]]);
        else
            soup.add(a, c, b, section[triangles[i]], section[triangles[i + 2]], section[triangles[i + 1]]);
    }
}

/// The points without one that repeats the point before it, nor, round a closed ring, a last that repeats the first: an
/// edge of no length has no direction to build along.
template <class Point>
std::vector<Point> withoutRepeats(std::span<const Point> points, bool closed) {
    std::vector<Point> kept;
    for (const Point& point : points)
        if (kept.empty() || point != kept.back())
            kept.push_back(point);
    if (closed && kept.size() > 1 && kept.back() == kept.front())
        kept.pop_back();
    return kept;
}

std::vector<Vec2> counterClockwise(std::span<const Vec2> polygon) {
    std::vector<Vec2> points = withoutRepeats(polygon, true);
    if (signedArea(points) < 0)
        std::ranges::reverse(points);
    return points;
}

/// A quarter or half circle of the profile of a round end: centre at height `centre`, elevation from `from` to `to`.
void arc(std::vector<Vec2>& profile, float radius, float centre, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * float(i) / steps;
        // The poles lie on the axis exactly.
        const bool pole = std::abs(std::abs(angle) - pi / 2) < 1e-6f;
        profile.emplace_back(pole ? 0 : radius * std::cos(angle), centre + radius * std::sin(angle));
    }
}

int coarser(int segments, float share) {
    return std::max(3, int(std::lround(float(segments) * share)));
}

/// Lets a turned shape of `segments` be made with fewer: `make` builds it with so many, and an edge of a turn of
/// `radius` in n segments lies within radius (1 - cos(pi / n)) of the round surface.
Mesh turned(Mesh mesh, int segments, float radius, std::function<Mesh(int)> make) {
    auto detail = std::make_shared<MeshDetail>();
    detail->make = [segments, make = std::move(make)](float share) { return make(coarser(segments, share)); };
    detail->error = [segments, radius](float share) {
        return std::abs(radius) * (1 - std::cos(pi / float(coarser(segments, share))));
    };
    detail->fingerprint = mesh.fingerprint();
    mesh.detail = std::move(detail);
    return mesh;
}

} // namespace

void shadeNormals(Mesh& mesh, float creaseDegrees) {
    const size_t corners = mesh.indices.size();
    std::vector<Vec3> positions(corners);
    std::vector<Vec2> uvs(corners);
    std::vector<Color> colors(mesh.colors.empty() ? 0 : corners);
    std::vector<BoneWeights> weights(mesh.boneWeights.empty() ? 0 : corners);
    for (size_t i = 0; i < corners; ++i) {
        const uint32_t index = mesh.indices[i];
        positions[i] = mesh.positions.at(index);
        uvs[i] = mesh.uvs.empty() ? Vec2(0) : mesh.uvs.at(index);
        if (!colors.empty())
            colors[i] = mesh.colors.at(index);
        if (!weights.empty())
            weights[i] = mesh.boneWeights.at(index);
    }
    // Area-weighted face normals, and the corners that share a place. A triangle with no area, as at the pole of a
    // lathe, has no direction of its own and is left out.
    std::vector<Vec3> faces(corners / 3);
    std::vector<bool> degenerate(faces.size());
    for (size_t face = 0; face < faces.size(); ++face) {
        const Vec3 a = positions[face * 3], b = positions[face * 3 + 1], c = positions[face * 3 + 2];
        faces[face] = glm::cross(b - a, c - a);
        const float longest = std::max({glm::dot(b - a, b - a), glm::dot(c - b, c - b), glm::dot(a - c, a - c)});
        degenerate[face] = glm::length(faces[face]) <= 1e-5f * longest;
        if (degenerate[face])
            faces[face] = Vec3(0);
    }
    const auto placeOf = [](Vec3 position) { return glm::ivec3(glm::round(position * 1e4f)); };
    std::map<std::tuple<int, int, int>, std::vector<uint32_t>> places;
    for (size_t i = 0; i < corners; ++i) {
        const glm::ivec3 place = placeOf(positions[i]);
        places[{place.x, place.y, place.z}].push_back(uint32_t(i));
    }
    const float least = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    std::vector<Vec3> normals(corners, Vec3(0));
    for (const auto& [place, together] : places) {
        for (const uint32_t corner : together) {
            const Vec3 own = faces[corner / 3];
            const float ownLength = glm::length(own);
            Vec3 sum(0);
            for (const uint32_t other : together) {
                const Vec3 face = faces[other / 3];
                const float length = glm::length(face);
                if (length > 0 && (ownLength == 0 || glm::dot(own, face) >= least * ownLength * length))
                    sum += face;
            }
            normals[corner] = glm::length(sum) > 0 ? glm::normalize(sum) : Vec3(0, 1, 0);
        }
    }
    // Corners alike in every way become one vertex.
    Mesh shaded;
    std::map<std::tuple<int, int, int, int, int, int, int, int>, uint32_t> shared;
    for (size_t i = 0; i < corners; ++i) {
        if (degenerate[i / 3])
            continue;
        const glm::ivec3 place = placeOf(positions[i]);
        const glm::ivec3 facing(glm::round(normals[i] * 1e4f));
        const glm::ivec2 uv(glm::round(uvs[i] * 1e4f));
        const bool alone = !colors.empty() || !weights.empty();
        const auto key =
            std::tuple(place.x, place.y, place.z, facing.x, facing.y, facing.z, uv.x, alone ? int(i) : uv.y);
        const auto [found, added] = shared.try_emplace(key, uint32_t(shaded.positions.size()));
        if (added) {
            shaded.positions.push_back(positions[i]);
            shaded.normals.push_back(normals[i]);
            shaded.uvs.push_back(uvs[i]);
            if (!colors.empty())
                shaded.colors.push_back(colors[i]);
            if (!weights.empty())
                shaded.boneWeights.push_back(weights[i]);
        }
        shaded.indices.push_back(found->second);
    }
    mesh.assign(std::move(shaded));
    mesh.markChanged();
}

Mesh box(Vec3 size) {
    const Vec3 h = size / 2.0f;
    Soup soup;
    // Each face as its corners counter-clockwise seen from outside.
    const auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { soup.quad(a, b, c, d, {0, 0}, {1, 0}, {1, 1}, {0, 1}); };
    face({-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z});
    face({h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z});
    face({-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z});
    face({h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z});
    face({-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z});
    face({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z});
    return finish(std::move(soup), Normals::Flat);
}

Mesh roundedBox(Vec3 size, float radius, int segments, Normals normals) {
    radius = std::clamp(radius, 0.0f, std::min({size.x, size.y, size.z}) / 2);
    const Vec3 inner = size / 2.0f - radius;
    // Each face of the box is a grid whose outer bands bend round the edges: a point of the face goes out from the
    // nearest point of the inner box by the radius. Tangents spread the band's points evenly over its 45 degrees.
    const int steps = atLeast(segments / 8, 1);
    std::vector<float> band;
    for (int i = 0; i <= steps; ++i)
        band.push_back(radius * std::tan(float(i) / steps * pi / 4));
    const auto coordinates = [&](float half) {
        std::vector<float> values;
        for (auto t = band.rbegin(); t != band.rend(); ++t)
            values.push_back(-half - *t);
        for (const float t : band)
            values.push_back(half + t);
        return values;
    };
    const auto bend = [&](Vec3 point) {
        const Vec3 nearest = glm::clamp(point, -inner, inner);
        const Vec3 out = point - nearest;
        return glm::length(out) > 0 ? nearest + glm::normalize(out) * radius : point;
    };
    Soup soup;
    // For each face: the axis that it faces along, its side, and the two axes of its grid, in an order that winds it
    // outwards.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            if (side < 0)
                std::swap(u, v);
            const std::vector<float> us = coordinates(inner[u]), vs = coordinates(inner[v]);
            const auto at = [&](size_t i, size_t j) {
                Vec3 point;
                point[axis] = side * (inner[axis] + radius);
                point[u] = us[i];
                point[v] = vs[j];
                return bend(point);
            };
            for (size_t i = 0; i + 1 < us.size(); ++i)
                for (size_t j = 0; j + 1 < vs.size(); ++j)
                    soup.quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
    return finish(std::move(soup), normals);
}

namespace {

Mesh turnedProfile(std::span<const Vec2> profile, int segments, bool closed, Normals normals) {
    if (profile.size() < 2)
        throw std::invalid_argument("A lathe needs a profile of two points or more");
    std::vector<Vec2> points(profile.begin(), profile.end());
    if (!closed) {
        if (points.front().x > 0)
            points.insert(points.begin(), Vec2(0, points.front().y));
        if (points.back().x > 0)
            points.emplace_back(0, points.back().y);
    }
    segments = atLeast(segments, 3);
    const auto ringAt = [&](Vec2 point) {
        std::vector<Vec3> ring;
        for (int i = 0; i < segments; ++i) {
            const float angle = 2 * pi * float(i) / segments;
            ring.emplace_back(point.x * std::cos(angle), point.y, -point.x * std::sin(angle));
        }
        return ring;
    };
    Soup soup;
    const size_t count = closed ? points.size() : points.size() - 1;
    for (size_t j = 0; j < count; ++j) {
        const Vec2 from = points[j], to = points[(j + 1) % points.size()];
        joinRings(soup, ringAt(from), ringAt(to), float(j) / count, float(j + 1) / count);
    }
    return finish(std::move(soup), normals);
}

/// A turned shape whose profile, made by `profileFor` with so many segments a turn, is coarser with fewer.
Mesh turnedShape(std::function<std::vector<Vec2>(int)> profileFor, float radius, int segments, bool closed,
                 Normals normals) {
    Mesh mesh = turnedProfile(profileFor(segments), segments, closed, normals);
    return turned(std::move(mesh), segments, radius, [profileFor = std::move(profileFor), closed, normals](int fewer) {
        return turnedProfile(profileFor(fewer), fewer, closed, normals);
    });
}

} // namespace

Mesh lathe(std::span<const Vec2> profile, int segments, bool closed, Normals normals) {
    float radius = 0;
    for (const Vec2 point : profile)
        radius = std::max(radius, std::abs(point.x));
    std::vector<Vec2> points(profile.begin(), profile.end());
    return turnedShape([points](int) { return points; }, radius, segments, closed, normals);
}

Mesh sphere(float radius, int segments, Normals normals) {
    const auto profile = [radius](int turn) {
        std::vector<Vec2> points;
        arc(points, radius, 0, -pi / 2, pi / 2, atLeast(turn / 2, 2));
        return points;
    };
    return turnedShape(profile, radius, segments, false, normals);
}

Mesh taperedCapsule(float bottomRadius, float topRadius, float height, int segments, Normals normals,
                    Bottom bottomEnd) {
    const float bottom = -height / 2 + bottomRadius, top = height / 2 - topRadius;
    const float between = top - bottom;
    if (between <= std::abs(bottomRadius - topRadius))
        throw std::invalid_argument("A tapered capsule must be taller than its round ends");
    // Where the cone touches both spheres. A flat bottom is cut through the bottom sphere's centre, or where the cone
    // touches it, if that lies lower.
    const float touch = std::asin((bottomRadius - topRadius) / between);
    const float from = bottomEnd == Bottom::Flat ? std::min(0.0f, touch) : -pi / 2;
    const auto profile = [=](int turn) {
        const int steps = atLeast(turn / 2, 2);
        std::vector<Vec2> points;
        if (touch > from)
            arc(points, bottomRadius, bottom, from, touch, std::max(1, int(steps * (touch - from) / pi + 0.5f)));
        else
            points.emplace_back(bottomRadius * std::cos(touch), bottom + bottomRadius * std::sin(touch));
        arc(points, topRadius, top, touch, pi / 2, std::max(1, int(steps * (pi / 2 - touch) / pi + 0.5f)));
        return points;
    };
    return turnedShape(profile, std::max(bottomRadius, topRadius), segments, false, normals);
}

Mesh capsule(float radius, float height, int segments, Normals normals) {
    return taperedCapsule(radius, radius, std::max(height, 2 * radius + 1e-4f), segments, normals);
}

Mesh cylinder(float radius, float height, int segments, Normals normals) {
    const Vec2 profile[] = {{radius, -height / 2}, {radius, height / 2}};
    return lathe(profile, segments, false, normals);
}

Mesh tube(float outerRadius, float innerRadius, float height, int segments, Normals normals) {
    if (innerRadius >= outerRadius || innerRadius <= 0)
        throw std::invalid_argument("A tube's inner radius must lie between 0 and its outer one");
    const float h = height / 2;
    const Vec2 profile[] = {{innerRadius, -h}, {outerRadius, -h}, {outerRadius, h}, {innerRadius, h}};
    return lathe(profile, segments, true, normals);
}

Mesh cone(float radius, float height, int segments, Normals normals) {
    const Vec2 profile[] = {{radius, -height / 2}, {0, height / 2}};
    return lathe(profile, segments, false, normals);
}

Mesh extrude(std::span<const Vec2> outline, float depth, float bevel, Normals normals) {
    const std::vector<Vec2> shape = counterClockwise(outline);
    if (shape.size() < 3)
        throw std::invalid_argument("An extrusion needs an outline of three points or more");
    bevel = std::clamp(bevel, 0.0f, depth / 2);
    const auto ring = [](std::span<const Vec2> section, float z) {
        std::vector<Vec3> points;
        for (const Vec2 point : section)
            points.emplace_back(point, z);
        return points;
    };
    const std::vector<Vec2> narrow = bevel > 0 ? inset(shape, bevel) : shape;
    std::vector<std::vector<Vec3>> rings;
    rings.push_back(ring(narrow, 0));
    if (bevel > 0) {
        rings.push_back(ring(shape, bevel));
        rings.push_back(ring(shape, depth - bevel));
    }
    rings.push_back(ring(narrow, depth));
    Soup soup;
    for (size_t k = 0; k + 1 < rings.size(); ++k)
        joinRings(soup, rings[k], rings[k + 1], float(k) / rings.size(), float(k + 1) / rings.size());
    cap(soup, rings.front(), narrow, false);
    cap(soup, rings.back(), narrow, true);
    return finish(std::move(soup), normals);
}

Mesh sweep(std::span<const Vec2> section, std::span<const Vec3> givenPath, bool closedPath, Normals normals) {
    const std::vector<Vec2> shape = counterClockwise(section);
    const std::vector<Vec3> path = withoutRepeats(givenPath, closedPath);
    if (shape.size() < 3 || path.size() < 2)
        throw std::invalid_argument("A sweep needs a section of three points or more and a path of two or more");
    const size_t count = path.size();
    const auto tangentAt = [&](size_t i) {
        const Vec3 before = i > 0 ? path[i - 1] : (closedPath ? path[count - 1] : path[i]);
        const Vec3 after = i + 1 < count ? path[i + 1] : (closedPath ? path[0] : path[i]);
        // Where the path turns straight back, the section faces the way it came.
        return glm::normalize(after != before ? after - before : path[i] - before);
    };
    // Frames carried along the path with the least twist.
    Vec3 tangent = tangentAt(0);
    Vec3 normal = std::abs(tangent.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    normal = glm::normalize(normal - tangent * glm::dot(normal, tangent));
    std::vector<std::vector<Vec3>> rings;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 next = tangentAt(i);
        const Vec3 carried = normal - next * glm::dot(normal, next);
        // A path that turns at once onto the side it was carrying goes on with the other side.
        normal = glm::normalize(glm::length(carried) > 1e-6f ? carried : glm::cross(tangent, normal));
        tangent = next;
        const Vec3 binormal = glm::cross(tangent, normal);
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec2 point : shape)
            ring.push_back(path[i] + normal * point.x + binormal * point.y);
    }
    Soup soup;
    const size_t joins = closedPath ? count : count - 1;
    for (size_t k = 0; k < joins; ++k)
        joinRings(soup, rings[k], rings[(k + 1) % count], float(k) / joins, float(k + 1) / joins);
    if (!closedPath) {
        cap(soup, rings.front(), shape, false);
        cap(soup, rings.back(), shape, true);
    }
    return finish(std::move(soup), normals);
}

void merge(Mesh& into, const Mesh& part, const Mat4& transform) {
    // The merged mesh can be made coarser where each of its parts can.
    const std::shared_ptr<const MeshDetail> before = into.positions.empty() ? nullptr : into.currentDetail();
    const std::shared_ptr<const MeshDetail> after = into.positions.empty() || before ? part.currentDetail() : nullptr;
    const uint32_t first = uint32_t(into.positions.size());
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    // An optional array that one of them has, the merged mesh has for all its vertices.
    const auto pad = [](auto& values, size_t size, auto filler) {
        if (values.size() < size)
            values.resize(size, filler);
    };
    const bool colours = !into.colors.empty() || !part.colors.empty();
    const bool weights = !into.boneWeights.empty() || !part.boneWeights.empty();
    pad(into.normals, first, Vec3(0, 1, 0));
    pad(into.uvs, first, Vec2(0));
    if (colours)
        pad(into.colors, first, Color::white());
    if (weights)
        pad(into.boneWeights, first, BoneWeights{});
    for (size_t i = 0; i < part.positions.size(); ++i) {
        into.positions.push_back(Vec3(transform * Vec4(part.positions[i], 1)));
        into.normals.push_back(part.normals.empty() ? Vec3(0, 1, 0) : glm::normalize(normals * part.normals[i]));
        into.uvs.push_back(part.uvs.empty() ? Vec2(0) : part.uvs[i]);
        if (colours)
            into.colors.push_back(part.colors.empty() ? Color::white() : part.colors[i]);
        if (weights)
            into.boneWeights.push_back(part.boneWeights.empty() ? BoneWeights{} : part.boneWeights[i]);
    }
    // A mirroring transform turns the winding round, which must stay outwards.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        into.indices.push_back(first + part.indices[i]);
        into.indices.push_back(first + part.indices[mirrored ? i + 2 : i + 1]);
        into.indices.push_back(first + part.indices[mirrored ? i + 1 : i + 2]);
    }
    into.markChanged();
    into.detail.reset();
    if (!after)
        return;
    const glm::mat3 turn(transform);
    const float stretch = std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
    auto detail = std::make_shared<MeshDetail>();
    detail->make = [before, after, transform](float share) {
        Mesh made = before ? before->make(share) : Mesh();
        merge(made, after->make(share), transform);
        return made;
    };
    detail->error = [before, after, stretch](float share) {
        return std::max(before ? before->error(share) : 0.0f, after->error(share) * stretch);
    };
    detail->fingerprint = into.fingerprint();
    into.detail = std::move(detail);
}

std::vector<uint32_t> triangulate(std::span<const Vec2> polygon) {
    std::vector<uint32_t> left(polygon.size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = uint32_t(i);
    const float winding = signedArea(polygon) >= 0 ? 1.0f : -1.0f;
    // A corner on the edge of an ear counts as inside it: cutting that ear would cover the notch behind the corner.
    const auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        if (p == a || p == b || p == c)
            return false;
        return winding * cross2(b - a, p - a) >= 0 && winding * cross2(c - b, p - b) >= 0 &&
               winding * cross2(a - c, p - c) >= 0;
    };
    std::vector<uint32_t> triangles;
    // Each pass cuts off one ear: a convex corner whose triangle holds no other corner.
    while (left.size() > 3) {
        bool cut = false;
        for (size_t i = 0; i < left.size() && !cut; ++i) {
            const uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                           ic = left[(i + 1) % left.size()];
            const Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            if (winding * cross2(b - a, c - b) <= 0)
                continue;
            const bool empty = std::ranges::none_of(left, [&](uint32_t other) {
                return other != ia && other != ib && other != ic && inside(polygon[other], a, b, c);
            });
            if (!empty)
                continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            left.erase(left.begin() + ptrdiff_t(i));
            cut = true;
        }
        // Only a polygon that crosses itself or folds back has no ear: the rest goes as a fan.
        if (!cut)
            break;
    }
    for (size_t i = 1; i + 1 < left.size(); ++i)
        triangles.insert(triangles.end(), {left[0], left[i], left[i + 1]});
    return triangles;
}

double signedVolume(const Mesh& mesh) {
    double volume = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::dvec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                         c = mesh.positions[mesh.indices[i + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6;
    }
    return volume;
}

} // namespace engine::MeshBuilder
