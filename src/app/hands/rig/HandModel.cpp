/*
 * Builds skin meshes in two ways: pieces hung on a rig's joints, which move with them, and one
 * merged still hand made from a recipe. Both share the palm and the skin tone.
 */
#include "app/hands/rig/HandModel.h"

#include "engine/world/MeshBuilder.h"
#include "engine/world/MeshGenerators.h"
#include "engine/world/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace app::HandModel {

using namespace engine;

namespace {

Material skinMaterial() {
    return Material(MaterialKind::Lit, skin);
}

} // namespace

void coverBone(Node& joint, float radius, float tipRadius, bool roundStart, std::string name) {
    // A joint with no child, or with its child at the same place, gets no cover: there is no
    // direction to turn one to.
    if (joint.childCount() == 0)
        return;
    const Vec3 bone = joint.child(0).localPosition();
    const float length = glm::length(bone);
    if (length <= 0)
        return;
    Node& cover = Node::create(std::move(name), joint, NodeKind::Plain);
    cover.setLocalPosition(bone / 2.0f);
    cover.setLocalRotation(base::fromToRotation({0, 1, 0}, bone));
    MeshRenderer& renderer = cover.addComponent<MeshRenderer>();
    // The length counts both round ends: a 0.04 bone with radii 0.01 and 0.008 gives 0.058, so
    // that neighbouring covers overlap.
    renderer.setMesh(MeshBuilder::taperedCapsule(radius, tipRadius, length + radius + tipRadius, 20, Normals::Smooth,
                                                 roundStart ? MeshBuilder::Bottom::Round : MeshBuilder::Bottom::Flat));
    renderer.setMaterial(skinMaterial());
}

Mesh palm(float length, float width, float thickness) {
    // A flattened ball, fuller than a box at its edges and rounder at the heel.
    Mesh mesh;
    // The ball is 1 across, so each scale factor is a full measure of the palm.
    MeshBuilder::merge(mesh, MeshBuilder::sphere(0.5f, 40), glm::scale(Mat4(1), Vec3(width, length, thickness)));
    return mesh;
}

namespace {

// A hand at rest for templates that want one: a palm and four straight fingers of the given length (height).
Mesh restingHand(const MeshRecipe& recipe) {
    // A height of 0.38 doubles every measure; zero or less keeps the plain size.
    const float scale = recipe.height > 0 ? recipe.height / 0.19f : 1.0f;
    Mesh mesh = palm(0.09f * scale, 0.085f * scale, 0.028f * scale);
    for (int finger = 0; finger < 4; ++finger) {
        const float x = (-0.03f + 0.02f * static_cast<float>(finger)) * scale;
        const float length = (finger == 1 ? 0.095f : finger == 3 ? 0.07f : 0.087f) * scale;
        MeshBuilder::merge(mesh, MeshBuilder::taperedCapsule(0.0095f * scale, 0.0075f * scale, length, 16),
                           glm::translate(Mat4(1), Vec3(x, 0.045f * scale + length / 2, 0)));
    }
    // The thumb turns about its own middle first and is then moved aside.
    MeshBuilder::merge(mesh, MeshBuilder::taperedCapsule(0.011f * scale, 0.008f * scale, 0.07f * scale, 16),
                       glm::translate(Mat4(1), Vec3(-0.05f * scale, 0, 0)) *
                           glm::mat4_cast(fromEulerAngles({0, 0, 40})));
    // Coloured after the last merge, so that every vertex has its colour.
    mesh.colors.assign(mesh.positions.size(), skin);
    return mesh;
}

REGISTER_MESH_GENERATOR("HandModel", restingHand);

} // namespace

} // namespace app::HandModel
