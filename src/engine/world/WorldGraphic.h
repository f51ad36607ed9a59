// Draws the flat graphics of its node, such as a sprite or a text, in the 3D pass: as textured quads that stand in the
// world under the camera's true perspective, depth-tested, 100 pixels to a unit.
#pragma once

#include "engine/world/WorldVisual.h"

#include <map>

namespace engine {

/// The graphics of the node leave the 2D screen while it is enabled. They are painted at about the size at which the
/// camera sees them, a power of two of pixels a unit, so that a text stays sharp near and costs little far.
class WorldGraphic : public WorldVisual {
public:
    void onEnable() override;
    void onDisable() override;
    void paint(WorldCanvas& canvas) override;

private:
    struct Painted {
        std::vector<std::shared_ptr<Mesh>> meshes;
        std::vector<Material> materials;
        int64_t frame = 0;
    };

    /// Paints the node's graphics at `density` pixels a unit, a mesh and a material for each batch of the painting.
    void repaint(Painted& painted, float density) const;

    /// By the density that they were painted at.
    std::map<float, Painted> _painted;
};

} // namespace engine
