/*
 * Lists the visible graphics from bottom to top, walking the node tree depth first with each
 * node's own graphics before its children's. The first pass goes through the main camera and sets
 * aside each canvas it meets; the second draws those layers by sort order, with world units as
 * screen units. On the way down, each node's visuals shape an appearance whose inherited part,
 * such as opacity and clip, passes to the children. Graphics outside the clip are dropped.
 */
#include "engine/graphics/DrawOrder.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Outline.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Scenes.h"

namespace engine {

namespace {

/// A dynamic cast for every component in every frame would cost more than the rest of the walk.
Visual* asEnabledVisual(Component* component) {
    // The kind check must come before the static cast, which verifies nothing itself.
    return component->enabled() && isA<Visual>(*component) ? static_cast<Visual*>(component) : nullptr;
}

Mat4 matrixOf(const Node& node, const Mat4& parentMatrix) {
    // A node that is only moved leaves its parent's axes as they are, so just the origin column
    // needs computing, which saves a full matrix product.
    if (node.localRotation() != Quat(1, 0, 0, 0) || node.localScale() != Vec3(1))
        return parentMatrix * node.localMatrix();
    Mat4 moved = parentMatrix;
    moved[3] = parentMatrix * Vec4(node.localPosition(), 1);
    return moved;
}

/// Perspective is taken at the node's origin, which is exact for whatever faces the camera.
std::optional<Affine> projected(const Mat4& toClip) {
    const Vec4 origin = toClip[3];
    // Drops an origin behind the camera, which would also divide by zero or flip the image, or
    // outside the near and far planes. Being off to the side is no reason to drop it, since the
    // graphic may still reach into view.
    if (origin.w <= 0 || std::abs(origin.z) > origin.w)
        return std::nullopt;
    const Vec2 center = Vec2(origin) / origin.w;
    // The derivative of x / w at the origin. With w = 4 and a center of 0.5, an axis of x 1 and w
    // 0 gives 0.25; if the axis also recedes by w 1, it gives 0.125.
    const auto slope = [&](const Vec4& axis) { return (Vec2(axis) - center * axis.w) / origin.w; };
    // Moves -1..1 to 0..2, so that half the screen size scales it to screen units.
    return Affine{center + 1.0f, slope(toClip[0]), slope(toClip[1])}.scaled(Screen::size() / 2.0f);
}

Clip narrowed(Clip clip, const RoundedRect& mask, const Affine& toScreen) {
    const Rect rect = toScreen.bounds(mask.rect);
    // Rectangles accumulate down the tree, but only one rounded shape is kept: a rounded mask
    // replaces the one above, and a square mask leaves it in place.
    clip.rect = clip.rect.intersection(rect);
    if (mask.isRounded())
        clip.shape = RoundedRect{rect, mask.radii * toScreen.scale().x}.fitted();
    return clip;
}

bool isBehind(const Node* a, const Node* b) {
    // Strictly greater, so nodes of equal z compare as equal and the stable sort keeps their tree
    // order.
    return a->z() > b->z();
}

// Good for one run: the result is moved out of it, which is why run() needs a temporary.
class Walk {
public:
    std::vector<PlacedGraphic> run(const Node* lastLayer) && {
        const Ref<Canvas> lastCanvas = lastLayer ? lastLayer->componentInParents<Canvas>() : Ref<Canvas>();
        if (const Camera* camera = Camera::main())
            _worldToClip = camera->viewProjection(Screen::size().x / Screen::size().y);
        visitSiblings(Scenes::roots(), Mat4(1), {.clip = {Screen::rect()}}, true);
        // A last layer outside every canvas belongs to the first pass, so no canvas is drawn.
        if (lastLayer && !lastCanvas)
            return std::move(_placed);

        _worldToClip.reset();
        while (!_waiting.empty()) {
            // Searched anew each time, because visiting a layer may add the canvases nested in it:
            // with layers 0 and 5, and a 3 inside the 0, the order is 0, 3, 5. Among equals the
            // first one found wins, which keeps tree order.
            const auto lowest = std::ranges::min_element(_waiting, {}, &Layer::sortOrder);
            // A copy, since the erase and any canvas added during the visit would invalidate a
            // reference into the list.
            const Layer layer = *lowest;
            _waiting.erase(lowest);
            visitNode(*layer.node, layer.matrix, layer.appearance);
            // Stops once the asked layer is placed; canvases nested in it are still waiting and
            // are left out.
            if (lastCanvas && layer.appearance.canvas == lastCanvas.get())
                break;
        }
        return std::move(_placed);
    }

private:
    struct Layer {
        int sortOrder;
        const Node* node;
        Mat4 matrix;
        Appearance appearance;
    };

