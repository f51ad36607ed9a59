// Straight lines in a node's space, each with its own width and colour.
#pragma once

#include "engine/graphics/Graphic.h"

namespace engine {

struct LineSegment {
    Vec2 from;
    Vec2 to;
    float width = 1;
    Color color; ///< Multiplied by the colour of the set.
};

/// Lines reach half their width past their ends, so those that meet at a corner leave no notch.
class LineSet : public Graphic {
public:
    static void describe(Schema<LineSet> schema);

    LineSet() : Graphic(Color::white(), false) {}

    /// Changes show in the next frame.
    std::vector<LineSegment> segments;

    Rect bounds() const override;
    void draw(Painter& painter) const override;
};

} // namespace engine
