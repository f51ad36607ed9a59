/*
 * Filters one walk of the draw order, either for what catches the pointer at a point or for what
 * shows on the screen.
 */
#include "engine/graphics/HitTest.h"

#include "engine/graphics/DrawOrder.h"

namespace engine {

namespace {

bool catches(const PlacedGraphic& placed, Vec2 screenPoint) {
    // `hidden` is not asked here: a graphic that is not drawn still catches the pointer.
    if (!placed.graphic->raycastTarget() || !placed.inherited.takesPointer ||
        !placed.inherited.clip.rect.contains(screenPoint))
        return false;
    const Rect rect = placed.graphic->node().rect();
    // Taking the point back into the node's space tests a turned rectangle itself, not its upright
    // bounds.
    const auto local = placed.toScreen.unmap(screenPoint);
    return local && !rect.empty() && rect.contains(*local);
}

} // namespace

std::vector<Graphic*> graphicsAt(Vec2 screenPoint) {
    std::vector<Graphic*> found;
    for (const PlacedGraphic& placed : graphicsInDrawOrder()) {
        if (catches(placed, screenPoint))
            found.push_back(placed.graphic);
    }
    // The walk runs back to front; `graphicAt` relies on the topmost coming first.
    std::ranges::reverse(found);
    return found;
}

Graphic* graphicAt(Vec2 screenPoint) {
    const std::vector<Graphic*> found = graphicsAt(screenPoint);
    return found.empty() ? nullptr : found.front();
}

std::vector<VisibleGraphic> visibleGraphics() {
    std::vector<VisibleGraphic> visible;
    for (const PlacedGraphic& placed : graphicsInDrawOrder()) {
        // Measured by `bounds`, not `reach`, so a shadow alone does not make an image visible.
        const Rect shown = placed.toScreen.bounds(placed.graphic->bounds()).intersection(placed.inherited.clip.rect);
        if (!placed.hidden && placed.inherited.opacity > 0 && !shown.empty())
            visible.push_back({placed.graphic, shown});
    }
    return visible;
}

} // namespace engine
