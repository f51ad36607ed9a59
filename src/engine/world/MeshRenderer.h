// Draws a mesh at its node with a material of its own: one made in code, or by a named generator from a template.
#pragma once

#include "engine/world/MeshGenerators.h"
#include "engine/world/WorldVisual.h"

namespace engine {

void parseValue(std::string_view text, MaterialKind& kind);
void parseValue(std::string_view text, BlendMode& mode);

class MeshRenderer : public WorldVisual {
public:
    static void describe(Schema<MeshRenderer> schema);

    /// Made from `recipe` when the renderer is first drawn, if it names a generator and no mesh was given; none, and
    /// reported once, when the generator cannot make it.
    const std::shared_ptr<const Mesh>& mesh();
    void setMesh(Mesh mesh) { _mesh = std::make_shared<const Mesh>(std::move(mesh)); }
    /// Several renderers may draw one mesh; whoever changes it must give the renderers the new one.
    void setSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    /// This renderer's own: colouring it leaves every other renderer as it is, unless it was given a shared one.
    Material& material() { return _shared ? *_shared : _material; }
    const Material& material() const { return _shared ? *_shared : _material; }
    void setMaterial(Material material) {
        _shared.reset();
        _material = std::move(material);
    }
    /// Renderers that share a material change together: for many things that always look alike.
    void setSharedMaterial(std::shared_ptr<Material> material) { _shared = std::move(material); }

    MeshRecipe recipe;

    void paint(WorldCanvas& canvas) override;

private:
    std::shared_ptr<const Mesh> _mesh;
    bool _recipeRefused = false;
    Material _material;
    std::shared_ptr<Material> _shared;
};

/// A mesh whose vertices follow bones by their weights, blended linearly in the vertex shader.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void describe(Schema<SkinnedMeshRenderer> schema);

    /// The bind pose of each bone is where it is now, relative to this renderer's node: the mesh, in this node's
    /// space, is drawn as it is while the bones stay there.
    void setBones(std::vector<Ref<Node>> bones);
    void setBones(std::vector<Ref<Node>> bones, std::vector<Mat4> bindPoses);
    std::span<const Ref<Node>> bones() const { return _bones; }

    void paint(WorldCanvas& canvas) override;

private:
    std::vector<Ref<Node>> _bones;
    /// From this node's space to each bone's.
    std::vector<DMat4> _bindPoses;
};

} // namespace engine
