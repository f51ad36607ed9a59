#include "engine/render/DrawList.h"

#include "engine/render/Atlas.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>

namespace engine {

namespace {

bool touchesCorner(const Rect& bounds, const RoundedRect& shape) {
    const float reach = std::max({shape.radii.x, shape.radii.y, shape.radii.z, shape.radii.w});
    const Rect inner{shape.rect.min + reach, shape.rect.max - reach};
    return reach > 0 && (bounds.min.x < inner.min.x || bounds.max.x > inner.max.x) &&
           (bounds.min.y < inner.min.y || bounds.max.y > inner.max.y);
}

/// The triangles of a list in drawing order, each with the batch that draws it.
class TriangleCursor {
public:
    explicit TriangleCursor(const DrawList& list) : _list(list) {}

    size_t count() const { return _list.triangles().indices.size() / 3; }

    /// How many triangles from `triangle` on and from the other's `otherTriangle` on, at most `most`, are the same
    /// in turn. Runs that the two lists store alike are passed a block at a time.
    size_t sameAhead(size_t triangle, const TriangleCursor& other, size_t otherTriangle, size_t most) {
        size_t run = 0;
        while (run < most) {
            const size_t block = std::min(blockTriangles, most - run);
            if (storedAlike(triangle + run, other, otherTriangle + run, block)) {
                run += block;
                continue;
            }
            for (const size_t end = run + block; run < end; ++run)
                if (!same(triangle + run, other, otherTriangle + run))
                    return run;
        }
        return run;
    }

    /// The same backwards: of the triangles before `end` and before the other's `otherEnd`.
    size_t sameBehind(size_t end, const TriangleCursor& other, size_t otherEnd, size_t most) {
        size_t run = 0;
        while (run < most) {
            const size_t block = std::min(blockTriangles, most - run);
            if (storedAlike(end - run - block, other, otherEnd - run - block, block)) {
                run += block;
                continue;
            }
            for (const size_t stop = run + block; run < stop; ++run)
                if (!same(end - 1 - run, other, otherEnd - 1 - run))
                    return run;
        }
        return run;
    }

