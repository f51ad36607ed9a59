#include "app/hands/rig/InstrumentModel.h"

#include "engine/world/MeshBuilder.h"
#include "engine/world/MeshGenerators.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <numbers>

namespace app::InstrumentModel {

namespace {

using namespace engine;
using base::Color;
using base::Vec2;

// Woods and fittings.
constexpr Color spruce = Color::rgb(0xD39B5C);
constexpr Color koa = Color::rgb(0xA5652F);
constexpr Color mahogany = Color::rgb(0x7A4526);
constexpr Color rosewood = Color::rgb(0x3A2419);
constexpr Color ebony = Color::rgb(0x231610);
constexpr Color bone = Color::rgb(0xEEE6D2);
constexpr Color binding = Color::rgb(0xF1E7CF);
constexpr Color nickel = Color::rgb(0xD4D6D8);
constexpr Color pearl = Color::rgb(0xF4F0E8);
constexpr Color hole = Color::rgb(0x140D09);
constexpr Color rubber = Color::rgb(0x26262A);
constexpr Color blackMetal = Color::rgb(0x3A3B40);

// The fretboard's top is the plane z = 0.
constexpr float boardThickness = 0.006f;
constexpr float topBelowBoard = -bodyTop;

struct BodyShape {
    float joint; ///< Where the neck meets the body, from the nut.
    float length;
    float upperRadius, lowerRadius, waist;
    float depth;
    float holeAt, holeRadius;
    float headLength, headWidth;
};

BodyShape shapeOf(const InstrumentMetrics& metrics) {
    if (metrics.type == GuitaType::Guita)
        return {fretDistance(metrics, 14), 0.505f, 0.143f, 0.199f, 0.135f, 0.105f, 0.495f, 0.050f, 0.19f, 0.088f};
    return {fretDistance(metrics, 12), 0.235f, 0.072f, 0.088f, 0.064f, 0.060f, 0.255f, 0.025f, 0.12f, 0.060f};
}

Mesh painted(Mesh mesh, Color color) {
    mesh.colors.assign(mesh.positions.size(), color);
    mesh.markChanged();
    return mesh;
}

Mat4 at(Vec3 place, Vec3 degrees = Vec3(0)) {
    return glm::translate(Mat4(1), place) * glm::mat4_cast(fromEulerAngles(degrees));
}

// Upright along y by default; these lie across the neck (y) or stand out of it (z).
Mat4 standing(Vec3 place) {
    return at(place, {90, 0, 0});
}

float boardEnd(const InstrumentMetrics& metrics) {
    return fretDistance(metrics, static_cast<float>(metrics.frets)) + 0.007f;
}

} // namespace

std::vector<Vec2> bodyOutline(const InstrumentMetrics& metrics) {
    const BodyShape shape = shapeOf(metrics);
    const float upperAt = shape.joint + shape.upperRadius;
    const float lowerAt = shape.joint + shape.length - shape.lowerRadius;
    const auto circle = [](float x, float centre, float radius) {
        const float d = x - centre;
        return std::abs(d) < radius ? std::sqrt(radius * radius - d * d) : 0.0f;
    };
    // The bouts' circles, joined by a soft maximum, and pulled in towards the waist between their centres.
    const auto halfWidth = [&](float x) {
        const float a = circle(x, upperAt, shape.upperRadius), b = circle(x, lowerAt, shape.lowerRadius);
        const float joined = std::pow(std::pow(a, 6.0f) + std::pow(b, 6.0f), 1 / 6.0f);
        const float between = std::clamp((x - upperAt) / (lowerAt - upperAt), 0.0f, 1.0f);
        const float pinch = std::sin(between * std::numbers::pi_v<float>);
        return glm::mix(joined, std::min(joined, shape.waist + (joined - shape.waist) * 0.35f), pinch * pinch);
    };
    constexpr int steps = 72;
    std::vector<Vec2> upper, outline;
    for (int step = 0; step <= steps; ++step) {
        // Denser towards the round ends.
        const float t = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(step) / steps);
        const float x = shape.joint + shape.length * t;
        upper.emplace_back(x, std::max(halfWidth(x), 0.0015f));
    }
    for (const Vec2& point : upper)
        outline.push_back(point);
    for (auto point = upper.rbegin() + 1; point + 1 != upper.rend(); ++point)
        outline.emplace_back(point->x, -point->y);
    return outline;
}

