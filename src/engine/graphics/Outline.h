// Draws a line of another colour around the graphics of its node.
#pragma once

#include "engine/graphics/Visual.h"

namespace engine {

class Outline : public Visual {
public:
    static void describe(Schema<Outline> schema);

    Color effectColor() const { return _color; }
    void setEffectColor(Color color) { _color = color; }
    /// The line's width across and up; the signs do not matter.
    Vec2 effectDistance() const { return _distance; }
    void setEffectDistance(Vec2 distance) { _distance = distance; }

    void shape(Appearance& appearance) override { appearance.outline = this; }

private:
    Color _color = Color::black().withAlpha(0.5f);
    Vec2 _distance{1};
};

} // namespace engine
