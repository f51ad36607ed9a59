/*
 * Ties meshes to nodes: template properties fill a recipe and a material, and the mesh is made
 * from the recipe when it is first asked for, then kept. Painting hands mesh and material to the
 * canvas with the node's world matrix, or, for a skinned mesh, with one matrix per bone. Those
 * matrices combine where a bone is now with a bind pose stored when the bones were set.
 */
#include "engine/world/MeshRenderer.h"

#include "base/Log.h"
#include "engine/scene/ValueText.h"

#include <array>

namespace engine {

void parseValue(std::string_view text, MaterialKind& kind) {
    parseName(text, kind, std::array<std::string_view, 3>{"lit", "unlit", "transparent"}, "lit, unlit or transparent");
}

void parseValue(std::string_view text, BlendMode& mode) {
    parseName(text, mode, std::array<std::string_view, 3>{"alpha", "additive", "multiply"},
              "alpha, additive or multiply");
}

void MeshRenderer::describe(Schema<MeshRenderer> schema) {
    WorldVisual::describe(schema);
    // Makes a getter and a setter from a pointer to a recipe member. The setter writes the recipe
    // alone, and mesh() doesn't read the recipe again once it has a mesh.
    const auto recipe = [](auto member) {
        return std::pair([member](const MeshRenderer& renderer) { return renderer.recipe.*member; },
                         [member](MeshRenderer& renderer, auto value) { renderer.recipe.*member = value; });
    };
    const auto add = [&](const char* name, auto member) {
        auto [get, set] = recipe(member);
        schema.property(name, get, set);
    };
    add("generator", &MeshRecipe::generator);
    add("dimensions", &MeshRecipe::dimensions);
    add("radius", &MeshRecipe::radius);
    add("radius2", &MeshRecipe::radius2);
    add("height", &MeshRecipe::height);
    add("bevel", &MeshRecipe::bevel);
    add("segments", &MeshRecipe::segments);
    add("flat", &MeshRecipe::flat);
    add("points", &MeshRecipe::points);
    add("path", &MeshRecipe::path);
    schema
        .property(
            "color", [](const MeshRenderer& renderer) { return renderer._material.color(); },
            [](MeshRenderer& renderer, Color color) { renderer._material.setColor(color); })
        .property(
            "material", [](const MeshRenderer& renderer) { return renderer._material.kind; },
            [](MeshRenderer& renderer, MaterialKind kind) { renderer._material.kind = kind; })
        .property(
            "blend", [](const MeshRenderer& renderer) { return renderer._material.blend; },
            [](MeshRenderer& renderer, BlendMode blend) { renderer._material.blend = blend; })
        .property(
            "double-sided", [](const MeshRenderer& renderer) { return renderer._material.doubleSided; },
            [](MeshRenderer& renderer, bool both) { renderer._material.doubleSided = both; })
        .property(
            "color-property", [](const MeshRenderer& renderer) { return renderer._material.shownColorName; },
            [](MeshRenderer& renderer, std::string name) { renderer._material.shownColorName = std::move(name); })
        .copied(&MeshRenderer::_mesh)
        .copied(&MeshRenderer::_material)
        .copied(&MeshRenderer::_shared);
}
REGISTER_COMPONENT(MeshRenderer);

const std::shared_ptr<const Mesh>& MeshRenderer::mesh() {
    // A mesh that is already there wins over the recipe. The result is null when there is no
    // generator name or the recipe was refused.
    if (_mesh || recipe.generator.empty() || _recipeRefused)
        return _mesh;
    try {
        setMesh(MeshGenerators::make(recipe));
    } catch (const std::exception& error) {
        // One shape that a template got wrong leaves the rest of the world drawn.
        _recipeRefused = true;
        // The flag set above keeps later paints from trying the same recipe and logging this
        // again.
        logError("The mesh of \"{}\" is left undrawn: {}", node().path(), error.what());
    }
    return _mesh;
}

void MeshRenderer::paint(WorldCanvas& canvas) {
    canvas.draw(mesh(), material(), node().preciseWorldMatrix());
}

void SkinnedMeshRenderer::describe(Schema<SkinnedMeshRenderer> schema) {
    MeshRenderer::describe(schema);
    schema.copied(&SkinnedMeshRenderer::_bones).copied(&SkinnedMeshRenderer::_bindPoses);
}
REGISTER_COMPONENT(SkinnedMeshRenderer);

// Takes the present pose as the bind pose, so the node and its bones must already stand where the
// mesh fits them. Each matrix leads from the mesh's space into the bone's: with the node at x = 2
// and a bone at x = 5, it moves points by -3. A null bone gets an identity matrix, which keeps
// both lists in step.
void SkinnedMeshRenderer::setBones(std::vector<Ref<Node>> bones) {
    _bones = std::move(bones);
    _bindPoses.clear();
    const DMat4 here = node().preciseWorldMatrix();
    for (const Ref<Node>& bone : _bones)
        _bindPoses.push_back(bone ? glm::inverse(bone->preciseWorldMatrix()) * here : DMat4(1));
}

void SkinnedMeshRenderer::setBones(std::vector<Ref<Node>> bones, std::vector<Mat4> bindPoses) {
    // Checked before either list changes, so a refused call leaves the earlier bones and poses in
    // place.
    if (bones.size() != bindPoses.size())
        throw std::invalid_argument("A skinned mesh needs a bind pose for each bone");
    _bones = std::move(bones);
    _bindPoses.assign(bindPoses.begin(), bindPoses.end());
}

void SkinnedMeshRenderer::paint(WorldCanvas& canvas) {
    std::vector<DMat4> skin;
    for (size_t i = 0; i < _bones.size(); ++i) {
        // One null bone leaves the whole mesh undrawn for this paint.
        if (!_bones[i])
            return;
        // Leads from the mesh's space straight to the world, so the renderer's own node isn't
        // applied again. If the bone bound at x = 5 moves to x = 6, a vertex at x = 4 in the mesh
        // goes to 1 in the bone's space, then to 7 in the world.
        skin.push_back(_bones[i]->preciseWorldMatrix() * _bindPoses[i]);
    }
    canvas.drawSkinned(mesh(), material(), skin);
}

} // namespace engine