    /// Two triangles look the same where they are drawn the same way with the same corners.
    bool same(size_t triangle, const TriangleCursor& other, size_t otherTriangle) {
        const DrawList::Batch& batch = batchOf(triangle);
        const DrawList::Batch& otherBatch = other.batchOf(otherTriangle);
        if (batch.texture != otherBatch.texture || batch.shape != otherBatch.shape)
            return false;
        for (size_t corner = 0; corner < 3; ++corner)
            if (vertex(triangle, corner) != other.vertex(otherTriangle, corner))
                return false;
        if (batch.textureRevision == otherBatch.textureRevision)
            return true;
        // A glyph atlas that gained a glyph still shows the old ones as before.
        Rect uv{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (size_t corner = 0; corner < 3; ++corner)
            uv = {glm::min(uv.min, vertex(triangle, corner).uv), glm::max(uv.max, vertex(triangle, corner).uv)};
        return !batch.texture.changedWithin(uv, otherBatch.textureRevision, batch.textureRevision);
    }

    /// Where a triangle that differs from the other's only by its texture's revision may look different: the part
    /// of it that shows what changed in the texture, as a picture that a 3D view redrew in part.
    std::optional<Rect> changedPart(size_t triangle, const TriangleCursor& other, size_t otherTriangle) const {
        const DrawList::Batch& batch = batchOf(triangle);
        const DrawList::Batch& otherBatch = other.batchOf(otherTriangle);
        if (batch.texture != otherBatch.texture || batch.shape != otherBatch.shape)
            return {};
        for (size_t corner = 0; corner < 3; ++corner)
            if (vertex(triangle, corner) != other.vertex(otherTriangle, corner))
                return {};
        const Rect changed = batch.texture.changedBetween(otherBatch.textureRevision, batch.textureRevision);
        // The corners' texture coordinates lead to their places by one affine map, unless they lie in a line.
        const PixelVertex &a = vertex(triangle, 0), &b = vertex(triangle, 1), &c = vertex(triangle, 2);
        const glm::mat2 across(b.uv - a.uv, c.uv - a.uv);
        if (std::abs(glm::determinant(across)) < 1e-12f)
            return {};
        const glm::mat2 toPlace = glm::mat2(b.position - a.position, c.position - a.position) * glm::inverse(across);
        Rect part{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec2 corner :
             {changed.min, changed.max, Vec2(changed.min.x, changed.max.y), Vec2(changed.max.x, changed.min.y)}) {
            const Vec2 place = a.position + toPlace * (corner - a.uv);
            part = {glm::min(part.min, place), glm::max(part.max, place)};
        }
        Rect whole{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        addBounds(triangle, triangle + 1, whole);
        return part.intersection(whole);
    }

    /// Equal for triangles that may be the same: their corners, their texture and their shape.
    uint64_t key(size_t triangle) const {
        const DrawList::Batch& batch = batchOf(triangle);
        uint64_t hash = std::hash<int>{}(batch.texture.id());
        const auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 0x100000001b3ull; };
        for (size_t corner = 0; corner < 3; ++corner) {
            const PixelVertex& point = vertex(triangle, corner);
            mix(std::bit_cast<uint64_t>(point.position));
            mix(std::bit_cast<uint64_t>(point.uv));
            mix(std::bit_cast<uint32_t>(point.color));
        }
        mix(std::bit_cast<uint64_t>(Vec2(batch.shape.rect.min)));
        mix(std::bit_cast<uint64_t>(Vec2(batch.shape.rect.max)));
        return hash;
    }

    void addBounds(size_t first, size_t end, Rect& bounds) const {
        for (size_t triangle = first; triangle < end; ++triangle) {
            for (size_t corner = 0; corner < 3; ++corner) {
                bounds.min = glm::min(bounds.min, vertex(triangle, corner).position);
                bounds.max = glm::max(bounds.max, vertex(triangle, corner).position);
            }
        }
    }

private:
    static constexpr size_t blockTriangles = 32;

    /// Whether `count` triangles from `triangle` on are stored as the other's from `otherTriangle` on: indices that
    /// differ by one shift, naming vertices of the same bytes, in one batch on each side that draws alike. Such
    /// triangles are the same.
    bool storedAlike(size_t triangle, const TriangleCursor& other, size_t otherTriangle, size_t count) const {
        const DrawList::Batch& batch = batchOf(triangle);
        const DrawList::Batch& otherBatch = other.batchOf(otherTriangle);
        const size_t first = triangle * 3, otherFirst = otherTriangle * 3, indices = count * 3;
        if (first + indices > batch.firstIndex + batch.indexCount ||
            otherFirst + indices > otherBatch.firstIndex + otherBatch.indexCount ||
            batch.texture != otherBatch.texture || batch.shape != otherBatch.shape ||
            batch.textureRevision != otherBatch.textureRevision)
            return false;
        const std::span<const uint32_t> these = std::span(_list.triangles().indices).subspan(first, indices);
        const std::span<const uint32_t> those = std::span(other._list.triangles().indices).subspan(otherFirst, indices);
        const uint32_t shift = these.front() - those.front();
        uint32_t lowest = these.front(), highest = these.front();
        bool shifted = true;
        for (size_t index = 0; index < indices; ++index) {
            shifted &= these[index] - those[index] == shift;
            lowest = std::min(lowest, these[index]);
            highest = std::max(highest, these[index]);
        }
        // Vertices are added as the triangles that name them, so a block's lie together.
        const std::span<const PixelVertex> vertices = _list.triangles().vertices;
        const std::span<const PixelVertex> otherVertices = other._list.triangles().vertices;
        if (!shifted || highest - lowest > 2 * indices || highest >= vertices.size() ||
            highest - shift >= otherVertices.size())
            return false;
        return std::memcmp(&vertices[lowest], &otherVertices[lowest - shift],
                           (highest - lowest + 1) * sizeof(PixelVertex)) == 0;
    }

    const PixelVertex& vertex(size_t triangle, size_t corner) const {
        return _list.triangles().vertices[_list.triangles().indices[triangle * 3 + corner]];
    }

    // Calls come in order, forwards or backwards, so the batch is mostly the one before.
    const DrawList::Batch& batchOf(size_t triangle) const {
        const std::span<const DrawList::Batch> batches = _list.batches();
        const size_t index = triangle * 3;
        while (index < batches[_batch].firstIndex)
            --_batch;
        while (index >= batches[_batch].firstIndex + batches[_batch].indexCount)
            ++_batch;
        return batches[_batch];
    }

    const DrawList& _list;
    mutable size_t _batch = 0;
};

/// Gathers the places of changes into a few rectangles: those that overlap, or lie so close that drawing them apart
/// would spare little, become one.
class ChangedAreas {
public:
    void add(Rect rect) {
        if (rect.min.x > rect.max.x || rect.min.y > rect.max.y)
            return;
        // Triangles come in order, so most lie in or beside the last rectangle.
        if (!_rects.empty() && worthOne(rect, _rects.back())) {
            const Rect grown = bounds(rect, _rects.back());
            if (grown == _rects.back())
                return;
            rect = grown;
            _rects.pop_back();
        }
        // A rectangle grown by one may reach others that it did not.
        for (auto other = _rects.begin(); other != _rects.end();) {
            if (worthOne(rect, *other)) {
                rect = bounds(rect, *other);
                _rects.erase(other);
                other = _rects.begin();
            } else {
                ++other;
            }
        }
        _rects.push_back(rect);
        if (_rects.size() > mostAreas)
            mergeClosest();
    }

