// The glyphs of one laid-out text as quads, kept from frame to frame while only its place or colour changes.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

class GlyphQuads {
public:
    struct Quad {
        std::array<Vec2, 4> corners; ///< In pixels from the text's origin, clockwise from the bottom left.
        const TextureRegion* region;
        std::optional<Color> color;
    };

    /// Call when the layout changes.
    void invalidate() { _density = 0; }

    /// `density` is pixels per unit. Glyphs of an `upright` text are set on the pixel grid.
    std::span<const Quad> of(const TextLayout& layout, float density, bool upright);
    /// Differs for each set of quads that `of` made, of this cache or any other.
    uint64_t stamp() const { return _stamp; }

private:
    void add(const TextLayout::Glyph& glyph);

    std::vector<Quad> _quads;
    float _density = 0;
    bool _upright = false;
    int _generation = 0;
    uint64_t _stamp = 0;
};

} // namespace engine
