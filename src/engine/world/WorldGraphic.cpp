/*
 * Paints the node's flat graphics into a draw list and turns each batch into a textured mesh
 * standing in the world. For each camera, paint picks a pixel density from the size at which the
 * node is seen, repaint fills the meshes kept for that density, and the canvas draws them with the
 * node's matrix. Enabling and disabling tell the graphics whether they are drawn in the world.
 */
#include "engine/world/WorldGraphic.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphic.h"

#include <unordered_map>

namespace engine {

namespace {

// Both limits are powers of two, so a clamped density is still one.
constexpr float leastDensity = 8, mostDensity = 2048;

std::vector<Graphic*> graphicsOf(const Node& node) {
    std::vector<Graphic*> graphics;
    for (Component* component : node.components())
        if (auto* graphic = dynamic_cast<Graphic*>(component))
            graphics.push_back(graphic);
    return graphics;
}

// Undoes premultiplied alpha: red 64 with alpha 128 becomes 0.5. Zero alpha returns early, as it
// would divide by zero.
Color straight(Pixel premultiplied) {
    const float alpha = premultiplied.a / 255.0f;
    if (alpha <= 0)
        return Color::clear();
    return {premultiplied.r / 255.0f / alpha, premultiplied.g / 255.0f / alpha, premultiplied.b / 255.0f / alpha,
            alpha};
}

/// The triangles of a batch painted at `density` pixels a unit from `origin`, in the node's units and facing the camera
/// that looks along +z, with each vertex that they share taken once.
Mesh meshOf(const Triangles& triangles, const DrawList::Batch& batch, Vec2 origin, float density) {
    Mesh mesh;
    std::unordered_map<uint32_t, uint32_t> taken;
    for (size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        const uint32_t index = triangles.indices[i];
        // A vertex seen for the first time takes the next free number, and a repeat gets its
        // earlier one back: indices 7, 8, 9, 7, 9, 10 become 0, 1, 2, 0, 2, 3.
        const auto [found, added] = taken.try_emplace(index, uint32_t(mesh.positions.size()));
        if (added) {
            const PixelVertex& vertex = triangles.vertices[index];
            mesh.positions.emplace_back((vertex.position - origin) / density, 0);
            mesh.normals.emplace_back(0, 0, -1);
            mesh.uvs.push_back(vertex.uv);
            mesh.colors.push_back(straight(vertex.color));
        }
        mesh.indices.push_back(found->second);
    }
    return mesh;
}

} // namespace

REGISTER_COMPONENT(WorldGraphic);

void WorldGraphic::onEnable() {
    WorldVisual::onEnable();
    for (Graphic* graphic : graphicsOf(node()))
        graphic->setDrawnInWorld(true);
}

void WorldGraphic::onDisable() {
    WorldVisual::onDisable();
    for (Graphic* graphic : graphicsOf(node()))
        graphic->setDrawnInWorld(false);
}

void WorldGraphic::repaint(Painted& painted, float density) const {
    DrawList list;
    std::vector<Graphic*> graphics = graphicsOf(node());
    Rect reach{Vec2(0), Vec2(0)};
    for (const Graphic* graphic : graphics) {
        const Rect bounds = graphic->reach();
        reach = {glm::min(reach.min, bounds.min), glm::max(reach.max, bounds.max)};
    }
    // Leaves two pixels free on every side. A reach from -0.5 to 1.5 at density 64 puts the origin
    // at 34 in a width of 132, so the right edge falls at 130.
    const Vec2 origin = -reach.min * density + 2.0f;
    const PixelSize size = PixelSize(glm::ceil(reach.size() * density)) + 4;
    list.begin(size, Color::clear());
    Painter painter(list);
    for (const Graphic* graphic : graphics) {
        if (!graphic->isActiveAndEnabled() || graphic->alpha() <= 0)
            continue;
        painter.place({origin, {density, 0}, {0, density}}, {{{0, 0}, Vec2(size)}, {}}, 1);
        graphic->draw(painter);
    }
    list.end();

    painted.meshes.resize(list.batches().size());
    painted.materials.resize(list.batches().size());
    for (size_t b = 0; b < list.batches().size(); ++b) {
        const DrawList::Batch& batch = list.batches()[b];
        // Existing meshes are refilled rather than replaced, so that unchanged geometry can be
        // recognised.
        if (!painted.meshes[b])
            painted.meshes[b] = std::make_shared<Mesh>();
        painted.meshes[b]->assign(meshOf(list.triangles(), batch, origin, density));
        Material& material = painted.materials[b];
        material.kind = MaterialKind::Unlit;
        material.texture = batch.texture;
        material.doubleSided = true;
    }
}

void WorldGraphic::paint(WorldCanvas& canvas) {
    const DMat4 world = node().preciseWorldMatrix();
    const DVec3 place(world[3]);
    // Depth along the view direction, not the straight distance, since that is what decides the
    // size on screen.
    const double distance = glm::dot(place - canvas.eye(), glm::dvec3(canvas.forward()));
    if (distance <= canvas.camera().nearClipPlane)
        return;
    const float scale = float(glm::length(glm::dvec3(world[0])));
    const float seen = scale / std::max(canvas.unitsPerPixel(float(distance)), 1e-9f);
    // Rounds up to a power of two, so small camera moves keep the same density: 90 pixels a unit
    // gives 128. The inner max keeps the logarithm from going below 0.
    const float density = std::clamp(std::exp2(std::ceil(std::log2(std::max(seen, 1.0f)))), leastDensity, mostDensity);
    // Kept by density because the view's draws hold these meshes by pointer: a second camera at
    // another distance must not overwrite what the first has queued.
    Painted& painted = _painted[density];
    // Text and sprites change their triangles when their content does; painting them again costs little beside
    // drawing, and equal geometry keeps its upload.
    repaint(painted, density);
    painted.frame = Time::frameCount();
    for (size_t i = 0; i < painted.meshes.size(); ++i)
        canvas.draw(painted.meshes[i], painted.materials[i], world);
    // Densities used in this frame or the last are kept; one last painted in frame 10 is dropped
    // by a paint in frame 12.
    std::erase_if(_painted, [](const auto& entry) { return entry.second.frame < Time::frameCount() - 1; });
}

} // namespace engine
