// The view of whatever lies outside the canvases. It looks along its node's +z axis, with x to the right and y up.
// With a target texture it draws the 3D world into that, in the order of `depth`, and the 2D screen can show it.
#pragma once

#include "engine/render/WorldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <span>

namespace engine {

void parseValue(std::string_view text, ClearMode& mode);

class Camera : public Component {
public:
    static void describe(Schema<Camera> schema);

    /// Of the main cameras, the one that was enabled last; null when none is.
    static Camera* main();
    /// The enabled cameras, in the order in which they were enabled.
    static std::span<Camera* const> enabledCameras();

    bool isMain = true;
    bool orthographic = true;
    float orthographicSize = 5; ///< Half the height of the view in world units.
    float fieldOfView = 60;     ///< Vertical, in degrees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Of the depth buffer: 24, or 16 where the near and far planes lie close around what the camera sees, which
    /// halves the depth that a software rasteriser clears and tests each frame. A target takes the most that any of
    /// its cameras asks.
    int depthBits = 24;
    Color backgroundColor = Color::white();
    /// None draws to the screen.
    RenderTexture targetTexture;
    /// Takes the target of that camera as it is enabled, when it has none of its own: for two cameras that draw into
    /// one texture from a template.
    Ref<Camera> targetOf;
    ClearMode clearFlags = ClearMode::ColorAndDepth;
    /// Cameras that share a target draw from the lowest depth up, the later over the earlier.
    float depth = 0;
    /// The layers that the camera sees.
    LayerMask cullingMask = LayerMask::everything();
    /// The part of the target drawn into, from (0, 0) at its bottom left to (1, 1).
    Rect viewportRect{{0, 0}, {1, 1}};

    /// From the world to clip space, for a target whose width is `aspect` times its height.
    Mat4 viewProjection(float aspect) const;
    Mat4 projection(float aspect) const;
    /// The width of what the camera draws over its height: its target's part, or the screen's.
    float aspect() const;
    /// The z of a screen point is its distance in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;
    /// From the near plane through a point of the screen, in screen units from the bottom-left corner.
    Ray screenPointToRay(Vec2 point) const;
    /// The same through a point of a view `aspect` times as wide as high, from (0, 0) at its bottom left to (1, 1).
    Ray viewportPointToRay(Vec2 point, float aspect) const;

    void onEnable() override;
    void onDisable() override;

private:
    Vec2 halfViewAt(float distance) const;
    Mat4 view() const;
};

/// Where a node is on the screen: directly for one below a canvas, through the main camera for any other.
Vec2 screenPosition(const Node& node);

} // namespace engine
