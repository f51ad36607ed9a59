// One frame of the 3D pass, built without the device: per camera, what it draws into which texture.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

#include <memory>

namespace engine {

/// What a camera clears before it draws.
enum class ClearMode { ColorAndDepth, DepthOnly, Nothing };

/// One draw call. Matrices are relative to the camera, composed in double precision before they became floats, so
/// that geometry far from the origin keeps its detail.
struct WorldDraw {
    std::shared_ptr<const Mesh> mesh;
    uint64_t generation = 0;
    Mat4 modelView{1};
    Material material;
    /// Of the material's texture, whose picture may change while the draw keeps its handle.
    uint64_t textureRevision = 0;
    /// For a skinned mesh: from each bone's bind pose to the camera's space; `modelView` is then the identity.
    std::vector<Mat4> bones;
    /// A mirrored matrix turns the triangles' winding round, and what is culled with it.
    bool mirrored = false;
    /// From the camera, for drawing blended surfaces back to front.
    float distance = 0;

    bool operator==(const WorldDraw& other) const {
        return mesh == other.mesh && generation == other.generation && modelView == other.modelView &&
               material == other.material && textureRevision == other.textureRevision && bones == other.bones &&
               mirrored == other.mirrored;
    }
};

struct WorldLight {
    /// Towards the light, in the camera's space, of length 1.
    Vec3 direction{-0.42f, 0.64f, -0.64f};
    Color color = Color::white();
    Color ambient{0.35f, 0.35f, 0.38f, 1};

    bool operator==(const WorldLight&) const = default;
};

struct WorldView {
    RenderTexture target;
    /// Of the target, from (0, 0) at its bottom left to (1, 1).
    Rect viewport{{0, 0}, {1, 1}};
    ClearMode clear = ClearMode::ColorAndDepth;
    /// 16 or 24; the target's depth buffer has the most of its views'.
    int depthBits = 24;
    Color background = Color::black();
    Mat4 projection{1};
    WorldLight light;
    /// For a camera without a target: the picture lies under the 2D screen.
    bool onScreen = false;
    /// Opaque ones first, then the blended ones from far to near.
    std::vector<WorldDraw> draws;

    bool operator==(const WorldView&) const = default;
};

/// The views in the order in which they are drawn: by target, then by camera depth.
struct WorldList {
    std::vector<WorldView> views;

    void clear() { views.clear(); }
    bool operator==(const WorldList&) const = default;
};

} // namespace engine
