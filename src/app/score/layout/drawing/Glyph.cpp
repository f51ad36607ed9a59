/*
 * Draws the pictures, bars, arcs and texts of a score with nodes from the pools. Pictures and bars
 * start in `pooled`, which gives a used node a known look, and the chained steps then change size,
 * pivot and place. Slants and arcs are upright rectangles whose right edge is shifted by `shear`.
 */
#include "app/score/layout/drawing/Glyph.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/UISkewImage.h"
#include "engine/graphics/TextMesh.h"

using namespace engine;

namespace app {

Sprite spriteIn(const SpriteMap& sprites, std::string_view key) {
    const auto found = sprites.find(key);
    return found != sprites.end() ? found->second : Sprite();
}

Glyph Glyph::pooled(Node& parent, std::string_view pool) {
    Node& node = ScorePools::take(pool);
    node.setParent(parent);
    node.setAnchors(pivots::center, pivots::center);
    node.setPivot(pivots::center);
    auto& image = node.require<UISkewImage>();
    // The node may still carry the colour, tiling or shear of its last use, so each is set back
    // here.
    image.setColor(Color::black());
    image.setType(ImageType::Simple);
    image.offsets = {};
    node.setSizeDelta(image.sprite().size());
    return Glyph(image);
}

Glyph Glyph::of(Node& parent, const Sprite& sprite, std::string_view pool) {
    Glyph glyph = pooled(parent, pool);
    glyph._image->setSprite(sprite);
    // Sized again, because `pooled` measured the sprite that the node had before.
    return glyph.size(sprite.width(), sprite.height());
}

Glyph Glyph::bar(Node& parent) {
    return pooled(parent, pools::bar);
}

Glyph Glyph::bar(Node& parent, const Rect& rect) {
    return bar(parent).pivot(pivots::bottomLeft).size(rect.width(), rect.height()).at(rect.min);
}

void Glyph::frame(Node& parent, const Rect& rect, float thickness) {
    // The bars overlap at the corners, which leaves no notch there.
    bar(parent, {rect.min, {rect.min.x + thickness, rect.max.y}});
    bar(parent, {{rect.max.x - thickness, rect.min.y}, rect.max});
    bar(parent, {rect.min, {rect.max.x, rect.min.y + thickness}});
    bar(parent, {{rect.min.x, rect.max.y - thickness}, rect.max});
}

Glyph Glyph::slant(Node& parent, Vec2 from, Vec2 to, float thickness) {
    // The width must not be negative. From (50, 10) to (20, 40) becomes a bar 30 wide that starts
    // at (20, 40) and falls by 30.
    if (to.x < from.x)
        std::swap(from, to);
    Glyph glyph = bar(parent).pivot(pivots::left).size(to.x - from.x, thickness).at(from);
    glyph.shear(to.y - from.y);
    return glyph;
}

Glyph Glyph::arc(Node& parent, const Sprite& bowl, Vec2 from, Vec2 to, float height, bool above) {
    const float upwards = above ? -1 : 1;
    const float width = std::max(to.x - from.x, 0.0f);
    // The height is at most a third of the width, so a short arc stays flat: 60 wide and 30 high
    // becomes 20 high.
    Glyph glyph = of(parent, bowl).pivot(pivots::topLeft).size(width, std::min(height, width / 3)).at(from);
    glyph.node().setLocalScale({1, upwards, 1});
    // The flip also inverts the shear, so the rise is negated beforehand: 10 is passed as -10 and
    // shows as 10.
    glyph.shear((to.y - from.y) * upwards);
    return glyph;
}

// Both right corners move alike, which keeps the right edge upright and its height unchanged.
void Glyph::shear(float rise) {
    _image->offsets = {.offsetRightTop = {0, rise}, .offsetRightBottom = {0, rise}};
}

Glyph& Glyph::at(Vec2 position) {
    setPosition(node(), position);
    return *this;
}

Glyph& Glyph::pivot(Vec2 pivot) {
    node().setPivot(pivot);
    return *this;
}

Glyph& Glyph::size(float width, float height) {
    node().setSizeDelta({width, height});
    return *this;
}

// The node's scale shrinks the tiles, so the size is divided by it: 100 at scale 0.5 is laid out
// as 200. The scale must not be 0.
Glyph& Glyph::tiled(float width, float height, float scale) {
    _image->setType(ImageType::Tiled);
    node().setLocalScale({scale, scale, 1});
    // A hair less, or rounding would add a sliver of a second row of tiles.
    constexpr float hair = 0.01f;
    return size(width / scale - hair, height / scale - hair);
}

Glyph& Glyph::color(Color color) {
    _image->setColor(color);
    return *this;
}

// Marks the glyph through its node's name. Call it once, as a second call would append the suffix
// again.
Glyph& Glyph::colorable() {
    node().setName(node().name() + std::string(pools::colorableSuffix));
    return *this;
}

Glyph& Glyph::behind() {
    node().setAsFirstSibling();
    return *this;
}

Node& Glyph::node() const {
    return _image->node();
}

float GlyphRow::widthOf(std::string_view text) const {
    float width = 0;
    for (const char character : text)
        width += spriteIn(sprites, {&character, 1}).width() * scale;
    return width;
}

float GlyphRow::drawNum(Node& parent, std::string_view text, Vec2 point) const {
    const float width = widthOf(text);
    // Moves to the left end of the row: 40 wide with a pivot of 0.5 starts 20 before the point.
    // Each glyph then hangs by its left side and pushes the point on by its width.
    point.x -= width * pivot.x;
    for (const char character : text) {
        if (const Sprite sprite = spriteIn(sprites, {&character, 1}))
            point.x += Glyph::of(parent, sprite).scale(scale).color(color).pivot({0, pivot.y}).at(point).width();
    }
    return width;
}

TextMesh& drawText(Node& parent, std::string_view pool, std::string text, Vec2 position) {
    Node& node = ScorePools::take(pool);
    node.setParent(parent);
    node.setLocalScale({Vec2(1 / TextMesh::unitsPerPoint), 1});
    setPosition(node, position);
    auto& mesh = node.require<TextMesh>();
    mesh.setColor(Color::black());
    // Keeps markup characters in the text as plain characters.
    mesh.setRichText(false);
    mesh.setText(std::move(text));
    return mesh;
}

} // namespace app