    /// In whole pixels within `whole`, a pixel that a triangle only touches included.
    std::vector<Rect> take(const Rect& whole) {
        std::vector<Rect> areas;
        for (const Rect& rect : _rects) {
            const Rect area{glm::max(glm::floor(rect.min) - 1.0f, whole.min),
                            glm::min(glm::ceil(rect.max) + 1.0f, whole.max)};
            if (!area.empty())
                areas.push_back(area);
        }
        // Growing to whole pixels may make two overlap, which would draw the overlap twice.
        ChangedAreas merged;
        for (const Rect& area : areas)
            merged.add(area);
        return std::move(merged._rects);
    }

private:
    // Each rectangle costs the device a pass over the draws that touch it.
    static constexpr size_t mostAreas = 4;
    // Two rectangles closer than this are drawn as one.
    static constexpr float nearby = 8;

    static Rect bounds(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
    static float areaOf(const Rect& rect) { return std::max(rect.width(), 0.0f) * std::max(rect.height(), 0.0f); }

    static bool worthOne(const Rect& a, const Rect& b) {
        const Rect grown{a.min - nearby, a.max + nearby};
        return grown.min.x <= b.max.x && b.min.x <= grown.max.x && grown.min.y <= b.max.y && b.min.y <= grown.max.y;
    }

    void mergeClosest() {
        size_t first = 0, second = 1;
        float leastGrowth = std::numeric_limits<float>::max();
        for (size_t a = 0; a < _rects.size(); ++a) {
            for (size_t b = a + 1; b < _rects.size(); ++b) {
                const float growth = areaOf(bounds(_rects[a], _rects[b])) - areaOf(_rects[a]) - areaOf(_rects[b]);
                if (growth < leastGrowth) {
                    leastGrowth = growth;
                    first = a;
                    second = b;
                }
            }
        }
        const Rect merged = bounds(_rects[first], _rects[second]);
        _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(second));
        _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(first));
        add(merged);
    }

    std::vector<Rect> _rects;
};

/// Pairs the triangles of two stretches of lists in order, the same ones with each other, and hands over the places
/// of those left unpaired: a pixel that none of them touches is drawn by the same triangles in the same order in
/// both, and looks the same.
class Alignment {
public:
    Alignment(TriangleCursor& now, TriangleCursor& then, ChangedAreas& areas) : _now(now), _then(then), _areas(areas) {}

    void align(size_t nowBegin, size_t nowEnd, size_t thenBegin, size_t thenEnd) {
        _thenEnd = thenEnd;
        _places.clear();
        for (size_t triangle = thenBegin; triangle < thenEnd; ++triangle)
            _places.emplace_back(_then.key(triangle), triangle);
        std::ranges::sort(_places);
        size_t i = nowBegin, j = thenBegin;
        while (i < nowEnd && j < thenEnd) {
            if (const size_t same = _now.sameAhead(i, _then, j, std::min(nowEnd - i, thenEnd - j)); same > 0) {
                i += same;
                j += same;
                continue;
            }
            const auto [nextNow, nextThen] = resync(i, nowEnd, j);
            addBounds(i, nextNow, j, nextThen);
            i = nextNow;
            j = nextThen;
        }
        addBounds(i, nowEnd, j, thenEnd);
    }

private:
    /// The first triangle at or after `i` that starts a run the same as one at or after `j`; the ends when none does.
    std::pair<size_t, size_t> resync(size_t i, size_t nowEnd, size_t j) {
        // A run that long is no chance likeness of a few small triangles.
        constexpr size_t run = 4;
        // Triangles cut at the edge of a clip may be alike by the dozen; the first few places are the likely ones.
        constexpr size_t placesTried = 4;
        for (size_t candidate = i; candidate < nowEnd; ++candidate) {
            const uint64_t key = _now.key(candidate);
            auto place = std::ranges::lower_bound(_places, std::pair{key, j});
            for (size_t tried = 0; tried < placesTried && place != _places.end() && place->first == key;
                 ++tried, ++place) {
                const size_t length = std::min({run, nowEnd - candidate, _thenEnd - place->second});
                size_t same = 0;
                while (same < length && _now.same(candidate + same, _then, place->second + same))
                    ++same;
                if (same == length)
                    return {candidate, place->second};
            }
        }
        return {nowEnd, _thenEnd};
    }

