// Finds what lies at a point of the screen, in the order in which it is drawn.
#pragma once

#include "engine/graphics/Graphic.h"

namespace engine {

/// The raycast targets at a point, topmost first. Masks and groups count; transparency does not.
std::vector<Graphic*> graphicsAt(Vec2 screenPoint);
/// The topmost of them, or null.
Graphic* graphicAt(Vec2 screenPoint);

struct VisibleGraphic {
    Graphic* graphic;
    Rect screenRect; ///< As far as the masks and the screen let it show.
};

/// The graphics that are on the screen and not faded out by a group, back to front. Others may cover them.
std::vector<VisibleGraphic> visibleGraphics();

} // namespace engine