Mesh body(const InstrumentMetrics& metrics) {
    const BodyShape shape = shapeOf(metrics);
    const float top = -topBelowBoard;
    const bool guitar = metrics.type == GuitaType::Guita;
    Mesh shell = MeshBuilder::extrude(bodyOutline(metrics), shape.depth, 0.004f);
    MeshBuilder::shadeNormals(shell, 50);
    Mesh mesh;
    MeshBuilder::merge(mesh, shell, at({0, 0, top - shape.depth}));
    mesh.colors.resize(mesh.positions.size());
    const Color face = guitar ? spruce : koa;
    const Color sides = guitar ? mahogany : koa * Color{0.8f, 0.8f, 0.8f, 1};
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const float z = mesh.positions[i].z;
        mesh.colors[i] = z > top - 0.0005f ? face : z > top - 0.0045f ? binding : sides;
    }
    // The sound hole, a rosette of two rings, the bridge and the pick guard.
    const float surface = top + 0.0004f;
    MeshBuilder::merge(mesh, painted(MeshBuilder::cylinder(shape.holeRadius, 0.0008f, 48), hole),
                       standing({shape.holeAt, 0, surface}));
    MeshBuilder::merge(
        mesh, painted(MeshBuilder::tube(shape.holeRadius * 1.22f, shape.holeRadius * 1.06f, 0.0009f, 64), rosewood),
        standing({shape.holeAt, 0, surface}));
    MeshBuilder::merge(
        mesh, painted(MeshBuilder::tube(shape.holeRadius * 1.3f, shape.holeRadius * 1.26f, 0.001f, 64), binding),
        standing({shape.holeAt, 0, surface}));
    const Vec3 bridgeSize = guitar ? Vec3(0.03f, 0.155f, 0.009f) : Vec3(0.018f, 0.075f, 0.007f);
    MeshBuilder::merge(mesh, painted(MeshBuilder::roundedBox(bridgeSize, 0.003f, 8), ebony),
                       at({metrics.scale + 0.006f, 0, top + bridgeSize.z / 2}));
    if (guitar) {
        // Bridge pins behind the saddle.
        for (int pin = 0; pin < metrics.strings; ++pin)
            MeshBuilder::merge(
                mesh, painted(MeshBuilder::cylinder(0.0025f, 0.003f, 12), bone),
                standing({metrics.scale + 0.014f, stringOffset(metrics, pin, metrics.scale), top + 0.009f}));
    }
    return mesh;
}

Mesh neck(const InstrumentMetrics& metrics) {
    const BodyShape shape = shapeOf(metrics);
    const float end = shape.joint + 0.02f;
    const std::vector<Vec2> outline{{-0.012f, -boardHalfWidth(metrics, 0)},
                                    {end, -boardHalfWidth(metrics, end)},
                                    {end, boardHalfWidth(metrics, end)},
                                    {-0.012f, boardHalfWidth(metrics, 0)}};
    const float thickness = metrics.type == GuitaType::Guita ? 0.021f : 0.017f;
    Mesh slab = MeshBuilder::extrude(outline, thickness, thickness * 0.45f);
    Mesh mesh;
    MeshBuilder::merge(mesh, painted(slab, mahogany), at({0, 0, -boardThickness - thickness}));
    return mesh;
}

