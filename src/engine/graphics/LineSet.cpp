#include "engine/graphics/LineSet.h"

namespace engine {

void LineSet::describe(Schema<LineSet> schema) {
    Graphic::describe(schema);
    schema.copied(&LineSet::segments);
}
REGISTER_COMPONENT(LineSet);

Rect LineSet::bounds() const {
    Rect bounds;
    for (const LineSegment& segment : segments) {
        bounds.min = glm::min(bounds.min, glm::min(segment.from, segment.to) - segment.width);
        bounds.max = glm::max(bounds.max, glm::max(segment.from, segment.to) + segment.width);
    }
    return bounds;
}

void LineSet::draw(Painter& painter) const {
    for (const LineSegment& segment : segments) {
        if (segment.from == segment.to)
            continue;
        const Vec2 cap = glm::normalize(segment.to - segment.from) * segment.width / 2.0f;
        painter.line(segment.from - cap, segment.to + cap, segment.width, segment.color * shownColor());
    }
}

} // namespace engine
