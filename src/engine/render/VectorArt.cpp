#include "engine/render/VectorArt.h"

#include "engine/render/Atlas.h"

namespace engine {

namespace {

constexpr float largestSide = 4096;
/// Up to this side a raster is cheap enough to make for every size.
constexpr int cheapSide = 96;
constexpr size_t exactLargeRasters = 3;
/// Strokes come out wrong when the art is rasterised further out of shape than this.
constexpr float largestDistortion = 1.2f;

PixelSize wholePixels(Vec2 size) {
    return glm::clamp(glm::round(size), 1.0f, largestSide);
}

} // namespace

float roundUpToLadder(float size) {
    constexpr float stepsPerOctave = 4;
    return std::exp2(std::ceil(std::log2(size) * stepsPerOctave) / stepsPerOctave);
}

PixelSize VectorArt::rasterSize(Vec2 shownPixels) const {
    const Vec2 scale = glm::max(shownPixels, 1.0f) / _shape;
    const float smaller = std::min(scale.x, scale.y);
    const float larger = std::max(scale.x, scale.y);
    // Stretched art is drawn in its own shape, at the density of its tighter direction.
    const bool stretched = larger > smaller * largestDistortion;
    const PixelSize exact = wholePixels(stretched ? _shape * smaller : shownPixels);
    if (std::max(exact.x, exact.y) <= cheapSide || _rasters.size() < exactLargeRasters || find(exact))
        return exact;
    return wholePixels(_shape * roundUpToLadder(smaller));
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
