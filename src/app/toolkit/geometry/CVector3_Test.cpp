/*
 * Creates one marker node per point, all with the same unit cube mesh, and hands none of them
 * back, so a second call with the same name adds nodes whose names repeat the first ones.
 */
#include "app/toolkit/geometry/CVector3_Test.h"

#include "engine/world/Collider.h"
#include "engine/world/MeshBuilder.h"
#include "engine/world/MeshRenderer.h"

namespace app::ToolkitUtils {

void CVector3_Test::S_ModelArray(base::Color color, std::span<const base::Vec3> ponitArray) {
    S_ModelArray(color, "dddd", ponitArray);
}

void CVector3_Test::S_ModelArray(base::Color color, const std::string& name, std::span<const base::Vec3> ponitArray) {
    // One unit cube for all markers: they differ only in place and colour.
    static const auto cube = std::make_shared<const engine::Mesh>(engine::MeshBuilder::box(base::Vec3(1)));
    // An empty span creates nothing. The index becomes part of the name, so "p" with two points
    // gives "p_0" and "p_1".
    for (size_t i = 0; i < ponitArray.size(); ++i) {
        engine::Node& marker = engine::Node::create(name + "_" + std::to_string(i), {}, engine::NodeKind::Plain);
        marker.addComponent<engine::BoxCollider>().setEnabled(false);
        auto& renderer = marker.addComponent<engine::MeshRenderer>();
        renderer.setSharedMesh(cube);
        renderer.material().setColor(color);
        marker.setLocalScale({0.5f, 2, 0.6f});
        marker.setWorldPosition(ponitArray[i]);
    }
}

} // namespace app::ToolkitUtils
