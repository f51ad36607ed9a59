/*
 * Lays the text out in points and turns them into node units at a tenth: 30 points become 3 units.
 */
#include "engine/graphics/TextMesh.h"

namespace engine {

REGISTER_COMPONENT(TextMesh);

Rect TextMesh::bounds() const {
    const Rect& points = layout().bounds();
    return {points.min * unitsPerPoint, points.max * unitsPerPoint};
}

void TextMesh::draw(Painter& painter) const {
    // Must come before the base draws, since the layout it draws is in points.
    painter.scaleUnits(unitsPerPoint);
    TextGraphic::draw(painter);
}

} // namespace engine
