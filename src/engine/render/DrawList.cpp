#include "engine/render/DrawList.h"

#include "engine/render/Atlas.h"

namespace engine {

namespace {

bool touchesCorner(const Rect& bounds, const RoundedRect& shape) {
    const float reach = std::max({shape.radii.x, shape.radii.y, shape.radii.z, shape.radii.w});
    const Rect inner{shape.rect.min + reach, shape.rect.max - reach};
    return reach > 0 && (bounds.min.x < inner.min.x || bounds.max.x > inner.max.x) &&
           (bounds.min.y < inner.min.y || bounds.max.y > inner.max.y);
}

} // namespace

RoundedRect RoundedRect::fitted() const {
    return {rect, glm::clamp(radii, 0.0f, std::max(std::min(rect.width(), rect.height()) / 2, 0.0f))};
}

void DrawList::begin(PixelSize size, Color background) {
    _size = size;
    _background = background;
    _batches.clear();
    _triangles.clear();
}

void DrawList::add(const Triangles& triangles, const Texture& texture, const Clip& clip) {
    const Rect bounds = triangles.bounds();
    const Rect shown = bounds.intersection(clip.rect);
    if (shown.empty())
        return;

    const size_t firstIndex = _triangles.indices.size();
    if (shown == bounds) {
        _triangles.add(triangles);
    } else {
        const Rect& rect = clip.rect;
        _triangles.addInside(triangles,
                             std::array{HalfPlane::through(rect.min, {0, 1}), HalfPlane::through(rect.max, {0, -1}),
                                        HalfPlane::through(rect.min, {1, 0}), HalfPlane::through(rect.max, {-1, 0})});
    }
    const RoundedRect shape = touchesCorner(shown, clip.shape) ? clip.shape : RoundedRect{};
    batchFor(texture, shape, firstIndex).indexCount += _triangles.indices.size() - firstIndex;
}

DrawList::Batch& DrawList::batchFor(const Texture& texture, const RoundedRect& shape, size_t firstIndex) {
    Atlas& atlas = Atlas::shared();
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        if (last.shape == shape && (texture ? last.texture == texture : atlas.isPage(last.texture)))
            return last;
    }
    return _batches.emplace_back(Batch{texture ? texture : atlas.firstPage(), shape, firstIndex});
}

void DrawList::end() {
    for (Batch& batch : _batches)
        batch.textureRevision = batch.texture.revision();
}

} // namespace engine
