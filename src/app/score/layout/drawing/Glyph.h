// One pooled picture, bar or text of a score, and the steps that place it.
#pragma once

#include "app/score/layout/drawing/ScorePools.h"
#include "engine/render/Sprite.h"

#include <map>

namespace engine {
class TextMesh;
}

namespace app {

class UISkewImage;

using SpriteMap = std::map<std::string, engine::Sprite, std::less<>>;
/// None for a key that the map lacks.
engine::Sprite spriteIn(const SpriteMap& sprites, std::string_view key);

/// The points of a glyph that may lie on its position.
namespace pivots {
inline constexpr base::Vec2 topLeft{0, 1}, top{0.5f, 1};
inline constexpr base::Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr base::Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace pivots

/// A handle to a new child of `parent`: black, at its native size and centred on the origin, whatever it was before.
/// `Glyph::of(node, sprites.fermata).scale(0.5f).pivot(pivots::bottom).at(x, y);`
class Glyph {
public:
    static constexpr base::Color grey{0.5f, 0.5f, 0.5f, 1};

    static Glyph of(engine::Node& parent, const engine::Sprite& sprite, std::string_view pool = pools::image);
    /// From a pool whose nodes already show their sprite.
    static Glyph pooled(engine::Node& parent, std::string_view pool);
    /// A plain rectangle.
    static Glyph bar(engine::Node& parent);
    static Glyph bar(engine::Node& parent, const base::Rect& rect);
    /// Four bars along the inside of a rectangle.
    static void frame(engine::Node& parent, const base::Rect& rect, float thickness);
    /// A bar with upright ends; the points are the middles of those ends.
    static Glyph slant(engine::Node& parent, base::Vec2 from, base::Vec2 to, float thickness);
    /// Stretches an arc, which hangs like a bowl unless it is `above`, between two points.
    static Glyph arc(engine::Node& parent, const engine::Sprite& bowl, base::Vec2 from, base::Vec2 to, float height,
                     bool above);

    /// Positions lie on a grid of tenths, so that the lines of neighbouring measures meet without seams.
    Glyph& at(base::Vec2 position);
    Glyph& at(float x, float y) { return at({x, y}); }
    Glyph& pivot(base::Vec2 pivot);
    Glyph& size(float width, float height);
    Glyph& scale(float factor) { return size(width() * factor, height() * factor); }
    /// Repeats the sprite, at that scale, over the given size.
    Glyph& tiled(float width, float height, float scale);
    Glyph& color(base::Color color);
    /// Lets the glyph take the colour of its beat's grade.
    Glyph& colorable();
    /// Puts the glyph beneath its siblings.
    Glyph& behind();

    float width() const { return node().size().x; }
    float height() const { return node().size().y; }
    engine::Node& node() const;

private:
    explicit Glyph(UISkewImage& image) : _image(&image) {}

    void shear(float rise);

    UISkewImage* _image;
};

/// A row of characters from a sprite map. Those that the map lacks are left out.
struct GlyphRow {
    const SpriteMap& sprites;
    float scale = 1;
    base::Color color = base::Color::black();
    base::Vec2 pivot = pivots::left;

    float widthOf(std::string_view text) const;
    /// Returns the width.
    float drawNum(engine::Node& parent, std::string_view text, base::Vec2 point) const;
};

/// A plain black text from one of the text pools, which decides its size and how it hangs on `position`.
engine::TextMesh& drawText(engine::Node& parent, std::string_view pool, std::string text, base::Vec2 position);

} // namespace app