Mesh fretboard(const InstrumentMetrics& metrics) {
    const float end = boardEnd(metrics);
    const std::vector<Vec2> outline{{0, -boardHalfWidth(metrics, 0)},
                                    {end, -boardHalfWidth(metrics, end)},
                                    {end, boardHalfWidth(metrics, end)},
                                    {0, boardHalfWidth(metrics, 0)}};
    Mesh mesh;
    MeshBuilder::merge(mesh, painted(MeshBuilder::extrude(outline, boardThickness, 0.0006f), rosewood),
                       at({0, 0, -boardThickness}));
    // Dots between the wires where players look for them; two at the octave.
    const bool guitar = metrics.type == GuitaType::Guita;
    const std::vector<int> dots =
        guitar ? std::vector<int>{3, 5, 7, 9, 12, 15, 17, 19} : std::vector<int>{5, 7, 10, 12, 15, 17};
    for (int fret : dots) {
        if (fret > metrics.frets)
            continue;
        const float x = (fretDistance(metrics, static_cast<float>(fret)) + fretDistance(metrics, fret - 1.0f)) / 2;
        const float radius = guitar ? 0.0032f : 0.0026f;
        const float apart = fret == 12 ? boardHalfWidth(metrics, x) * 0.45f : 0;
        for (float y : apart > 0 ? std::vector<float>{-apart, apart} : std::vector<float>{0})
            MeshBuilder::merge(mesh, painted(MeshBuilder::cylinder(radius, 0.0004f, 16), pearl),
                               standing({x, y, 0.0001f}));
    }
    return mesh;
}

Mesh headstock(const InstrumentMetrics& metrics) {
    const BodyShape shape = shapeOf(metrics);
    const float w = shape.headWidth / 2, n = boardHalfWidth(metrics, 0) + 0.001f;
    // Flat, widening from the nut, with a gently rounded crown; tilted back as a headstock is.
    const std::vector<Vec2> outline{{0, -n},
                                    {-shape.headLength * 0.35f, -w},
                                    {-shape.headLength * 0.92f, -w * 0.97f},
                                    {-shape.headLength, -w * 0.55f},
                                    {-shape.headLength * 1.02f, 0},
                                    {-shape.headLength, w * 0.55f},
                                    {-shape.headLength * 0.92f, w * 0.97f},
                                    {-shape.headLength * 0.35f, w},
                                    {0, n}};
    const float thickness = 0.015f;
    const Mat4 tilt = at({-0.004f, 0, -boardThickness}, {0, 346, 0});
    Mesh plate = MeshBuilder::extrude(outline, thickness, 0.002f);
    Mesh mesh;
    MeshBuilder::merge(mesh, painted(plate, ebony), tilt * at({0, 0, -thickness + 0.004f}));
    // Tuners: posts through the face and buttons on the sides, three a side on the guitar, two on the ukulele. Each
    // button turns its post through a shaft from the gear inside the plate, without which it would float beside it.
    const int perSide = metrics.strings / 2;
    const float shaftLength = w * 0.38f + 0.004f;
    for (int k = 0; k < perSide; ++k) {
        const float x = -shape.headLength * (0.3f + 0.55f * static_cast<float>(k) / std::max(perSide - 1, 1));
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 post{x, side * w * 0.62f, 0.004f + 0.006f};
            MeshBuilder::merge(mesh, painted(MeshBuilder::cylinder(0.003f, 0.012f, 16), nickel), tilt * standing(post));
            MeshBuilder::merge(mesh, painted(MeshBuilder::cylinder(0.0045f, 0.003f, 16), nickel),
                               tilt * standing({x, side * w * 0.62f, 0.0055f}));
            MeshBuilder::merge(mesh, painted(MeshBuilder::roundedBox({0.012f, 0.02f, 0.006f}, 0.0025f, 6), nickel),
                               tilt * at({x, side * (w + 0.012f), -0.004f}));
            MeshBuilder::merge(mesh, painted(MeshBuilder::cylinder(0.0017f, shaftLength, 12), nickel),
                               tilt * at({x, side * (w * 0.62f + shaftLength / 2), -0.004f}));
        }
    }
    return mesh;
}

