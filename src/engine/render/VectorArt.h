// Art that can be rasterised at any size, with the rasters made so far.
#pragma once

#include "engine/render/Texture.h"

#include <functional>

namespace engine {

class VectorArt {
public:
    /// Draws the whole art into a picture of the given size.
    using Rasterizer = std::function<Picture(PixelSize)>;

    /// `Filled` art can be rasterised out of shape; strokes would come out with the wrong width.
    enum class Kind { Filled, Stroked };

    VectorArt(Vec2 shape, Kind kind, Rasterizer rasterizer)
        : _shape(shape), _kind(kind), _rasterizer(std::move(rasterizer)) {}

    const TextureRegion& region(Vec2 shownPixels);

private:
    struct Raster {
        PixelSize size;
        TextureRegion region;
    };

    PixelSize rasterSize(Vec2 shownPixels) const;
    const TextureRegion* find(PixelSize size) const;

    Vec2 _shape;
    Kind _kind;
    Rasterizer _rasterizer;
    std::vector<Raster> _rasters;
    int _generation = 0;
};

/// The next size on a ladder with four steps to the octave, so that something that grows is rasterised only now and
/// then.
float roundUpToLadder(float size);

} // namespace engine
