#include "engine/render/VectorArt.h"

#include "engine/render/Atlas.h"

#include <algorithm>

namespace engine {

namespace {

// The tallest window on a 4K display, about. A picture shown larger than this is never seen whole, and gives up
// sharpness rather than memory: at 4096 pixels a side, a raster and its copy in the driver take 156 MB.
constexpr float largestSide = 2048;
/// Up to this side a raster is cheap enough to make for every size.
constexpr int cheapSide = 96;
constexpr size_t exactLargeRasters = 3;
constexpr float unnoticedDistortion = 1.2f;

PixelSize wholePixels(Vec2 size) {
    return glm::clamp(glm::round(size), 1.0f, largestSide);
}

} // namespace

float roundUpToLadder(float size) {
    constexpr float stepsPerOctave = 4;
    return std::exp2(std::ceil(std::log2(size) * stepsPerOctave) / stepsPerOctave);
}

PixelSize VectorArt::rasterSize(Vec2 shownPixels) const {
    Vec2 scale = glm::max(shownPixels, 1.0f) / _shape;
    const float smaller = std::min(scale.x, scale.y);
    const float larger = std::max(scale.x, scale.y);
    if (larger > smaller * unnoticedDistortion) {
        // A long bar or tie gives up some sharpness along its length to stay in the atlas.
        const Vec2 inAtlas = glm::max(float(Atlas::largestSharedSide) / _shape, smaller);
        scale = glm::min(_kind == Kind::Filled ? scale : Vec2(std::min(larger, smaller * 2)), inAtlas);
    }
    const PixelSize exact = wholePixels(_shape * scale);
    if (std::max(exact.x, exact.y) <= cheapSide || _rasters.size() < exactLargeRasters || find(exact))
        return exact;
    return wholePixels(_shape * Vec2(roundUpToLadder(scale.x), roundUpToLadder(scale.y)));
}

const TextureRegion* VectorArt::find(PixelSize size) const {
    const auto found = std::ranges::find(_rasters, size, &Raster::size);
    return found != _rasters.end() ? &found->region : nullptr;
}

const TextureRegion& VectorArt::region(Vec2 shownPixels) {
    Atlas& atlas = Atlas::shared();
    if (_generation != atlas.generation()) {
        _rasters.clear();
        _generation = atlas.generation();
    }
    const PixelSize size = rasterSize(shownPixels);
    if (const TextureRegion* known = find(size))
        return *known;
    return _rasters.emplace_back(Raster{size, atlas.add(_rasterizer(size))}).region;
}

} // namespace engine