Mesh hardware(const InstrumentMetrics& metrics) {
    Mesh mesh;
    for (int fret = 1; fret <= metrics.frets; ++fret) {
        const float x = fretDistance(metrics, static_cast<float>(fret));
        MeshBuilder::merge(mesh, painted(MeshBuilder::capsule(0.0011f, boardHalfWidth(metrics, x) * 2, 6), nickel),
                           at({x, 0, 0.0001f}));
    }
    const float nutHeight = metrics.action + 0.0016f;
    MeshBuilder::merge(mesh, painted(MeshBuilder::box({0.004f, boardHalfWidth(metrics, 0) * 2, nutHeight}), bone),
                       at({-0.002f, 0, nutHeight / 2}));
    const float saddleWidth = stringOffset(metrics, metrics.strings - 1, metrics.scale) * 2 + 0.012f;
    const float top = -topBelowBoard;
    MeshBuilder::merge(
        mesh,
        painted(MeshBuilder::roundedBox({0.003f, saddleWidth, 0.009f + metrics.action - 0.0006f}, 0.001f, 6), bone),
        at({metrics.scale, 0, top + (0.009f + metrics.action) / 2}));
    return mesh;
}

Mesh string(const InstrumentMetrics& metrics, int index) {
    const float radius = std::max(metrics.gauges[std::clamp(index, 0, 5)] / 2, 0.0001f);
    return MeshBuilder::cylinder(radius, metrics.scale, 6);
}

Mesh capo(const InstrumentMetrics& metrics) {
    const float across = boardHalfWidth(metrics, 0.1f) * 2 + 0.014f;
    const float centre = -stringOffset(metrics, 0, 0.1f); // from string 1's line to the neck's middle
    Mesh mesh;
    MeshBuilder::merge(mesh, painted(MeshBuilder::roundedBox({0.011f, across, 0.007f}, 0.003f, 8), rubber),
                       at({0, centre, 0.0035f}));
    MeshBuilder::merge(mesh,
                       painted(MeshBuilder::roundedBox({0.014f, across + 0.004f, 0.004f}, 0.0015f, 6), blackMetal),
                       at({0, centre, 0.009f}));
    MeshBuilder::merge(mesh, painted(MeshBuilder::roundedBox({0.012f, 0.012f, 0.03f}, 0.004f, 6), rubber),
                       at({0, centre + across / 2, -0.012f}));
    return mesh;
}

Mesh cursor() {
    Mesh disc;
    MeshBuilder::merge(disc, MeshBuilder::cylinder(0.0042f, 0.0008f, 32), standing(Vec3(0, 0, 0.0012f)));
    return disc;
}

namespace {

// For templates that want an instrument whole: a scale of 0.5 m or more is the guitar, shorter the ukulele.
Mesh wholeInstrument(const MeshRecipe& recipe) {
    const InstrumentMetrics& metrics = instrumentMetrics(recipe.height >= 0.5f ? GuitaType::Guita : GuitaType::Ukulele);
    Mesh mesh;
    for (const Mesh& part : {body(metrics), neck(metrics), fretboard(metrics), headstock(metrics), hardware(metrics)})
        MeshBuilder::merge(mesh, part);
    return mesh;
}

Mesh capoFor(const MeshRecipe& recipe) {
    return capo(instrumentMetrics(recipe.height >= 0.5f ? GuitaType::Guita : GuitaType::Ukulele));
}

Mesh cursorMesh(const MeshRecipe&) {
    return cursor();
}

REGISTER_MESH_GENERATOR("InstrumentModel", wholeInstrument);
REGISTER_MESH_GENERATOR("InstrumentCapo", capoFor);
REGISTER_MESH_GENERATOR("InstrumentCursor", cursorMesh);

} // namespace

} // namespace app::InstrumentModel
