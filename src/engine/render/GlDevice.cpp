#include "engine/render/GlDevice.h"

#include "base/Log.h"
#include "engine/render/Atlas.h"

#include <algorithm>
#include <epoxy/gl.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// All shapes and their smooth edges are geometry, which leaves a fragment shader that software rendering runs fast.
constexpr const char* vertexShader = R"(
uniform vec2 targetSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 texturePoint;
out vec4 tint;
#ifdef ROUNDED
out vec2 point;
#endif

void main() {
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
    texturePoint = vec2(uv.x, 1.0 - uv.y);
    tint = color;
#ifdef ROUNDED
    point = position;
#endif
})";

constexpr const char* fragmentShader = R"(
precision highp float;
#ifdef SAMPLES
uniform highp sampler2DMS samples;
uniform ivec2 pictureSize; // Of the picture, from the first row and column of the samples' buffers.
#else
uniform sampler2D picture;
#endif
in vec2 texturePoint;
in vec4 tint;
out vec4 result;
#ifdef ROUNDED
uniform vec4 shapeRect; // The centre and half the size.
uniform vec4 shapeRadii;
in vec2 point;
#endif

void main() {
#ifdef PLAIN
    result = tint;
#elif defined(SAMPLES)
    // The mean of a 3D view's samples, summed in the order in which averaging them into a texture sums them, so that
    // at full opacity it rounds to the same eight bits.
    ivec2 texel = clamp(ivec2(texturePoint * vec2(pictureSize)), ivec2(0), pictureSize - 1);
    vec4 sum = texelFetch(samples, texel, 0) + texelFetch(samples, texel, 1) + texelFetch(samples, texel, 2) +
               texelFetch(samples, texel, 3);
    result = tint * (sum * 0.25);
#else
    // The bias picks the sharper of two mipmap levels.
    result = tint * texture(picture, texturePoint, -0.45);
#endif
#ifdef ROUNDED
    vec2 offset = point - shapeRect.xy;
    vec2 side = offset.y > 0.0 ? shapeRadii.xy : shapeRadii.wz;
    float radius = offset.x < 0.0 ? side.x : side.y;
    vec2 beyond = abs(offset) - shapeRect.zw + radius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    result *= clamp(0.5 - outside, 0.0, 1.0);
#endif
})";

void attachShader(GLuint program, GLenum kind, const char* version, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {version, defines, source};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void describeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(PixelVertex),
                          reinterpret_cast<void*>(offset));
}

