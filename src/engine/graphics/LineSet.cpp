/*
 * Draws each segment as a line with lengthened ends, and reports bounds wide enough to hold them,
 * since by default `reach` relies on `bounds`.
 */
#include "engine/graphics/LineSet.h"

namespace engine {

void LineSet::describe(Schema<LineSet> schema) {
    Graphic::describe(schema);
    schema.copied(&LineSet::segments);
}
REGISTER_COMPONENT(LineSet);

Rect LineSet::bounds() const {
    // Generous by a width on every side, which holds a line's ends and corners however it is turned.
    const auto around = [](const LineSegment& segment) {
        return Rect{glm::min(segment.from, segment.to) - segment.width,
                    glm::max(segment.from, segment.to) + segment.width};
    };
    if (segments.empty())
        return {};
    // Starting from a segment, not from an empty rectangle, keeps the origin out of the bounds.
    Rect bounds = around(segments.front());
    for (const LineSegment& segment : segments) {
        const Rect reach = around(segment);
        bounds = {glm::min(bounds.min, reach.min), glm::max(bounds.max, reach.max)};
    }
    return bounds;
}

void LineSet::draw(Painter& painter) const {
    for (const LineSegment& segment : segments) {
        // Without a length there is no direction to normalise.
        if (segment.from == segment.to)
            continue;
        // A line from 0 to 10 with a width of 2 is drawn from -1 to 11.
        const Vec2 cap = glm::normalize(segment.to - segment.from) * segment.width / 2.0f;
        painter.line(segment.from - cap, segment.to + cap, segment.width, segment.color * shownColor());
    }
}

} // namespace engine
