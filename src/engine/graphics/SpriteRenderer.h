// A sprite centred on its node's position, whatever the node's rectangle.
#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// At a node scale of 100 the sprite has its native size. Without a sprite nothing is drawn.
class SpriteRenderer : public Graphic {
public:
    static void describe(Schema<SpriteRenderer> schema);

    static constexpr float pixelsPerUnit = 100;

    SpriteRenderer() : Graphic(Color::white(), false) {}

    const Sprite& sprite() const { return _sprite; }
    void setSprite(Sprite sprite) { _sprite = std::move(sprite); }

    Rect bounds() const override;
    void draw(Painter& painter) const override;

private:
    Sprite _sprite;
};

} // namespace engine
