// Scatters randomly sized and turned quads over the ground inside a box, such as grass or debris, as one new mesh.
#pragma once

#include "app/toolkit/Bounds.h"
#include "engine/render/Material.h"

namespace engine {
class Node;
}

namespace app::ToolkitUtils {

struct CMeshRandom {
    struct C_Parameter {
        /// The area to fill; the quads drop from its top onto what lies in it.
        Bounds bounds;
        uint16_t number = 100;
        engine::Material material;
        /// How far each quad stands off the ground, along its normal.
        float heightOffect = 0.05f;
    };

    /// A new node at the box's centre whose mesh holds a quad wherever one landed; one that finds no ground stays a
    /// point, which draws nothing.
    static engine::Node& Update2(const C_Parameter& parameter);
    /// Casts straight down from the point; on a hit the point and the normal become the hit's.
    static bool S_Physics(base::Vec3& originPosition, base::Vec3& normal, float distance);
};

} // namespace app::ToolkitUtils
