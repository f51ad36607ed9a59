/*
 * Fits each outermost canvas to the screen: its node gets the screen's size divided by a scale
 * factor and is then scaled up by that factor. Enabling a canvas, changing its scaler and
 * fitCanvases() all end in Canvas::fit(). Nested canvases take their scale from the outermost one
 * and are never resized here.
 */
#include "engine/graphics/Canvas.h"

#include "engine/render/Screen.h"

namespace engine {

namespace {

std::vector<Ref<Canvas>> enabledCanvases;

} // namespace

void Canvas::describe(Schema<Canvas> schema) {
    schema.field("sort-order", &Canvas::_sortOrder);
}
REGISTER_COMPONENT(Canvas);

void Canvas::onEnable() {
    enabledCanvases.emplace_back(this);
    fit();
}

void Canvas::onDisable() {
    // Also sweeps out references whose canvas is already gone.
    std::erase_if(enabledCanvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas.get() == this; });
}

Ref<Canvas> Canvas::outer() const {
    return node().parent() ? node().parent()->componentInParents<Canvas>() : nullptr;
}

float Canvas::scaleFactor() const {
    // Asks outwards until no canvas is left, so a scaler on a nested canvas has no effect.
    if (const Ref<Canvas> around = outer())
        return around->scaleFactor();
    const CanvasScaler* scaler = node().findComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->scaleFactor() : 1;
}

void Canvas::fit() {
    if (outer())
        return;
    const float scale = scaleFactor();
    node().setAnchors(Vec2(0.5f), Vec2(0.5f));
    // On a screen of 1500 by 2668 at scale 2 the node is 750 by 1334 units, which the scale below
    // brings back to the full screen.
    node().setSizeDelta(Screen::size() / scale);
    node().setLocalScale(Vec3(scale));
    // The position is that of the pivot, so a pivot of (0.5, 0.5) belongs at the screen's middle
    // and one of (0, 0) at its origin.
    node().setLocalPosition({Screen::size() * node().pivot(), 0});
}

void CanvasScaler::describe(Schema<CanvasScaler> schema) {
    schema.property("reference", &CanvasScaler::referenceResolution, &CanvasScaler::setReferenceResolution)
        .property("match", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::setMatchWidthOrHeight);
}
REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::setReferenceResolution(Vec2 size) {
    // At least 1 each way, because scaleFactor() divides by it.
    _referenceResolution = glm::max(size, 1.0f);
    refit();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    _match = match;
    refit();
}

float CanvasScaler::scaleFactor() const {
    const Vec2 ratio = Screen::size() / _referenceResolution;
    // Blends the ratios geometrically: for ratios of 2 and 1, a match of 0 gives 2, 1 gives 1 and
    // 0.5 gives about 1.41.
    return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::refit() {
    if (Canvas* canvas = node().findComponent<Canvas>())
        canvas->fit();
}

void fitCanvases() {
    // A copy, because resizing runs hooks that may show or hide a canvas.
    for (const Ref<Canvas>& canvas : std::vector(enabledCanvases)) {
        // Hooks run by an earlier fit may have destroyed this one.
        if (canvas)
            canvas->fit();
    }
}

} // namespace engine
