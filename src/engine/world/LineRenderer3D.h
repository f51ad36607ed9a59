// A line through points in the world, drawn as a strip that faces the camera, with its joins and ends round.
#pragma once

#include "engine/world/WorldVisual.h"

namespace engine {

class LineRenderer3D : public WorldVisual {
public:
    static void describe(Schema<LineRenderer3D> schema);

    /// In the world, or in the node's space when `worldSpace` is false.
    std::vector<Vec3> points;
    bool worldSpace = true;
    float width = 2;
    /// Whether `width` counts pixels of the camera's target, the same near and far, or world units.
    bool widthInPixels = true;
    Color color = Color::white();
    bool loop = false;

    void paint(WorldCanvas& canvas) override;

private:
    CameraMeshes _meshes;
};

} // namespace engine
