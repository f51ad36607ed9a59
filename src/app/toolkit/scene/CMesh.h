// The combined bounds of the mesh renderers under a node, and the layer of every rendered node under one.
#pragma once

#include "app/toolkit/Bounds.h"

#include <span>

namespace engine {
class Node;
class WorldVisual;
} // namespace engine

namespace app::ToolkitUtils {

struct CMesh {
    /// Of the active renderers on the node and below it.
    static Bounds S_GetBoundsSise(engine::Node& parent);
    /// Of the mesh and skinned-mesh renderers among them, in the world; an empty box at the origin without one.
    static Bounds S_GetBoundsSise(std::span<engine::WorldVisual* const> renders);
    /// Every node under `root`, itself too, that carries an active renderer goes onto `layer`, and so do its
    /// renderers.
    static void S_SetLayer(engine::Node& root, int layer);
};

} // namespace app::ToolkitUtils
