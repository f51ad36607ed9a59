// Where the parts of a picture go in a rectangle: fitted, sliced or tiled.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {

/// How a picture of another shape goes into a rectangle: out of shape, whole, or cropped.
enum class ImageFit { Stretch, Contain, Cover };

/// In a template: "stretch", "contain" or "cover".
void parseValue(std::string_view text, ImageFit& fit);

struct FittedPicture {
    Rect rect;
    Rect part{{0, 0}, {1, 1}}; ///< The fraction of the picture that shows in `rect`.

    /// How large the whole picture would be.
    Vec2 wholeSize() const { return rect.size() / part.size(); }
};

FittedPicture fitPicture(Vec2 pictureSize, const Rect& rect, ImageFit fit);

void addQuad(std::vector<QuadVertex>& vertices, const Rect& rect, const Rect& part);
/// The border shrinks where the rectangle is too small for it.
void addSlices(std::vector<QuadVertex>& vertices, const Rect& rect, Vec2 spriteSize, const SpriteBorder& border);
/// From the bottom left; the last tiles are cut.
void addTiles(std::vector<QuadVertex>& vertices, const Rect& rect, Vec2 tileSize);

} // namespace engine
