// Anything that the 3D pass draws: a mesh, a line, particles, a flat picture or a text standing in the world.
#pragma once

#include "engine/render/WorldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <array>

namespace engine {

class Camera;

/// What a visual draws with, for one camera.
class WorldCanvas {
public:
    WorldCanvas(WorldView& view, const Camera& camera);

    const Camera& camera() const { return _camera; }
    /// From the world to the camera's space, with x to the right, y up and z away from it.
    const DMat4& view() const { return _view; }
    /// The camera's place and axes in the world.
    DVec3 eye() const { return _eye; }
    Vec3 right() const { return _right; }
    Vec3 up() const { return _up; }
    Vec3 forward() const { return _forward; }
    /// How many world units a pixel of the target spans at `distance` in front of the camera.
    float unitsPerPixel(float distance) const;

    /// Draws `mesh`, placed in the world by `world`; a mesh that cannot be drawn is reported once and left out.
    void draw(const std::shared_ptr<const Mesh>& mesh, const Material& material, const DMat4& world);
    /// Draws a skinned mesh: each bone's world matrix times its bind pose.
    void drawSkinned(const std::shared_ptr<const Mesh>& mesh, const Material& material, std::span<const DMat4> skin);

    /// Puts the blended draws after the opaque ones, from far to near.
    void finish();
    /// Whether a ball in the camera's space lies in what the camera sees, wholly or in part.
    bool inSight(Vec3 centre, float radius) const;

private:
    bool drawable(const Mesh& mesh);
    /// A draw of `mesh` with `material` added to the view, its places left to the caller.
    WorldDraw& add(const std::shared_ptr<const Mesh>& mesh, const Material& material);
    /// `mesh`, or a version with fewer segments where it is seen so small that the difference stays within a
    /// fraction of a pixel: `pixelsPerUnit` of the mesh's own, at its nearest to the camera.
    std::shared_ptr<const Mesh> asSeen(const std::shared_ptr<const Mesh>& mesh, float pixelsPerUnit);

    /// The view of the camera, which the draws go into.
    WorldView& _drawing;
    const Camera& _camera;
    DMat4 _view;
    DVec3 _eye;
    Vec3 _right, _up, _forward;
    /// Of the size at which the target is drawn to its own.
    float _drawnScale = 1;
    /// The sides of what the camera sees, in its space: a point is inside where each gives a positive distance.
    std::array<Vec4, 6> _sides;
};

/// Geometry that faces each camera, and so is built for each: the mesh for a camera keeps its upload while what is
/// built for it stays the same.
class CameraMeshes {
public:
    /// Puts `built` in the mesh for the canvas's camera, and returns that.
    const std::shared_ptr<Mesh>& take(const WorldCanvas& canvas, Mesh built);

private:
    std::vector<std::pair<Ref<Camera>, std::shared_ptr<Mesh>>> _meshes;
};

/// Draws into the targets of the cameras whose culling mask holds its layer.
class WorldVisual : public Component {
public:
    static void describe(Schema<WorldVisual> schema);
    /// The enabled ones, in the order in which they were enabled.
    static std::span<WorldVisual* const> enabledVisuals();

    Layer layer;
    bool visible = true;

    virtual void paint(WorldCanvas& canvas) = 0;

    void onEnable() override;
    void onDisable() override;
};

/// Fills the 3D pass's list with what the enabled cameras see, as the renderer does before it draws; for measuring
/// that work without a device.
void paintWorld(WorldList& list, PixelSize screen);

} // namespace engine
