/*
 * Works out which part of a picture goes where in a rectangle and appends the result as quads.
 * `fitPicture` only computes, while slices and tiles both end in `addQuad`, which drops empty
 * pieces. Parts are fractions of the picture from 0 to 1, whatever its size in units.
 */
#include "engine/graphics/ImageQuads.h"

#include "engine/scene/ValueText.h"

#include <algorithm>

namespace engine {

void parseValue(std::string_view text, ImageFit& fit) {
    parseName(text, fit, std::array<std::string_view, 3>{"stretch", "contain", "cover"}, "stretch, contain or cover");
}

FittedPicture fitPicture(Vec2 pictureSize, const Rect& rect, ImageFit fit) {
    // An empty side would lead to a division by zero below, so such input gets the rectangle and
    // the whole picture, as stretching does.
    if (fit == ImageFit::Stretch || rect.empty() || pictureSize.x <= 0 || pictureSize.y <= 0)
        return {rect};
    const Vec2 scale = rect.size() / pictureSize;
    if (fit == ImageFit::Contain) {
        // The smaller scale lets both sides fit: 200 by 100 in a square of 100 is scaled by 0.5 to
        // 100 by 50, centred.
        const Vec2 reach = pictureSize * std::min(scale.x, scale.y) / 2.0f;
        return {{rect.center() - reach, rect.center() + reach}};
    }
    // The larger scale fills both sides. For the same picture the scales are 0.5 and 1, so the
    // part runs from 0.25 to 0.75 across and over the full height.
    const Vec2 reach = scale / std::max(scale.x, scale.y) / 2.0f;
    return {rect, {0.5f - reach, 0.5f + reach}};
}

void addQuad(std::vector<QuadVertex>& vertices, const Rect& rect, const Rect& part) {
    if (rect.empty())
        return;
    vertices.insert(vertices.end(), {{rect.min, part.min},
                                     {{rect.min.x, rect.max.y}, {part.min.x, part.max.y}},
                                     {rect.max, part.max},
                                     {{rect.max.x, rect.min.y}, {part.max.x, part.min.y}}});
}

void addSlices(std::vector<QuadVertex>& vertices, const Rect& rect, Vec2 spriteSize, const SpriteBorder& border) {
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    // The lower limit keeps a sprite without borders from dividing by zero.
    const Vec2 room = rect.size() / glm::max(low + high, 1e-6f);
    // One factor for both axes keeps the corners in shape. Borders of 10 and 10 in a width of 10
    // shrink by 0.5 to 5 each; the cuts in the sprite stay as they are.
    const float shrink = std::min({room.x, room.y, 1.0f});
    const std::array<Vec2, 4> lines{rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
    const std::array<Vec2, 4> cuts{Vec2(0), low / spriteSize, 1.0f - high / spriteSize, Vec2(1)};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x)
            addQuad(vertices, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                    {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
    }
}

void addTiles(std::vector<QuadVertex>& vertices, const Rect& rect, Vec2 tileSize) {
    if (rect.empty())
        return;
    // Tiles grow rather than become countless.
    constexpr float mostTiles = 4096;
    const Vec2 wanted = glm::ceil(rect.size() / tileSize);
    // 128 by 128 tiles are four times the limit, so the tile's sides double and 64 by 64 remain.
    if (wanted.x * wanted.y > mostTiles)
        tileSize *= std::sqrt(wanted.x * wanted.y / mostTiles);

    const glm::ivec2 count = glm::ceil(rect.size() / tileSize);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 corner = rect.min + tileSize * Vec2(x, y);
            const Rect tile = Rect{corner, corner + tileSize}.intersection(rect);
            // A cut tile shows only its share of the picture: 4 units left of a tile of 10 show
            // 0.4 of it, unsqueezed.
            addQuad(vertices, tile, {{0, 0}, tile.size() / tileSize});
        }
    }
}

} // namespace engine
