// How the recycling lists hang a cell into their content.
#pragma once

#include "engine/scene/Node.h"

namespace app {

/// Makes the anchored position that of the cell's top-left corner, seen from the content's. A side that the cell's
/// template stretches stays stretched.
inline void hangFromTopLeft(engine::Node& cell) {
    base::Vec2 min = cell.anchorMin();
    base::Vec2 max = cell.anchorMax();
    if (min.x == max.x)
        min.x = max.x = 0;
    if (min.y == max.y)
        min.y = max.y = 1;
    cell.setAnchors(min, max);
    cell.setPivot({0, 1});
}

} // namespace app
