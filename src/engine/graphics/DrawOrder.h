// Walks the scenes for the graphics that are on the screen, back to front. Drawing and hit testing share it, so what
// is seen on top is what a tap finds.
#pragma once

#include "engine/graphics/Graphic.h"

namespace engine {

struct PlacedGraphic {
    Graphic* graphic;
    Affine toScreen;
    Inherited inherited;
    const Outline* outline;
    bool hidden; ///< Not drawn, but there for the pointer.
};

/// First what lies outside any canvas, seen by the main camera; then the canvases by their sort order.
///
/// A node comes before its children. Siblings go by local z, the smaller in front, and then by their order, so z moves
/// a whole subtree but never lifts anything out of its parent. The children of a canvas are pages: they go by their
/// order alone, and a dialog opened later is on top whatever depth the page below it has.
///
/// With `lastLayer`, the walk ends with the layer that holds that node: the canvas above it, or what lies outside the
/// canvases when there is none. The layers above are left out.
std::vector<PlacedGraphic> graphicsInDrawOrder(const Node* lastLayer = nullptr);

} // namespace engine
