/*
 * Measures the upright world box around a set of meshes, and sets the layer of what a node tree
 * draws. For the box, each mesh's local bounds are carried into the world and the results are
 * merged.
 */
#include "app/toolkit/scene/CMesh.h"

#include "engine/world/MeshRenderer.h"

#include <typeinfo>

namespace app::ToolkitUtils {

using base::Vec3;
using namespace engine;

namespace {

std::vector<WorldVisual*> activeRenderersUnder(Node& root) {
    std::vector<WorldVisual*> found;
    root.visit([&](Node& node) {
        for (Component* component : node.components())
            if (auto* visual = dynamic_cast<WorldVisual*>(component); visual && visual->isActiveAndEnabled())
                found.push_back(visual);
    });
    return found;
}

/// The upright box around the mesh in the world.
Bounds worldBounds(MeshRenderer& renderer) {
    const std::shared_ptr<const Mesh>& mesh = renderer.mesh();
    // Without a mesh the box shrinks to the node's own position, which still counts in the merged
    // result.
    const auto [low, high] = mesh ? mesh->bounds() : std::pair{Vec3(0), Vec3(0)};
    const Mat4 world = renderer.node().worldMatrix();
    Vec3 min(INFINITY), max(-INFINITY);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose low or high on each axis: 5 is binary 101, so high x, low y,
        // high z. All eight are needed, as a rotation can make any of them the outermost.
        const Vec3 local(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        const Vec3 point(world * glm::vec4(local, 1));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {(min + max) / 2.0f, max - min};
}

Bounds enclosing(const Bounds& a, const Bounds& b) {
    const Vec3 min = glm::min(a.min(), b.min()), max = glm::max(a.max(), b.max());
    return {(min + max) / 2.0f, max - min};
}

} // namespace

Bounds CMesh::S_GetBoundsSise(Node& parent) {
    return S_GetBoundsSise(activeRenderersUnder(parent));
}

Bounds CMesh::S_GetBoundsSise(std::span<WorldVisual* const> renders) {
    std::vector<Bounds> kept;
    for (WorldVisual* visual : renders)
        // The exact kinds, as a line or a particle system draws no mesh of its own.
        if (visual && (typeid(*visual) == typeid(MeshRenderer) || typeid(*visual) == typeid(SkinnedMeshRenderer)))
            kept.push_back(worldBounds(static_cast<MeshRenderer&>(*visual)));
    if (kept.empty())
        return {};
    Vec3 centre(0);
    for (const Bounds& bounds : kept)
        centre += bounds.center;
    // Starts from a point at the mean of the centres, which lies inside the merged box anyway;
    // starting at the origin would stretch the result to include it.
    Bounds result{centre / static_cast<float>(kept.size()), Vec3(0)};
    for (const Bounds& bounds : kept)
        result = enclosing(result, bounds);
    return result;
}

void CMesh::S_SetLayer(Node& root, int layer) {
    root.visit([&](Node& node) {
        bool rendered = false;
        for (Component* component : node.components())
            if (auto* visual = dynamic_cast<WorldVisual*>(component); visual && visual->isActiveAndEnabled()) {
                visual->layer = Layer{layer};
                rendered = true;
            }
        // A node without an active visual keeps its layer.
        if (rendered)
            node.setLayer(layer);
    });
}

} // namespace app::ToolkitUtils
