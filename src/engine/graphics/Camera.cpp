/*
 * Keeps the list of enabled cameras and converts between world, view, clip and screen space. The
 * matrices start from the node's placement without its scale, and the point and ray conversions
 * repeat the projection's arithmetic by hand, so a change to one must be matched in the other.
 * Screen conversions use the whole screen's shape, not the camera's target or viewport.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/ValueText.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Raw pointers in order of enabling; onDisable() must remove a camera before it dies.
std::vector<Camera*> living;

float screenAspect() {
    return Screen::size().x / Screen::size().y;
}

} // namespace

void Camera::describe(Schema<Camera> schema) {
    schema.field("main", &Camera::isMain)
        .field("orthographic", &Camera::orthographic)
        .field("orthographic-size", &Camera::orthographicSize)
        .field("field-of-view", &Camera::fieldOfView)
        .field("near", &Camera::nearClipPlane)
        .field("far", &Camera::farClipPlane)
        .field("depth-bits", &Camera::depthBits)
        .field("background", &Camera::backgroundColor)
        .field("clear", &Camera::clearFlags)
        .field("depth", &Camera::depth)
        .field("culling-mask", &Camera::cullingMask)
        .copied(&Camera::targetTexture)
        // A texture of that size, made as the template is read.
        .property(
            "target-size", [](const Camera& camera) { return Vec2(camera.targetTexture.size()); },
            [](Camera& camera, Vec2 size) { camera.targetTexture = RenderTexture(PixelSize(glm::round(size))); })
        .field("target-of", &Camera::targetOf)
        .field("viewport", &Camera::viewportRect);
}
REGISTER_COMPONENT(Camera);

void parseValue(std::string_view text, ClearMode& mode) {
    parseName(text, mode, std::array<std::string_view, 3>{"color-and-depth", "depth", "nothing"},
              "color-and-depth, depth or nothing");
}

Camera* Camera::main() {
    // Searched from the back: with A, B and C enabled in turn and only A and B marked main, B is
    // found. The flag is read on each call, so changing it needs no re-registration.
    const auto found = std::ranges::find(living.rbegin(), living.rend(), true, &Camera::isMain);
    return found != living.rend() ? *found : nullptr;
}

std::span<Camera* const> Camera::enabledCameras() {
    // A view of the live list, so enabling or disabling a camera while walking it invalidates the
    // walk.
    return living;
}

void Camera::onEnable() {
    // Taken over once, at this moment, so the other camera must already have its texture; a later
    // change there is not followed.
    if (!targetTexture && targetOf)
        targetTexture = targetOf->targetTexture;
    living.push_back(this);
}

void Camera::onDisable() {
    std::erase(living, this);
}

float Camera::aspect() const {
    const Vec2 whole = targetTexture ? Vec2(targetTexture.size()) : Screen::size();
    // A target of 800 by 400 with a viewport half as wide and of full height gives 400 by 400, an
    // aspect of 1.
    const Vec2 part = whole * viewportRect.size();
    return part.y > 0 ? part.x / part.y : 1;
}

Mat4 Camera::view() const {
    Mat4 place = node().worldMatrix();
    // Strips the scale inherited from the node and its parents, which would otherwise zoom the
    // view.
    for (int axis = 0; axis < 3; ++axis)
        place[axis] = glm::normalize(place[axis]);
    return glm::inverse(place);
}

Mat4 Camera::projection(float aspect) const {
    // Left-handed, because the camera looks along +z, with clip depth from -w to w, the range that
    // the draw order tests against.
    if (!orthographic)
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
    // Size 5 at aspect 1.5 gives half extents of 7.5 and 5, a view 15 units wide and 10 high.
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Mat4 Camera::viewProjection(float aspect) const {
    return projection(aspect) * view();
}

Vec2 Camera::halfViewAt(float distance) const {
    // An orthographic view is equally high at any distance; a perspective one grows, so 60 degrees
    // at distance 10 gives about 5.77.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return Vec2(screenAspect(), 1) * halfHeight;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 seen = view() * Vec4(world, 1);
    // On a screen 800 wide with a half view of 5, x = 2.5 becomes 0.5, then 1.5 * 400 = 600.
    // Behind a perspective camera the half view is negative and x and y come out mirrored, so
    // check z before using them.
    return {(Vec2(seen) / halfViewAt(seen.z) + 1.0f) * Screen::size() / 2.0f, seen.z};
}

Ray Camera::screenPointToRay(Vec2 point) const {
    return viewportPointToRay(point / Screen::size(), screenAspect());
}

Ray Camera::viewportPointToRay(Vec2 point, float aspect) const {
    const Mat4 place = glm::inverse(view());
    // From 0..1 to -1..1, then widened by the aspect: (0.75, 0.5) at aspect 2 becomes (1, 0).
    const Vec2 across = (point * 2.0f - 1.0f) * Vec2(aspect, 1);
    Vec3 start, direction;
    if (orthographic) {
        start = Vec3(across * orthographicSize, nearClipPlane);
        direction = Vec3(0, 0, 1);
    } else {
        direction = glm::normalize(Vec3(across * std::tan(glm::radians(fieldOfView) / 2), 1));
        // Stretched until its z equals the near distance, so the start lies on the near plane and
        // not on a sphere around the camera.
        start = direction * (nearClipPlane / direction.z);
    }
    // The w of 1 lets the camera's position move the start; the 0 keeps it out of the direction.
    return {Vec3(place * Vec4(start, 1)), glm::normalize(Vec3(place * Vec4(direction, 0)))};
}

Vec2 screenPosition(const Node& node) {
    // Without a main camera the world position is passed through unchanged.
    const Camera* camera = node.componentInParents<Canvas>() ? nullptr : Camera::main();
    return camera ? camera->worldToScreenPoint(node.worldPosition()) : node.worldPosition();
}

} // namespace engine
