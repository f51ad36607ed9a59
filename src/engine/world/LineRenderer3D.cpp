#include "engine/world/LineRenderer3D.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

/// Steps of a round join or end: enough for a line a few pixels wide.
constexpr int roundSteps = 10;
/// How far a join of a slight bend may fall short of the round one, in pixels of the camera's target.
constexpr float mostPixelsOffRound = 0.125f;

/// A disc facing the camera, which fills the gap that two segments leave at a bend. Its polygon is fanned out from
/// one of its corners rather than from its centre: the same pixels with two triangles fewer, and a software
/// rasteriser pays for each triangle that it sets up, however small.
void addDisc(Mesh& mesh, Vec3 centre, Vec3 right, Vec3 up, float radius) {
    const uint32_t first = uint32_t(mesh.positions.size());
    for (int i = 0; i < roundSteps; ++i) {
        const float angle = 2 * glm::pi<float>() * float(i) / roundSteps;
        mesh.positions.push_back(centre + (right * std::cos(angle) + up * std::sin(angle)) * radius);
    }
    for (uint32_t i = 1; i + 1 < uint32_t(roundSteps); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i + 1, first + i});
}

} // namespace

void LineRenderer3D::describe(Schema<LineRenderer3D> schema) {
    WorldVisual::describe(schema);
    schema.field("points", &LineRenderer3D::points)
        .field("world-space", &LineRenderer3D::worldSpace)
        .field("width", &LineRenderer3D::width)
        .field("width-in-pixels", &LineRenderer3D::widthInPixels)
        .field("color", &LineRenderer3D::color)
        .field("loop", &LineRenderer3D::loop);
}
REGISTER_COMPONENT(LineRenderer3D);

void LineRenderer3D::paint(WorldCanvas& canvas) {
    if (points.size() < 2 || width <= 0)
        return;
    // Built relative to the first point, in double precision, so that a line far from the origin keeps its shape.
    const DMat4 place = worldSpace ? DMat4(1) : node().preciseWorldMatrix();
    std::vector<DVec3> world;
    world.reserve(points.size() + 1);
    for (const Vec3 point : points)
        world.push_back(DVec3(place * glm::dvec4(DVec3(point), 1)));
    if (loop)
        world.push_back(world.front());
    const DVec3 origin = world.front();
    std::vector<float> halfWidths, pixelsPerUnit;
    halfWidths.reserve(world.size());
    pixelsPerUnit.reserve(world.size());
    for (const DVec3& point : world) {
        const float distance = float(glm::dot(point - canvas.eye(), DVec3(canvas.forward())));
        const float unitsPerPixel = canvas.unitsPerPixel(std::max(distance, 1e-4f));
        pixelsPerUnit.push_back(unitsPerPixel > 0 ? 1 / unitsPerPixel : 0);
        halfWidths.push_back(widthInPixels ? width / 2 * unitsPerPixel : width / 2);
    }
    // A long line, such as a path that runs on past the edges of the view, is built only where the camera sees it:
    // what lies outside fills no pixel, and each of its triangles would still be set up.
    const auto seen = [&](const DVec3& centre, float radius) {
        return canvas.inSight(Vec3(canvas.view() * glm::dvec4(centre, 1)), radius);
    };
    Mesh mesh;
    mesh.positions.reserve(world.size() * 5);
    mesh.indices.reserve(world.size() * 12);
    // Of each segment built, the first of its four corners and the way its sides face.
    struct Built {
        uint32_t first;
        Vec3 side;
    };
    std::vector<std::optional<Built>> built(world.size());
    for (size_t i = 0; i + 1 < world.size(); ++i) {
        const Vec3 from(world[i] - origin), to(world[i + 1] - origin);
        const Vec3 along = to - from;
        if (glm::length(along) <= 0)
            continue;
        if (!seen((world[i] + world[i + 1]) / 2.0, glm::length(along) / 2 + std::max(halfWidths[i], halfWidths[i + 1])))
            continue;
        const Vec3 toEye(canvas.eye() - (world[i] + world[i + 1]) / 2.0);
        Vec3 side = glm::cross(along, toEye);
        if (glm::length(side) <= 0)
            continue;
        side = glm::normalize(side);
        const Vec3 sideFrom = side * halfWidths[i], sideTo = side * halfWidths[i + 1];
        const uint32_t first = uint32_t(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {from - sideFrom, from + sideFrom, to + sideTo, to - sideTo});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        built[i] = Built{first, side};
    }
    for (size_t i = 0; i < world.size(); ++i) {
        if (!seen(world[i], halfWidths[i]))
            continue;
        const Vec3 at(world[i] - origin);
        const std::optional<Built>& before = i > 0 ? built[i - 1] : std::nullopt;
        const std::optional<Built>& after = built[i];
        // Where a line bends a little, as along a curve, the two segments leave only a thin wedge at the outer
        // corner, which a triangle on each side fills to within a fraction of a pixel of the round join: two
        // triangles where a disc takes eight, at every point of the curve.
        if (before && after) {
            const float cosine = std::clamp(glm::dot(before->side, after->side), -1.0f, 1.0f);
            const float halfWidthInPixels = halfWidths[i] * pixelsPerUnit[i];
            if (halfWidthInPixels * (1 - std::sqrt((1 + cosine) / 2)) <= mostPixelsOffRound) {
                const uint32_t centre = uint32_t(mesh.positions.size());
                mesh.positions.push_back(at);
                // The end corners of the segment before, and the start corners of the one after, on either side.
                mesh.indices.insert(mesh.indices.end(), {centre, before->first + 3, after->first, centre,
                                                         before->first + 2, after->first + 1});
                continue;
            }
        }
        addDisc(mesh, at, canvas.right(), canvas.up(), halfWidths[i]);
    }
    if (mesh.indices.empty())
        return;
    mesh.normals.assign(mesh.positions.size(), -canvas.forward());
    Material material(MaterialKind::Unlit, color);
    material.doubleSided = true;
    canvas.draw(_meshes.take(canvas, std::move(mesh)), material, glm::translate(DMat4(1), origin));
}

} // namespace engine