    void addBounds(size_t nowBegin, size_t nowEnd, size_t thenBegin, size_t thenEnd) {
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        _now.addBounds(nowBegin, nowEnd, bounds);
        _then.addBounds(thenBegin, thenEnd, bounds);
        _areas.add(bounds);
    }

    TriangleCursor& _now;
    TriangleCursor& _then;
    ChangedAreas& _areas;
    size_t _thenEnd = 0;
    /// The triangles of the earlier stretch by their keys, and in order among those alike.
    std::vector<std::pair<uint64_t, size_t>> _places;
};

} // namespace

std::vector<Rect> DrawList::changedAreas(const DrawList& before) const {
    const Rect whole{{0, 0}, Vec2(_size)};
    if (_size != before._size || _background != before._background)
        return {whole};

    // What both draw alike at the start and at the end stays; only what lies between can change a pixel.
    TriangleCursor now(*this), then(before);
    const size_t shared = std::min(now.count(), then.count());
    const size_t first = now.sameAhead(0, then, 0, shared);
    const size_t last = now.sameBehind(now.count(), then, then.count(), shared - first);

    ChangedAreas areas;
    if (now.count() == then.count()) {
        // Triangles that only show a texture drawn into afresh, as a 3D view, change where that texture did.
        const size_t end = now.count() - last;
        for (size_t triangle = first; triangle < end; ++triangle) {
            triangle += now.sameAhead(triangle, then, triangle, end - triangle);
            if (triangle == end)
                break;
            Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            if (const std::optional<Rect> part = now.changedPart(triangle, then, triangle)) {
                if (!part->empty())
                    areas.add(*part);
                continue;
            }
            now.addBounds(triangle, triangle + 1, bounds);
            then.addBounds(triangle, triangle + 1, bounds);
            areas.add(bounds);
        }
    } else if (first < now.count() - last || first < then.count() - last) {
        Alignment(now, then, areas).align(first, now.count() - last, first, then.count() - last);
    }
    // A picture that hides what lies under it changes its own triangles when it moves; this is for any other change.
    for (const auto& [these, those] : {std::pair{&_hidden, &before._hidden}, std::pair{&before._hidden, &_hidden}})
        for (const Hidden& hidden : *these)
            if (std::ranges::find(*those, hidden) == those->end())
                areas.add(hidden.area);
    return areas.take(whole);
}

Rect DrawList::changedArea(const DrawList& before) const {
    const std::vector<Rect> areas = changedAreas(before);
    if (areas.empty())
        return {};
    Rect bounds = areas.front();
    for (const Rect& area : areas)
        bounds = {glm::min(bounds.min, area.min), glm::max(bounds.max, area.max)};
    return bounds;
}

bool DrawList::cover(const Rect& area, Pixel color) {
    const auto overlaps = [&](const Rect& bounds) {
        return bounds.min.x < area.max.x && bounds.max.x > area.min.x && bounds.min.y < area.max.y &&
               bounds.max.y > area.min.y;
    };
    const auto boundsOf = [&](size_t firstIndex) {
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vec2 position = _triangles.vertices[_triangles.indices[firstIndex + corner]].position;
            bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
        }
        return bounds;
    };

    // Each cover looks for the first triangle that it hides, and most lie after it: runs that it misses are passed
    // by their bounds, which stay as they are while nothing before them is cut.
    constexpr size_t runIndices = 3 * trianglesARun;
    for (size_t run = _runBounds.size(); (run + 1) * runIndices <= _triangles.indices.size(); ++run) {
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (size_t index = run * runIndices; index < (run + 1) * runIndices; index += 3) {
            const Rect triangle = boundsOf(index);
            bounds = {glm::min(bounds.min, triangle.min), glm::max(bounds.max, triangle.max)};
        }
        _runBounds.push_back(bounds);
    }
    size_t firstHidden = 0;
    for (const Rect& bounds : _runBounds) {
        if (overlaps(bounds))
            break;
        firstHidden += runIndices;
    }
    while (firstHidden < _triangles.indices.size() && !overlaps(boundsOf(firstHidden)))
        firstHidden += 3;
    if (firstHidden == _triangles.indices.size())
        return color != Pixel(glm::round(Vec4(_background.r, _background.g, _background.b, 1) * 255.0f));