    void visitSiblings(std::span<Node* const> nodes, const Mat4& parentMatrix, const Inherited& inherited,
                       bool byDepth) {
        // Declared outside the branch because the span may point into it for the whole loop.
        std::vector<Node*> sorted;
        if (byDepth && !std::ranges::is_sorted(nodes, isBehind)) {
            sorted.assign(nodes.begin(), nodes.end());
            std::ranges::stable_sort(sorted, isBehind);
            nodes = sorted;
        }
        for (const Node* node : nodes) {
            if (!node->activeInHierarchy())
                continue;
            Appearance appearance{inherited};
            // All visuals shape the appearance before anything is placed, so a mask or outline
            // counts even when it follows the graphic among the components.
            for (Component* component : node->components()) {
                if (Visual* visual = asEnabledVisual(component))
                    visual->shape(appearance);
            }
            const Mat4 matrix = matrixOf(*node, parentMatrix);
            if (appearance.canvas) {
                // Drops the clip of the masks above but keeps the rest of what was inherited, so a
                // faded parent still fades a nested canvas.
                appearance.inherited.clip = {Screen::rect()};
                _waiting.push_back({appearance.canvas->sortOrder(), node, matrix, appearance});
            } else {
                visitNode(*node, matrix, appearance);
            }
        }
    }

    void visitNode(const Node& node, const Mat4& matrix, const Appearance& appearance) {
        // None hides only this node's own graphics and mask; its children have origins of their
        // own and are still visited.
        const auto toScreen = _worldToClip ? projected(*_worldToClip * matrix) : Affine::flattening(matrix);
        if (toScreen)
            placeGraphics(node, *toScreen, appearance);
        if (node.children().empty())
            return;

        Inherited inherited = appearance.inherited;
        if (appearance.mask && toScreen)
            inherited.clip = narrowed(inherited.clip, *appearance.mask, *toScreen);
        // With nothing left of the clip, no child could show, so the whole branch is skipped.
        if (!inherited.clip.rect.empty())
            visitSiblings(node.children(), matrix, inherited, !appearance.canvas);
    }

    void placeGraphics(const Node& node, const Affine& toScreen, const Appearance& appearance) {
        for (Component* component : node.components()) {
            Visual* visual = asEnabledVisual(component);
            Graphic* graphic = visual ? visual->asGraphic() : nullptr;
            if (!graphic || graphic->drawnInWorld())
                continue;
            // An outline draws beyond the graphic on either side: a distance of (-2, 3) widens a
            // reach of 0..10 to -2..12 across.
            const Vec2 margin = appearance.outline ? glm::abs(appearance.outline->effectDistance()) : Vec2(0);
            const Rect reach = graphic->reach();
            const Rect onScreen = toScreen.bounds({reach.min - margin, reach.max + margin});
            const Vec2 shown = onScreen.intersection(appearance.inherited.clip.rect).size();
            // Asked this way round, a place that is not a number counts as out of sight.
            if (shown.x > 0 && shown.y > 0)
                _placed.push_back(
                    {graphic, toScreen, appearance.inherited, appearance.outline, appearance.hidesOwnGraphics});
        }
    }

    std::optional<Mat4> _worldToClip; ///< None where world units are screen units.
    std::vector<Layer> _waiting;
    std::vector<PlacedGraphic> _placed;
};

} // namespace

std::vector<PlacedGraphic> graphicsInDrawOrder(const Node* lastLayer) {
    return Walk().run(lastLayer);
}

} // namespace engine
