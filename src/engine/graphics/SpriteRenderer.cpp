/*
 * Draws a sprite as one quad centred on the node's origin, sized by the sprite's own size over
 * `pixelsPerUnit`.
 */
#include "engine/graphics/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::describe(Schema<SpriteRenderer> schema) {
    Graphic::describe(schema);
    schema.field("sprite", &SpriteRenderer::_sprite);
}
REGISTER_COMPONENT(SpriteRenderer);

Rect SpriteRenderer::bounds() const {
    // A sprite of 200 by 50 gives half = (1, 0.25), so the quad spans 2 by 0.5 units.
    const Vec2 half = _sprite.size() / pixelsPerUnit / 2.0f;
    return {-half, half};
}

void SpriteRenderer::draw(Painter& painter) const {
    const Rect rect = bounds();
    if (_sprite && alpha() > 0)
        painter.picture({rect}, _sprite.region(rect.size() * painter.density()), {{0, 0}, {1, 1}}, shownColor());
}

} // namespace engine
