/*
 * Builds one mesh of flat quads strewn over the ground in a box and hangs it on a new node at the
 * box's centre. Update2 picks a random spot on the box's top for each quad, lets S_Physics drop it
 * to the ground, and writes four corners tilted to the slope into arrays sized beforehand.
 */
#include "app/toolkit/scene/CMeshRandom.h"

#include "app/toolkit/CoreTools.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Physics.h"

#include <algorithm>

namespace app::ToolkitUtils {

using base::Vec3;
using CoreUtils::CoreTools;

bool CMeshRandom::S_Physics(Vec3& originPosition, Vec3& normal, float distance) {
    const std::optional<engine::RaycastHit> hit = engine::Physics::raycast({originPosition, {0, -1, 0}}, distance);
    if (!hit)
        return false;
    normal = hit->normal;
    originPosition = hit->point;
    return true;
}

engine::Node& CMeshRandom::Update2(const C_Parameter& parameter) {
    const Bounds& box = parameter.bounds;
    engine::Node& node = engine::Node::create("CMeshRandom", {}, engine::NodeKind::Plain);
    node.setWorldPosition(box.center);
    auto& renderer = node.addComponent<engine::MeshRenderer>();
    renderer.setMaterial(parameter.material);

    const size_t quads = parameter.number;
    engine::Mesh mesh;
    mesh.positions.assign(4 * quads, Vec3(0));
    mesh.uvs.assign(4 * quads, base::Vec2(0));
    mesh.indices.assign(6 * quads, 0);
    const Vec3 up(0, 1, 0);
    for (size_t i = 0; i < quads; ++i) {
        const float width = CoreTools::Random(0.3f, 3.5f);
        Vec3 start(CoreTools::Random(box.min().x, box.max().x), box.max().y,
                   CoreTools::Random(box.min().z, box.max().z));
        Vec3 normal = up;
        // The ray is as long as the box is high, so ground below the box counts as a miss. The
        // slot then keeps four equal corners and six zero indices.
        if (!S_Physics(start, normal, box.size.y))
            continue;
        const base::Quat lean = base::fromToRotation(up, normal);
        const base::Quat turn = base::angleAxis(static_cast<float>(CoreTools::Random(0, 360)), up);
        // The turn about the vertical comes first and the tilt second, so the quad lies flat on
        // the slope whatever its turn. A width of 2 puts each edge 1 from the middle.
        const Vec3 forward = lean * (turn * Vec3(0, 0, 1) * (width / 2));
        const Vec3 right = lean * (turn * Vec3(1, 0, 0) * (width / 2));
        // Relative to the box's centre, because the node stands there.
        const Vec3 p = start - box.center + normal * parameter.heightOffect;
        const size_t v = 4 * i;
        mesh.positions[v] = p + forward - right;
        mesh.positions[v + 1] = p + forward + right;
        mesh.positions[v + 2] = p - forward + right;
        mesh.positions[v + 3] = p - forward - right;
        mesh.uvs[v] = {0, 1};
        mesh.uvs[v + 1] = {1, 1};
        mesh.uvs[v + 2] = {1, 0};
        mesh.uvs[v + 3] = {0, 0};
        const auto first = static_cast<uint32_t>(v);
        // Two triangles share a diagonal: for i = 2 they are 8, 9, 10 and 8, 10, 11, stored from
        // index 12.
        const uint32_t corners[] = {first, first + 1, first + 2, first, first + 2, first + 3};
        std::ranges::copy(corners, mesh.indices.begin() + static_cast<std::ptrdiff_t>(6 * i));
    }
    mesh.recalculateNormals();
    mesh.markChanged();
    renderer.setMesh(std::move(mesh));
    return node;
}

} // namespace app::ToolkitUtils