    // What lies left and right of the area, and below and above it between those two.
    const std::array<HalfPlane, 1> left{HalfPlane::through(area.min, {-1, 0})};
    const std::array<HalfPlane, 1> right{HalfPlane::through(area.max, {1, 0})};
    const std::array<HalfPlane, 3> below{HalfPlane::through(area.min, {1, 0}), HalfPlane::through(area.max, {-1, 0}),
                                         HalfPlane::through(area.min, {0, -1})};
    const std::array<HalfPlane, 3> above{HalfPlane::through(area.min, {1, 0}), HalfPlane::through(area.max, {-1, 0}),
                                         HalfPlane::through(area.max, {0, 1})};
    std::vector<uint32_t> indices(_triangles.indices.begin(), _triangles.indices.begin() + firstHidden);
    // The pictures that hide what came before them keep their place among the triangles.
    auto nextHidden =
        std::ranges::find_if(_hidden, [&](const Hidden& hidden) { return hidden.indexEnd > firstHidden; });
    const auto placeHiddenUpTo = [&](size_t index) {
        for (; nextHidden != _hidden.end() && nextHidden->indexEnd <= index; ++nextHidden)
            nextHidden->indexEnd = indices.size();
    };
    Triangles triangle, outside;
    for (Batch& batch : _batches) {
        const size_t end = batch.firstIndex + batch.indexCount;
        const size_t first = std::max(batch.firstIndex, firstHidden);
        if (batch.firstIndex >= firstHidden)
            batch.firstIndex = indices.size();
        for (size_t index = first; index < end; index += 3) {
            placeHiddenUpTo(index);
            const auto corners = std::span(_triangles.indices).subspan(index, 3);
            const Rect bounds = boundsOf(index);
            if (!overlaps(bounds)) {
                indices.insert(indices.end(), corners.begin(), corners.end());
                continue;
            }
            if (area.contains(bounds.min) && area.contains(bounds.max))
                continue;
            triangle.clear();
            for (const uint32_t corner : corners)
                triangle.vertices.push_back(_triangles.vertices[corner]);
            triangle.indices = {0, 1, 2};
            outside.clear();
            outside.addInside(triangle, left);
            outside.addInside(triangle, right);
            outside.addInside(triangle, below);
            outside.addInside(triangle, above);
            const auto offset = static_cast<uint32_t>(_triangles.vertices.size());
            _triangles.vertices.insert(_triangles.vertices.end(), outside.vertices.begin(), outside.vertices.end());
            for (const uint32_t corner : outside.indices)
                indices.push_back(offset + corner);
        }
        if (end > firstHidden)
            batch.indexCount = indices.size() - batch.firstIndex;
    }
    placeHiddenUpTo(std::numeric_limits<size_t>::max());
    _triangles.indices = std::move(indices);
    _runBounds.resize(std::min(_runBounds.size(), firstHidden / runIndices));
    std::erase_if(_batches, [](const Batch& batch) { return batch.indexCount == 0; });
    return true;
}

RoundedRect RoundedRect::fitted() const {
    return {rect, glm::clamp(radii, 0.0f, std::max(std::min(rect.width(), rect.height()) / 2, 0.0f))};
}

void DrawList::begin(PixelSize size, Color background) {
    _size = size;
    _background = background;
    _batches.clear();
    _triangles.clear();
    _hidden.clear();
    _runBounds.clear();
}

void DrawList::add(const Triangles& triangles, const Texture& texture, const Clip& clip) {
    const size_t firstIndex = _triangles.indices.size();
    if (const std::optional<RoundedRect> shape = clipped(triangles, clip, _triangles))
        batchFor(texture, *shape, firstIndex).indexCount += _triangles.indices.size() - firstIndex;
}

std::optional<RoundedRect> DrawList::clipped(const Triangles& triangles, const Clip& clip, Triangles& into) {
    const Rect bounds = triangles.bounds();
    const Rect shown = bounds.intersection(clip.rect);
    if (shown.empty())
        return std::nullopt;

    if (shown == bounds) {
        into.add(triangles);
    } else {
        const Rect& rect = clip.rect;
        into.addInside(triangles,
                       std::array{HalfPlane::through(rect.min, {0, 1}), HalfPlane::through(rect.max, {0, -1}),
                                  HalfPlane::through(rect.min, {1, 0}), HalfPlane::through(rect.max, {-1, 0})});
    }
    return touchesCorner(shown, clip.shape) ? clip.shape : RoundedRect{};
}

void DrawList::addClipped(std::span<const PixelVertex> vertices, std::span<const uint32_t> indices, uint32_t from,
                          const Texture& texture, const RoundedRect& shape) {
    const size_t firstIndex = _triangles.indices.size();
    _triangles.add(vertices, indices, from);
    batchFor(texture, shape, firstIndex).indexCount += indices.size();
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