/// The pixels from the column and row `min` to those before `max`, their colours premultiplied by their alpha as they
/// are uploaded.
std::vector<Pixel> upload(const Picture& picture, PixelSize min, PixelSize max) {
    const PixelSize size = max - min;
    std::vector<Pixel> pixels;
    pixels.reserve(size_t(size.x) * size.y);
    for (int y = min.y; y < max.y; ++y) {
        for (Pixel pixel : picture.row(y).subspan(min.x, size.x)) {
            if (pixel.a != 255)
                pixel = Pixel((glm::uvec3(pixel) * unsigned(pixel.a) + 127u) / 255u, pixel.a);
            pixels.push_back(pixel);
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, min.x, min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

/// A level of a mipmap chain from the one above it, of `size`: each pixel is the mean of the four above it, the last
/// row or column standing in for the one that an odd side lacks.
std::vector<Pixel> halved(std::span<const Pixel> pixels, PixelSize size) {
    const PixelSize half = glm::max(size / 2, PixelSize(1));
    std::vector<Pixel> smaller;
    smaller.reserve(size_t(half.x) * half.y);
    for (int y = 0; y < half.y; ++y) {
        const Pixel* top = &pixels[size_t(2 * y) * size.x];
        const Pixel* bottom = &pixels[size_t(std::min(2 * y + 1, size.y - 1)) * size.x];
        for (int x = 0; x < half.x; ++x) {
            const int left = 2 * x, right = std::min(2 * x + 1, size.x - 1);
            const glm::uvec4 sum =
                glm::uvec4(top[left]) + glm::uvec4(top[right]) + glm::uvec4(bottom[left]) + glm::uvec4(bottom[right]);
            smaller.emplace_back((sum + 2u) / 4u);
        }
    }
    return smaller;
}

/// Software rendering would make the smaller levels with shaders of its own, which it compiles for the first picture:
/// that held the first frames after the launch for a tenth of a second.
void uploadSmallerLevels(std::vector<Pixel> pixels, PixelSize size) {
    for (int level = 1; size.x > 1 || size.y > 1; ++level) {
        pixels = halved(pixels, size);
        size = glm::max(size / 2, PixelSize(1));
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

/// What of `rects` lies outside `cut`; all of them in whole pixels.
void subtract(std::vector<Rect>& rects, const Rect& cut) {
    std::vector<Rect> outside;
    for (const Rect& rect : rects) {
        const Rect overlap = rect.intersection(cut);
        if (overlap.empty()) {
            outside.push_back(rect);
            continue;
        }
        for (const Rect& part :
             {Rect{rect.min, {rect.max.x, overlap.min.y}}, Rect{{rect.min.x, overlap.max.y}, rect.max},
              Rect{{rect.min.x, overlap.min.y}, {overlap.min.x, overlap.max.y}},
              Rect{{overlap.max.x, overlap.min.y}, {rect.max.x, overlap.max.y}}})
            if (!part.empty())
                outside.push_back(part);
    }
    rects = std::move(outside);
}

/// Where the texels of a picture lie on the pixels that show each of them whole on one pixel: on each axis, a
/// pixel's coordinate plus `offset`, or `offset` less it where `mirrored`.
struct TexelsOnPixels {
    Vec2 offset;
    glm::bvec2 mirrored;

    Vec2 texelAt(Vec2 pixel) const { return glm::mix(pixel + offset, offset - pixel, Vec2(mirrored)); }
};

/// How the triangles show each texel of a picture of `size` whole on one pixel, upright or mirrored, so that the
/// texel read at a pixel is what sampling the picture there gives; nothing when they do not.
std::optional<TexelsOnPixels> texelsOnPixels(std::span<const PixelVertex> vertices, std::span<const uint32_t> indices,
                                             PixelSize size) {
    constexpr float near = 1e-3f;
    if (indices.empty())
        return {};
    const auto texelOf = [&](const PixelVertex& vertex) { return Vec2(vertex.uv.x, 1 - vertex.uv.y) * Vec2(size); };
    const PixelVertex& first = vertices[indices.front()];
    const Vec2 shifted = texelOf(first) - first.position, turned = texelOf(first) + first.position;
    glm::bvec2 upright(true), mirrored(true);
    for (const uint32_t index : indices) {
        const PixelVertex& vertex = vertices[index];
        upright = upright && glm::lessThan(glm::abs(texelOf(vertex) - vertex.position - shifted), Vec2(near));
        mirrored = mirrored && glm::lessThan(glm::abs(texelOf(vertex) + vertex.position - turned), Vec2(near));
    }
    // Pixel centres lie halfway between whole numbers, and so must the texels' that they land on.
    const glm::bvec2 whole = glm::lessThan(glm::abs(shifted - glm::round(shifted)), Vec2(near));
    const glm::bvec2 wholeTurned = glm::lessThan(glm::abs(turned - glm::round(turned)), Vec2(near));
    const glm::bvec2 asUpright = upright && whole, asMirrored = mirrored && wholeTurned;
    if (!glm::all(asUpright || asMirrored))
        return {};
    return TexelsOnPixels{glm::round(glm::mix(shifted, turned, Vec2(glm::not_(asUpright)))), glm::not_(asUpright)};
}

/// Whether the triangles show their texture as it is, without a colour of their own.
bool isUntinted(std::span<const PixelVertex> vertices, std::span<const uint32_t> indices) {
    return std::ranges::all_of(indices, [&](uint32_t index) { return vertices[index].color == Pixel(255); });
}

/// Drawn in more pieces, a draw costs more triangles to set up than the pixels that it spares.
constexpr size_t mostPieces = 8;
/// Each piece of a draw sets up all its triangles again; about this many pixels cost as much as one of them.
constexpr float pixelsATriangle = 64;
/// A draw call costs the driver about as much as filling this many pixels, whatever it draws.
constexpr float pixelsACall = 4096;

float pixelsIn(std::span<const Rect> rects) {
    float pixels = 0;
    for (const Rect& rect : rects)
        pixels += rect.width() * rect.height();
    return pixels;
}

/// Of `parts`, what a rounded rectangle leaves alone, away from its corners and in whole pixels inside its edges, and
/// the rest; all in whole pixels.
std::pair<std::vector<Rect>, std::vector<Rect>> splitAtCorners(std::span<const Rect> parts, const RoundedRect& shape) {
    const float radius = std::max({shape.radii.x, shape.radii.y, shape.radii.z, shape.radii.w});
    const Rect& rect = shape.rect;
    const Rect across{glm::ceil(Vec2(rect.min.x, rect.min.y + radius)),
                      glm::floor(Vec2(rect.max.x, rect.max.y - radius))};
    const Rect upright{glm::ceil(Vec2(rect.min.x + radius, rect.min.y)),
                       glm::floor(Vec2(rect.max.x - radius, rect.max.y))};
    std::vector<Rect> alone;
    if (!upright.empty())
        alone.push_back(upright);
    subtract(alone, across);
    if (!across.empty())
        alone.push_back(across);

    std::vector<Rect> square, rounded(parts.begin(), parts.end());
    for (const Rect& piece : alone) {
        for (const Rect& part : parts)
            if (const Rect both = part.intersection(piece); !both.empty())
                square.push_back(both);
        subtract(rounded, piece);
    }
    if (rounded.size() > mostPieces)
        return {{}, {parts.begin(), parts.end()}};
    return {square, rounded};
}

/// Draws only in `part` of a list whose bottom left corner is at `corner` of the target.
void scissor(PixelSize corner, const Rect& part) {
    const PixelSize from = corner + PixelSize(part.min);
    const PixelSize size(part.size());
    glScissor(from.x, from.y, size.x, size.y);
}

void clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// What the draws of one area have set: the driver checks each state call anew, so the same one again is left out.
template <class Program>
class GlState {
public:
    explicit GlState(PixelSize targetSize) : _targetSize(targetSize) {}

    void blend(bool on) {
        if (_blends == on)
            return;
        _blends = on;
        on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }

    /// Each program gets the target's size once, the first time it is used here.
    void use(const Program& program) {
        if (_program == &program)
            return;
        _program = &program;
        glUseProgram(program.object.name());
        if (std::ranges::find(_sized, &program) == _sized.end()) {
            _sized.push_back(&program);
            glUniform2f(program.targetSize, _targetSize.x, _targetSize.y);
        }
    }

    /// The size of the picture that the program in use reads the samples of.
    void pictureSize(const Program& program, PixelSize size) {
        if (_pictureSize == size)
            return;
        _pictureSize = size;
        glUniform2i(program.pictureSize, size.x, size.y);
    }

    /// The rounded shape that the program in use clips to.
    void shape(const Program& program, const RoundedRect& shape) {
        const auto known = std::ranges::find(_shapes, &program, &std::pair<const Program*, RoundedRect>::first);
        if (known != _shapes.end() && known->second == shape)
            return;
        if (known == _shapes.end())
            _shapes.emplace_back(&program, shape);
        else
            known->second = shape;
        const auto& [rect, radii] = shape;
        glUniform4f(program.shapeRect, rect.center().x, rect.center().y, rect.width() / 2, rect.height() / 2);
        glUniform4f(program.shapeRadii, radii.x, radii.y, radii.z, radii.w);
    }

    /// Binds with `bind` unless the texture is the one bound last, at the revision it had then.
    template <class Bind>
    void bind(const Texture& texture, const Bind& bind) {
        if (_texture && *_texture == texture && _revision == texture.revision() && !texture.isRendered())
            return;
        bind();
        _texture = texture;
        _revision = texture.revision();
    }

    /// Something else was bound.
    void forgetTexture() { _texture.reset(); }

private:
    PixelSize _targetSize;
    PixelSize _pictureSize{0};
    std::optional<bool> _blends;
    const Program* _program = nullptr;
    std::vector<const Program*> _sized;
    std::vector<std::pair<const Program*, RoundedRect>> _shapes;
    std::optional<Texture> _texture;
    uint64_t _revision = 0;
};

/// The draw calls that show a list in an area of its picture. They leave out the triangles that do not touch the area
/// (the list itself keeps none that an opaque rectangle hides), and draw plain colours without sampling the white of
/// the atlas, which gives the same pixels. Software rendering spends its time on every triangle that it sets up and
/// every pixel that it fills, and sampling a texture is most of what a pixel costs. What an opaque picture hides is
/// left out with the scissor.
class DrawPlan {
public:
    struct Draw {
        const DrawList::Batch* batch;
        bool isPlain;
        size_t firstIndex;
        size_t indexCount;
        /// The rectangles in which it shows, in whole pixels.
        std::vector<Rect> shown;
        /// What its triangles reach.
        Rect bounds;
        /// The first of the list's hidden areas that hide it.
        size_t firstHiding;
        /// Every pixel it draws is opaque, so that it replaces what lies under it and needs no blending, which costs
        /// a software renderer a read of each pixel that it fills.
        bool opaque;
        /// About how many pixels its triangles fill.
        float pixels = 0;
    };

    DrawPlan(const DrawList& list, const Rect& area) : _list(list), _area(area) {
        const std::span<const uint32_t> all = list.triangles().indices;
        _indices.reserve(all.size());
        const std::span<const DrawList::Hidden> hidden = list.hidden();
        // The pictures that hide what lies before them, from the first that this triangle lies before.
        auto hiding = hidden.begin();
        bool hidingChanged = false;
        for (const DrawList::Batch& batch : list.batches()) {
            const size_t end = batch.firstIndex + batch.indexCount;
            const bool onAtlas = Atlas::shared().isPage(batch.texture);
            for (size_t index = batch.firstIndex; index < end; index += 3) {
                const bool isPlain = onAtlas && isPlainAt(index, 3);
                for (; hiding != hidden.end() && hiding->indexEnd <= index; ++hiding)
                    hidingChanged = true;
                if (!touchesArea(index))
                    continue;
                // Only the first triangle after a hiding picture starts a draw of its own; a flag left set by the
                // very first one of all would cut the next one off too, as it did a full-screen 3D view in two.
                const bool afterHiding = std::exchange(hidingChanged, false);
                if (_draws.empty() || _draws.back().batch != &batch || _draws.back().isPlain != isPlain || afterHiding)
                    _draws.push_back({&batch,
                                      isPlain,
                                      _indices.size(),
                                      0,
                                      {},
                                      boundsOf(index),
                                      size_t(hiding - hidden.begin()),
                                      opaqueSurface(batch, isPlain)});
                Draw& draw = _draws.back();
                draw.opaque = draw.opaque && isOpaqueAt(index, 3);
                for (size_t corner = index; corner < index + 3; ++corner)
                    _indices.push_back(keptVertex(all[corner]));
                draw.indexCount += 3;
                const Rect bounds = boundsOf(index);
                draw.bounds = {glm::min(draw.bounds.min, bounds.min), glm::max(draw.bounds.max, bounds.max)};
                draw.pixels += areaOf(index);
            }
        }
        joinSmallPlainDraws();
        for (Draw& draw : _draws)
            draw.shown = shownPieces(draw);
    }

    /// The draw's triangles that touch `part`, as the first index and the count: those of the draw itself when all
    /// do, else a list of their own added after all others. Drawn in a part alone, the others would cost a software
    /// renderer their setting up and show no pixel.
    std::pair<size_t, size_t> within(const Draw& draw, const Rect& part) {
        const size_t first = _indices.size();
        for (size_t index = draw.firstIndex; index < draw.firstIndex + draw.indexCount; index += 3) {
            const Vec2 a = _vertices[_indices[index]].position, b = _vertices[_indices[index + 1]].position,
                       c = _vertices[_indices[index + 2]].position;
            if (!Rect{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}.intersection(part).empty()) {
                const std::array corners{_indices[index], _indices[index + 1], _indices[index + 2]};
                _indices.insert(_indices.end(), corners.begin(), corners.end());
            }
        }
        const size_t count = _indices.size() - first;
        if (count < draw.indexCount)
            return {first, count};
        _indices.resize(first);
        return {draw.firstIndex, draw.indexCount};
    }

    /// Only the vertices of the triangles drawn, so that a frame that redraws a small part uploads only that part.
    std::span<const PixelVertex> vertices() const { return _vertices; }
    std::span<const uint32_t> indices() const { return _indices; }
    std::span<const Draw> draws() const { return _draws; }
    /// Where the background shows: not where an opaque picture goes.
    std::vector<Rect> background() const { return shownArea(_list.hidden(), _area); }

    /// Adds plain quads over `rects` in one colour, after all else, as the first index and the count.
    std::pair<size_t, size_t> plainQuads(std::span<const Rect> rects, Pixel color) {
        const size_t first = _indices.size();
        for (const Rect& rect : rects) {
            const auto corner = static_cast<uint32_t>(_vertices.size());
            for (const Vec2 point : {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)})
                _vertices.push_back({point, Atlas::whiteUv, color});
            for (const uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
                _indices.push_back(corner + index);
        }
        return {first, _indices.size() - first};
    }

private:
    /// A few pixels of plain colour between the draws of a texture are drawn by the draw that samples it, sampling
    /// its white: a draw of their own would cost more than sampling them does.
    void joinSmallPlainDraws() {
        std::vector<Draw> joined;
        for (Draw& draw : _draws) {
            if (!joined.empty()) {
                Draw& last = joined.back();
                const bool alike = last.batch == draw.batch && last.firstHiding == draw.firstHiding &&
                                   last.firstIndex + last.indexCount == draw.firstIndex;
                const float plainPixels = last.isPlain ? last.pixels : draw.pixels;
                if (alike && (last.isPlain == draw.isPlain || plainPixels <= pixelsACall)) {
                    last.isPlain = last.isPlain && draw.isPlain;
                    last.indexCount += draw.indexCount;
                    last.bounds = {glm::min(last.bounds.min, draw.bounds.min),
                                   glm::max(last.bounds.max, draw.bounds.max)};
                    last.opaque = last.opaque && draw.opaque;
                    last.pixels += draw.pixels;
                    continue;
                }
            }
            joined.push_back(std::move(draw));
        }
        _draws = std::move(joined);
    }

    std::vector<Rect> shownArea(std::span<const DrawList::Hidden> hiding, const Rect& reach) const {
        std::vector<Rect> shown{reach};
        for (const DrawList::Hidden& hidden : hiding) {
            subtract(shown, hidden.area);
            if (shown.size() > mostPieces)
                return {reach};
        }
        return shown;
    }

    /// Pieces pay for themselves only by sparing the pixels of a large picture: those that the draw's triangles
    /// would fill where it is hidden, each triangle's about as much as the hidden share of its bounds.
    std::vector<Rect> shownPieces(const Draw& draw) const {
        const Rect reach = Rect{glm::floor(draw.bounds.min), glm::ceil(draw.bounds.max)}.intersection(_area);
        std::vector<Rect> shown = shownArea(_list.hidden().subspan(draw.firstHiding), reach);
        if (shown.size() == 1 && shown.front() == reach)
            return shown;
        float spared = 0;
        for (size_t index = draw.firstIndex; index < draw.firstIndex + draw.indexCount; index += 3) {
            const Rect bounds = plannedBoundsOf(index).intersection(reach);
            const float boundsPixels = bounds.width() * bounds.height();
            if (bounds.empty() || boundsPixels <= 0)
                continue;
            float shownPixels = 0;
            for (const Rect& piece : shown)
                if (const Rect both = bounds.intersection(piece); !both.empty())
                    shownPixels += both.width() * both.height();
            spared += plannedAreaOf(index) * std::max(1 - shownPixels / boundsPixels, 0.0f);
        }
        const float extraTriangles = float(draw.indexCount / 3) * (float(shown.size()) - 1);
        const float extraCalls = float(shown.size()) - 1;
        return spared >= pixelsATriangle * extraTriangles + pixelsACall * extraCalls ? shown : std::vector{reach};
    }

    const PixelVertex& vertex(size_t index) const {
        return _list.triangles().vertices[_list.triangles().indices[index]];
    }

    /// Whether what the batch samples, if anything, is opaque and nothing rounds it off.
    static bool opaqueSurface(const DrawList::Batch& batch, bool isPlain) {
        return (isPlain || batch.texture.isOpaque()) && !batch.shape.isRounded();
    }

    bool isOpaqueAt(size_t index, size_t count) const {
        for (size_t corner = index; corner < index + count; ++corner)
            if (vertex(corner).color.a != 255)
                return false;
        return true;
    }

    bool isPlainAt(size_t index, size_t count) const {
        for (size_t corner = index; corner < index + count; ++corner)
            if (vertex(corner).uv != Atlas::whiteUv)
                return false;
        return true;
    }

    Rect boundsOf(size_t index) const {
        const Vec2 a = vertex(index).position, b = vertex(index + 1).position, c = vertex(index + 2).position;
        return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    }

    bool touchesArea(size_t index) const { return !boundsOf(index).intersection(_area).empty(); }

    static float areaOf(Vec2 a, Vec2 b, Vec2 c) {
        const Vec2 ab = b - a, ac = c - a;
        return std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
    }
    float areaOf(size_t index) const {
        return areaOf(vertex(index).position, vertex(index + 1).position, vertex(index + 2).position);
    }

    /// The same for the triangles planned, by their place among `indices`.
    const Vec2& plannedPosition(size_t index) const { return _vertices[_indices[index]].position; }
    Rect plannedBoundsOf(size_t index) const {
        const Vec2 a = plannedPosition(index), b = plannedPosition(index + 1), c = plannedPosition(index + 2);
        return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    }
    float plannedAreaOf(size_t index) const {
        return areaOf(plannedPosition(index), plannedPosition(index + 1), plannedPosition(index + 2));
    }

    /// The vertex's index among those kept.
    uint32_t keptVertex(uint32_t index) {
        uint32_t& kept = _keptIndex[index];
        if (kept == none) {
            kept = static_cast<uint32_t>(_vertices.size());
            _vertices.push_back(_list.triangles().vertices[index]);
        }
        return kept;
    }

    static constexpr uint32_t none = std::numeric_limits<uint32_t>::max();

    const DrawList& _list;
    Rect _area;
    std::vector<uint32_t> _keptIndex = std::vector<uint32_t>(_list.triangles().vertices.size(), none);
    std::vector<PixelVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Draw> _draws;
};

} // namespace

GlDevice::GlDevice()
    : _programs{{{link(""), link("#define PLAIN\n")},
                 {link("#define ROUNDED\n"), link("#define ROUNDED\n#define PLAIN\n")}}},
      _world([this](const Texture& texture) { bind(texture); }) {
    if (_world.readsSamples()) {
        // Without it every view is shown from the texture that its samples are averaged into, as it looks the same.
        try {
            _samplesProgram = link("#define SAMPLES\n", "#version 310 es\n");
        } catch (const std::runtime_error& refused) {
            logWarning("3D views are shown from averaged textures: {}", refused.what());
        }
    }
    glBindVertexArray(_vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.name());
    describeAttribute(0, 2, GL_FLOAT, offsetof(PixelVertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(PixelVertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(PixelVertex, color));
}

GlDevice::~GlDevice() = default;

GlDevice::Program GlDevice::link(const char* defines, const char* version) {
    gl::Program program = gl::Program::make();
    attachShader(program.name(), GL_VERTEX_SHADER, version, defines, vertexShader);
    attachShader(program.name(), GL_FRAGMENT_SHADER, version, defines, fragmentShader);
    glLinkProgram(program.name());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program.name(), reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("The graphics driver refused our shaders: ") + reason.data());
    }
    const auto at = [&](const char* name) { return glGetUniformLocation(program.name(), name); };
    return {.targetSize = at("targetSize"),
            .shapeRect = at("shapeRect"),
            .shapeRadii = at("shapeRadii"),
            .pictureSize = at("pictureSize"),
            .object = std::move(program)};
}

void GlDevice::draw(const DrawList& list, PixelSize windowSize, PixelSize corner, std::span<const Rect> areas,
                    BackBuffer backBuffer) {
    const PixelSize size = list.size();
    const Rect whole{{0, 0}, Vec2(size)};
    const bool fillsWindow = corner == PixelSize(0) && size == windowSize;
    const bool drawnWhole = areas.size() == 1 && areas.front() == whole;
    _drawCalls = 0;
    // A picture drawn whole goes straight into the window too: drawing it off screen would only add a copy of every
    // pixel, and a software renderer pays for each. What is kept off screen is then out of date.
    if (backBuffer == BackBuffer::Kept || drawnWhole) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (drawnWhole && !fillsWindow)
            clear(Color::black());
        for (const Rect& area : areas)
            render(list, corner, area);
        _kept.isCurrent = false;
        return;
    }

    if (_kept.size != size)
        keepPictureOf(size);
    const bool kept = std::exchange(_kept.isCurrent, true);
    glBindFramebuffer(GL_FRAMEBUFFER, _kept.framebuffer.name());
    if (kept) {
        for (const Rect& area : areas)
            render(list, {0, 0}, area);
    } else {
        render(list, {0, 0}, whole);
    }

    // What a window shows after it was presented is undefined, so it gets the whole picture each time.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (!fillsWindow)
        clear(Color::black());
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::keepPictureOf(PixelSize size) {
    if (!_kept.framebuffer) {
        _kept.framebuffer = gl::Framebuffer::make();
        _kept.storage = gl::Renderbuffer::make();
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _kept.storage.name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _kept.framebuffer.name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _kept.storage.name());
    _kept.size = size;
    _kept.isCurrent = false;
}

Picture GlDevice::capture(const DrawList& list) {
    Picture picture(list.size());
    if (picture.empty())
        return picture;
    const gl::Renderbuffer storage = gl::Renderbuffer::make();
    glBindRenderbuffer(GL_RENDERBUFFER, storage.name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, picture.width(), picture.height());
    // Deleted while bound, it leaves the window's framebuffer bound.
    const gl::Framebuffer target = gl::Framebuffer::make();
    glBindFramebuffer(GL_FRAMEBUFFER, target.name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage.name());

    _drawCalls = 0;
    render(list, {0, 0}, {{0, 0}, Vec2(picture.size())});
    glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.row(0).data());
    for (int y = 0; y < picture.height() / 2; ++y)
        std::ranges::swap_ranges(picture.row(y), picture.row(picture.height() - 1 - y));
    return picture;
}

void GlDevice::render(const DrawList& list, PixelSize corner, const Rect& area) {
    const PixelSize size = list.size();
    glViewport(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawPlan plan(list, area);
    _trianglesReadFromSamples = 0;
    _viewsCopied = 0;
    ++_lists;
    GlState<Program> state(size);
    // A clear of less than the whole target is drawn by the driver as a quad of its own, with all its state set up
    // and put back for each part: the parts of the background go as plain quads in one draw instead.
    const std::vector<Rect> background = plan.background();
    std::pair<size_t, size_t> backgroundQuads{0, 0};
    if (background.size() == 1 && background.front() == Rect{{0, 0}, Vec2(size)}) {
        scissor(corner, background.front());
        clear(list.background());
    } else if (!background.empty()) {
        const Color color = list.background();
        backgroundQuads = plan.plainQuads(
            background, Pixel(glm::round(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f)));
    }

    // Each draw goes in the parts where it shows, each part a call of its own with the triangles that touch it.
    struct Piece {
        Rect part;
        bool isRounded;
        size_t firstIndex;
        size_t indexCount;
    };
    std::vector<std::vector<Piece>> pieces(plan.draws().size());
    for (size_t d = 0; d < plan.draws().size(); ++d) {
        const DrawPlan::Draw& draw = plan.draws()[d];
        const auto drawIn = [&](std::span<const Rect> parts, bool isRounded) {
            for (const Rect& part : parts)
                if (const auto [first, count] = plan.within(draw, part); count > 0)
                    pieces[d].push_back({part, isRounded, first, count});
        };
        if (!draw.batch->shape.isRounded()) {
            drawIn(draw.shown, false);
            continue;
        }
        // Rounding costs each pixel it is asked for, and changes only those near the corners and the edges.
        const auto [square, rounded] = splitAtCorners(draw.shown, draw.batch->shape);
        const float extraTriangles =
            float(draw.indexCount / 3) * (float(square.size() + rounded.size()) - float(draw.shown.size()));
        if (pixelsIn(square) < pixelsATriangle * extraTriangles) {
            drawIn(draw.shown, true);
            continue;
        }
        drawIn(square, false);
        drawIn(rounded, true);
    }

    const auto vertices = plan.vertices();
    const auto indices = plan.indices();
    glBindVertexArray(_vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);

    if (backgroundQuads.second > 0) {
        state.blend(false);
        state.use(_programs[false][true]);
        scissor(corner, area);
        glDrawElements(GL_TRIANGLES, backgroundQuads.second, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(backgroundQuads.first * sizeof(uint32_t)));
        ++_drawCalls;
    }
    // Of the pixels that a draw covers, those drawn in this list's area.
    const auto shareDrawn = [](std::span<const Piece> parts, const Rect& bounds) {
        std::vector<Rect> drawn;
        for (const Piece& piece : parts)
            if (const Rect part = piece.part.intersection(bounds); !part.empty())
                drawn.push_back(part);
        return bounds.empty() ? 1.0f : std::min(pixelsIn(drawn) / pixelsIn(std::span(&bounds, 1)), 1.0f);
    };
    for (size_t d = 0; d < plan.draws().size(); ++d) {
        const DrawPlan::Draw& draw = plan.draws()[d];
        if (pieces[d].empty())
            continue;
        const DrawList::Batch& batch = *draw.batch;
        const std::span<const uint32_t> drawIndices = indices.subspan(draw.firstIndex, draw.indexCount);
        const std::optional<TexelsOnPixels> onPixels =
            batch.texture.isRendered() && !batch.shape.isRounded()
                ? texelsOnPixels(vertices, drawIndices, _world.drawnSize(batch.texture))
                : std::nullopt;
        // An opaque 3D view shown pixel for pixel as it is, that changed in little of what this area draws of it since
        // it was last shown, is copied: averaging only the samples that changed and copying the rest costs a software
        // renderer less than averaging all of them as they are read. Where the area is about what changed, as when
        // only the part of the screen that a moving view changed is drawn again, that would average the same samples
        // and copy them besides, in a pass of its own. Its pixels are the same either way.
        if (onPixels && draw.opaque && isUntinted(vertices, drawIndices) &&
            std::ranges::none_of(pieces[d], &Piece::isRounded) &&
            (!_samplesProgram.object || changedLittle(batch.texture, shareDrawn(pieces[d], draw.bounds)))) {
            const Rect whole{glm::round(draw.bounds.min), glm::round(draw.bounds.max)};
            const PixelSize from(onPixels->texelAt(whole.min)), to(onPixels->texelAt(whole.max));
            bool copied = true;
            for (const Piece& piece : pieces[d]) {
                scissor(corner, piece.part);
                copied = copied && _world.copyRendered(batch.texture, from, to, corner + PixelSize(whole.min),
                                                       corner + PixelSize(whole.max));
            }
            if (copied) {
                ++_viewsCopied;
                continue;
            }
        }
        state.blend(!draw.opaque);
        // A 3D view shown pixel for pixel averages its samples as it is read, and is never averaged into a texture.
        const bool readsSamples =
            _samplesProgram.object && onPixels && !batch.shape.isRounded() && _world.bindSamples(batch.texture);
        if (readsSamples) {
            _trianglesReadFromSamples += draw.indexCount / 3;
            state.forgetTexture();
        } else if (!draw.isPlain) {
            // The plain programs sample nothing.
            state.bind(batch.texture, [&] { bind(batch.texture); });
        }
        for (const Piece& piece : pieces[d]) {
            const Program& program = readsSamples ? _samplesProgram : _programs[piece.isRounded][draw.isPlain];
            state.use(program);
            if (readsSamples)
                state.pictureSize(program, _world.drawnSize(batch.texture));
            if (piece.isRounded)
                state.shape(program, batch.shape);
            scissor(corner, piece.part);
            glDrawElements(GL_TRIANGLES, piece.indexCount, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(piece.firstIndex * sizeof(uint32_t)));
            ++_drawCalls;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::bind(const Texture& texture) {
    if (texture.isRendered()) {
        // Not drawn into yet: it shows nothing rather than whatever was bound before.
        if (!_world.bindRendered(texture))
            glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    UploadedTexture& uploaded = _textures[texture.id()];
    if (!uploaded.texture)
        uploaded.texture = gl::Texture::make();
    glBindTexture(GL_TEXTURE_2D, uploaded.texture.name());

    const Picture& picture = texture.picture();
    const bool resized = uploaded.size != picture.size();
    if (picture.empty() || (!resized && uploaded.revision == texture.revision()))
        return;

    std::vector<Texture::Part> parts = texture.takeChangedParts();
    if (resized) {
        parts = {{{0, 0}, picture.size()}};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Photos are often shown far smaller than they are. What keeps changing is not worth the mipmaps. A picture that
    // never changed comes whole.
    const bool still = texture.revision() == 0;
    for (const Texture::Part& part : parts) {
        std::vector<Pixel> pixels = upload(picture, part.min, part.max);
        if (still)
            uploadSmallerLevels(std::move(pixels), part.max - part.min);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, still ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    uploaded.size = picture.size();
    uploaded.revision = texture.revision();
}

bool GlDevice::changedLittle(const Texture& texture, float drawnShare) {
    ShownView& shown = _shownViews[texture.id()];
    if (shown.list != _lists) {
        const Rect changed = texture.changedBetween(shown.revision, texture.revision());
        shown = {texture.revision(), _lists, changed.empty() ? 0 : changed.width() * changed.height()};
    }
    constexpr float mostChanged = 0.5f;
    return shown.changed <= mostChanged * drawnShare;
}

void GlDevice::releaseDead() {
    std::erase_if(_textures, [](const auto& entry) { return !Texture::fromId(entry.first); });
    std::erase_if(_shownViews, [](const auto& entry) { return !Texture::fromId(entry.first); });
    _world.releaseDead();
}

} // namespace engine
