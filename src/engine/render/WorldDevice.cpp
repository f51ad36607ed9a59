#include "engine/render/WorldDevice.h"

#include "base/Log.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <tuple>

namespace engine {

namespace {

// Half-Lambert wraps the light round the dark side, and a soft rim lifts the outline, so that a rounded shape reads
// as round without shadows. Shared by both stages: a mesh whose triangles are small on the screen is shaded at its
// vertices, where the light is found once a corner rather than once a sample.
constexpr const char* lighting = R"(
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 ambient;

vec3 lit(vec3 base, vec3 n, vec3 viewPoint) {
    float wrapped = dot(n, lightDirection) * 0.5 + 0.5;
    float diffuse = wrapped * wrapped;
    float facingEye = max(dot(n, normalize(-viewPoint)), 0.0);
    // Cubed by hand: a software renderer pays a logarithm and an exponential for pow.
    float away = 1.0 - facingEye;
    float rim = away * away * away * 0.35;
    vec3 shaded = base * (ambient + lightColor * diffuse) + rim * (lightColor * 0.6 + ambient) * 0.5;
    return min(shaded, vec3(1.0));
}
)";

constexpr const char* vertexShader = R"(
uniform mat4 modelView;
uniform mat4 projection;
uniform mat3 normalMatrix;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
#ifdef SKINNED
uniform mat4 bones[BONES];
layout(location = 4) in vec4 boneIndex;
layout(location = 5) in vec4 boneWeight;
#endif
#if defined(LIT) && !defined(AT_VERTICES)
out vec3 viewPoint;
out vec3 viewNormal;
#endif
#ifdef TEXTURED
out vec2 texturePoint;
#endif
out vec4 tint;
#ifdef AT_VERTICES
uniform vec4 surface;
#endif

void main() {
    vec4 place = vec4(position, 1.0);
    vec3 facing = normal;
#ifdef SKINNED
    // Linear blend skinning: the bones' matrices already lead to the camera's space.
    mat4 skin = bones[int(boneIndex.x)] * boneWeight.x + bones[int(boneIndex.y)] * boneWeight.y +
                bones[int(boneIndex.z)] * boneWeight.z + bones[int(boneIndex.w)] * boneWeight.w;
    vec4 seen = skin * place;
    vec3 turned = mat3(skin) * facing;
#else
    vec4 seen = modelView * place;
    vec3 turned = normalMatrix * facing;
#endif
    gl_Position = projection * seen;
#ifdef TEXTURED
    texturePoint = vec2(uv.x, 1.0 - uv.y);
#endif
#ifdef AT_VERTICES
    // Only what faces the camera is drawn, so the normal needs no turning round.
    vec4 base = surface * color;
    tint = vec4(lit(base.rgb, normalize(turned), seen.xyz), base.a);
#else
    tint = color;
#ifdef LIT
    viewPoint = seen.xyz;
    viewNormal = turned;
#endif
#endif
})";

constexpr const char* fragmentShader = R"(
uniform vec4 surface;
uniform sampler2D picture;
#if defined(LIT) && !defined(AT_VERTICES)
in vec3 viewPoint;
in vec3 viewNormal;
#endif
#ifdef TEXTURED
in vec2 texturePoint;
#endif
in vec4 tint;
out vec4 result;

void main() {
#ifdef AT_VERTICES
    vec4 base = tint;
#else
    vec4 base = surface * tint;
#endif
#ifdef TEXTURED
    vec4 sampled = texture(picture, texturePoint);
    // Pictures are premultiplied; the colour is not yet.
    base = vec4(base.rgb * sampled.rgb / max(sampled.a, 0.0001), base.a * sampled.a);
#endif
#if defined(LIT) && !defined(AT_VERTICES)
    vec3 n = normalize(viewNormal);
    if (!gl_FrontFacing)
        n = -n;
    base.rgb = lit(base.rgb, n, viewPoint);
#endif
    result = vec4(base.rgb * base.a, base.a);
})";

struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;
    glm::u8vec4 bones;
    Vec4 weights;
};

void attach(GLuint program, GLenum kind, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", defines.c_str(), lighting, source};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void attribute(GLuint location, GLint count, GLenum type, bool normalised, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalised, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
}

/// Without multisampling a picture is drawn at twice its size and filtered down, which smooths its edges as well.
PixelSize inBuffers(PixelSize size, int samples) {
    return samples > 1 ? size : size * 2;
}

Pixel toPixel(Color color) {
    return Pixel(glm::round(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f));
}

/// The weights as shares of their sum, since the shader blends the bones' matrices by them as they are: a vertex whose
/// weights summed to 0 would go to no place at all. One whose weights sum to no positive number follows the first of
/// the bones. A bone of no weight is named as that one, so that the shader reads no matrix beyond those it is given.
std::pair<glm::u8vec4, Vec4> soundWeights(const BoneWeights& given) {
    const Vec4 weights = given.weights;
    const float sum = weights.x + weights.y + weights.z + weights.w;
    if (!(sum > 0) || !std::isfinite(sum))
        return {glm::u8vec4(0), Vec4(1, 0, 0, 0)};
    glm::u8vec4 bones = given.bones;
    for (int k = 0; k < 4; ++k)
        if (weights[k] == 0)
            bones[k] = 0;
    return {bones, weights / sum};
}

std::vector<GpuVertex> interleave(const Mesh& mesh) {
    std::vector<GpuVertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        GpuVertex& vertex = vertices[i];
        vertex.position = mesh.positions[i];
        vertex.normal = mesh.normals.empty() ? Vec3(0, 1, 0) : mesh.normals[i];
        vertex.uv = mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i];
        vertex.color = mesh.colors.empty() ? Pixel(255) : toPixel(mesh.colors[i]);
        std::tie(vertex.bones, vertex.weights) =
            soundWeights(mesh.boneWeights.empty() ? BoneWeights{} : mesh.boneWeights[i]);
    }
    return vertices;
}

} // namespace

WorldDevice::WorldDevice(std::function<void(const Texture&)> bindPicture)
    : _bindPicture(std::move(bindPicture)), _readsSamples(epoxy_gl_version() >= 31) {}

WorldDevice::~WorldDevice() = default;

const WorldDevice::Program& WorldDevice::programFor(bool lit, bool textured, bool skinned, bool atVertices) {
    Program& program = _programs[size_t(lit) | size_t(textured) << 1 | size_t(skinned) << 2 | size_t(atVertices) << 3];
    if (program.object)
        return program;
    std::string defines = fmt::format("#define BONES {}\n", mostBones);
    if (lit)
        defines += "#define LIT\n";
    if (textured)
        defines += "#define TEXTURED\n";
    if (skinned)
        defines += "#define SKINNED\n";
    if (atVertices)
        defines += "#define AT_VERTICES\n";
    // Kept only once linked, so that a program the driver refused is not taken for a usable one the next time.
    gl::Program made = gl::Program::make();
    attach(made.name(), GL_VERTEX_SHADER, defines, vertexShader);
    attach(made.name(), GL_FRAGMENT_SHADER, defines, fragmentShader);
    glLinkProgram(made.name());
    GLint linked = GL_FALSE;
    glGetProgramiv(made.name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(made.name(), reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("The graphics driver refused the 3D shaders: ") + reason.data());
    }
    program.object = std::move(made);
    const auto at = [&](const char* name) { return glGetUniformLocation(program.object.name(), name); };
    program.modelView = at("modelView");
    program.projection = at("projection");
    program.normalMatrix = at("normalMatrix");
    program.bones = at("bones");
    program.surface = at("surface");
    program.lightDirection = at("lightDirection");
    program.lightColor = at("lightColor");
    program.ambient = at("ambient");
    return program;
}

bool WorldDevice::makeTarget(Target& target, PixelSize size, PixelSize buffers, int samples, int depthBits) {
    // What the target held goes with it.
    target = {};
    target.samples = samples;
    target.depthBits = depthBits;
    target.buffers = inBuffers(buffers, samples);
    target.framebuffer = gl::Framebuffer::make();
    target.depth = gl::Renderbuffer::make();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.name());
    if (samples > 1 && _readsSamples) {
        target.colorSamples = gl::Texture::make();
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, target.colorSamples.name());
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, target.buffers.x, target.buffers.y,
                                  GL_TRUE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE,
                               target.colorSamples.name(), 0);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    } else {
        target.color = gl::Renderbuffer::make();
        glBindRenderbuffer(GL_RENDERBUFFER, target.color.name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, target.buffers.x,
                                         target.buffers.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color.name());
    }
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0,
                                     depthBits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, target.buffers.x,
                                     target.buffers.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth.name());
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && glGetError() == 0;

    target.resolvedTexture = gl::Texture::make();
    target.resolved = gl::Framebuffer::make();
    resizePicture(target, size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void WorldDevice::resizePicture(Target& target, PixelSize size) {
    target.size = size;
    target.drawn = inBuffers(size, target.samples);
    target.unresolved = {};
    glBindTexture(GL_TEXTURE_2D, target.resolvedTexture.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, target.resolved.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.resolvedTexture.name(), 0);
}

PixelSize WorldDevice::drawnSizeFor(PixelSize size, std::optional<Vec2> shown) {
    if (!shown || size.x <= 0 || size.y <= 0)
        return size;
    const float scale = std::min(std::max(shown->x / float(size.x), shown->y / float(size.y)), 1.0f);
    const Vec2 scaled = Vec2(size) * scale;
    // A side shown within a pixel of the texture's shape at that scale takes the pixels shown, so that the picture
    // can land on the screen pixel for pixel; a side shown shorter keeps the shape.
    const Vec2 picture =
        glm::mix(scaled, glm::min(*shown, scaled + 1.0f), Vec2(glm::greaterThanEqual(*shown, scaled - 1.0f)));
    constexpr float near = 1e-3f;
    return glm::clamp(PixelSize(glm::ceil(picture - near)), PixelSize(1), size);
}

PixelSize WorldDevice::bufferSizeFor(PixelSize size, PixelSize drawn) {
    if (size.x <= 0 || size.y <= 0)
        return drawn;
    constexpr float steps = 16;
    const float scale = std::max(float(drawn.x) / float(size.x), float(drawn.y) / float(size.y));
    const float stepped = std::clamp(std::ceil(scale * steps) / steps, 1 / steps, 1.0f);
    return glm::max(PixelSize(glm::ceil(Vec2(size) * stepped)), drawn);
}

PixelSize WorldDevice::drawnSize(const Texture& texture) const {
    const auto found = _targets.find(texture.id());
    return found == _targets.end() ? PixelSize(0) : found->second.size;
}

int WorldDevice::depthBits(const Texture& texture) const {
    const auto found = _targets.find(texture.id());
    if (found == _targets.end() || !found->second.framebuffer)
        return 0;
    GLint bits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, found->second.framebuffer.name());
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &bits);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return bits;
}

PixelSize WorldDevice::nextDrawnSize(const RenderTexture& texture) const {
    const int id = texture.texture().id();
    if (const auto shown = _shown.find(id); shown != _shown.end())
        return drawnSizeFor(texture.size(), shown->second);
    // A texture that the screen did not show this time keeps the size it had, or starts whole.
    const auto found = _targets.find(id);
    return found != _targets.end() && found->second.framebuffer ? found->second.size : texture.size();
}

WorldDevice::Target& WorldDevice::targetFor(const RenderTexture& texture, int depthBits) {
    const int id = texture.texture().id();
    const PixelSize size = nextDrawnSize(texture);
    const PixelSize buffers = bufferSizeFor(texture.size(), size);
    Target& target = _targets[id];
    const int samples = _multisampled ? std::max(texture.samples(), 1) : 1;
    const auto shown = _shown.find(id);
    // Buffers of a step larger than the picture serve it as it grows or shrinks a little; only the texture that its
    // samples are averaged into takes its exact size.
    if (!target.framebuffer || target.buffers != inBuffers(buffers, samples) || target.samples != samples ||
        target.depthBits != depthBits) {
        if (!makeTarget(target, size, buffers, samples, depthBits) && samples > 1) {
            logWarning("The graphics driver cannot draw {} samples a pixel; 3D views are drawn twice as large instead",
                       samples);
            _multisampled = false;
            makeTarget(target, size, buffers, 1, depthBits);
        }
    } else if (target.size != size) {
        resizePicture(target, size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    target.shownScale = shown != _shown.end()
                            ? std::max(shown->second.x / float(target.drawn.x), shown->second.y / float(target.drawn.y))
                            : 1.0f;
    return target;
}

WorldDevice::Buffers& WorldDevice::buffersFor(const Mesh& mesh) {
    Buffers& buffers = _meshes[mesh.id()];
    if (!buffers.vertexArray) {
        buffers.vertexArray = gl::VertexArray::make();
        buffers.vertices = gl::Buffer::make();
        buffers.indices = gl::Buffer::make();
        glBindVertexArray(buffers.vertexArray.name());
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices.name());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices.name());
        attribute(0, 3, GL_FLOAT, false, offsetof(GpuVertex, position));
        attribute(1, 3, GL_FLOAT, false, offsetof(GpuVertex, normal));
        attribute(2, 2, GL_FLOAT, false, offsetof(GpuVertex, uv));
        attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, color));
        attribute(4, 4, GL_UNSIGNED_BYTE, false, offsetof(GpuVertex, bones));
        attribute(5, 4, GL_FLOAT, false, offsetof(GpuVertex, weights));
    }
    glBindVertexArray(buffers.vertexArray.name());
    if (buffers.uploaded == mesh.generation())
        return buffers;
    const std::vector<GpuVertex> vertices = interleave(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices.name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(GpuVertex), vertices.data(), GL_STATIC_DRAW);
    buffers.shortIndices = mesh.hasShortIndices();
    if (buffers.shortIndices) {
        const std::vector<uint16_t> narrow(mesh.indices.begin(), mesh.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, narrow.size() * sizeof(uint16_t), narrow.data(), GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(),
                     GL_STATIC_DRAW);
    }
    buffers.indexCount = mesh.indices.size();
    buffers.uploaded = mesh.generation();
    return buffers;
}

void WorldDevice::draw(const WorldList& list) {
    _drawCalls = 0;
    _unflushed = 0;
    _flushed = false;
    std::vector<std::vector<Reach>> reaches;
    reaches.reserve(list.views.size());
    // Views that share a target are drawn together, and again where any of them changed.
    for (size_t first = 0; first < list.views.size();) {
        size_t end = first + 1;
        while (end < list.views.size() && list.views[end].target == list.views[first].target)
            ++end;
        drawTarget(std::span(list.views).subspan(first, end - first), reaches);
        first = end;
    }
    _last = list;
    _lastReaches = std::move(reaches);
}

void WorldDevice::drawTarget(std::span<const WorldView> views, std::vector<std::vector<Reach>>& reaches) {
    const RenderTexture& texture = views.front().target;
    // Buffers made afresh, as for a new size, hold nothing yet.
    const auto keptOf = [](const Target& target) { return std::tuple(target.size, target.samples, target.depthBits); };
    const auto found = _targets.find(texture.texture().id());
    const auto had = found == _targets.end() ? std::nullopt : std::optional(keptOf(found->second));
    Target& target = targetFor(texture, std::ranges::max(views | std::views::transform(&WorldView::depthBits)));
    const bool kept = had == keptOf(target);
    texture.texture().setRenderedOpaque(opaque(views));
    for (const WorldView& view : views)
        reaches.push_back(reachOf(view, target));
    const std::span<const std::vector<Reach>> now(reaches.end() - std::ptrdiff_t(views.size()), reaches.end());

    const Rect whole{{0, 0}, Vec2(target.drawn)};
    Rect changed = kept ? changedSinceLast(views, now, target) : whole;
    if (changed.empty())
        return;
    // A pixel that an edge only touches, and those that the filter of a larger picture reaches, are drawn afresh too.
    changed = Rect{glm::floor(changed.min) - 2.0f, glm::ceil(changed.max) + 2.0f}.intersection(whole);
    if (target.drawn != target.size)
        changed = {glm::floor(changed.min / 2.0f) * 2.0f, glm::ceil(changed.max / 2.0f) * 2.0f};
    // Depth that no later view reads, and that the next frame clears before it draws, need be cleared only where a
    // view draws: a camera that adds a few marks over another's picture then costs only those.
    const bool depthStartsClear = views.front().clear != ClearMode::Nothing;
    for (size_t i = 0; i < views.size(); ++i) {
        const bool depthReadLater = std::ranges::any_of(
            views.subspan(i + 1), [](const WorldView& later) { return later.clear == ClearMode::Nothing; });
        drawView(views[i], now[i], target, changed, i > 0 && depthStartsClear && !depthReadLater);
    }
    target.unresolved = unite(target.unresolved, changed);
    // Rows of the buffers count from the top of the picture, as the texture's do.
    const Vec2 scale = Vec2(texture.size()) / Vec2(target.drawn);
    texture.texture().markRendered(PixelSize(glm::floor(changed.min * scale)),
                                   PixelSize(glm::ceil(changed.max * scale)));
}

Rect WorldDevice::changedSinceLast(std::span<const WorldView> views, std::span<const std::vector<Reach>> reaches,
                                   const Target& target) const {
    const Rect whole{{0, 0}, Vec2(target.drawn)};
    std::vector<size_t> before;
    for (size_t i = 0; i < _last.views.size(); ++i)
        if (_last.views[i].target == views.front().target)
            before.push_back(i);
    if (before.size() != views.size())
        return whole;
    Rect changed;
    for (size_t i = 0; i < before.size() && changed != whole; ++i)
        changed =
            unite(changed, changedReach(_last.views[before[i]], _lastReaches[before[i]], views[i], reaches[i], target));
    return changed;
}

Rect WorldDevice::viewportOf(const WorldView& view, const Target& target) {
    const Vec2 drawn(target.drawn);
    const Vec2 from = glm::round(view.viewport.min * drawn);
    const Vec2 to = glm::round(view.viewport.max * drawn);
    // The picture is kept top row first, as pictures are: the view is drawn upside down.
    return {{from.x, drawn.y - to.y}, {to.x, drawn.y - from.y}};
}

std::vector<WorldDevice::Reach> WorldDevice::reachOf(const WorldView& view, const Target& target) {
    const Rect viewport = viewportOf(view, target);
    std::vector<Reach> reaches;
    reaches.reserve(view.draws.size());
    for (const WorldDraw& draw : view.draws) {
        const auto [low, high] = draw.mesh->bounds();
        // A skinned vertex is a blend of its bones' places, so it lies within what the bones' boxes reach together.
        const std::span<const Mat4> places = draw.bones.empty() ? std::span(&draw.modelView, 1) : draw.bones;
        Rect reach{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        bool behindEye = false;
        for (const Mat4& place : places) {
            const Mat4 toClip = view.projection * place;
            for (int corner = 0; corner < 8 && !behindEye; ++corner) {
                const Vec3 point(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
                const Vec4 clip = toClip * Vec4(point, 1);
                behindEye = !(clip.w > 1e-5f);
                const Vec2 seen = viewport.min + (Vec2(clip) / clip.w * 0.5f + 0.5f) * viewport.size();
                reach = {glm::min(reach.min, seen), glm::max(reach.max, seen)};
            }
        }
        // What reaches behind the eye may cover any part of the view, with triangles of any size.
        if (behindEye) {
            reaches.push_back({viewport, std::numeric_limits<float>::infinity()});
            continue;
        }
        const float onScreen = reach.width() * reach.height() * target.shownScale * target.shownScale;
        // The driver's arithmetic may round an edge otherwise than this one.
        reaches.push_back({Rect{reach.min - 1.0f, reach.max + 1.0f}.intersection(viewport),
                           onScreen / float(std::max<size_t>(draw.mesh->triangleCount(), 1))});
    }
    return reaches;
}

bool WorldDevice::opaque(std::span<const WorldView> views) {
    const WorldView& first = views.front();
    if (first.clear != ClearMode::ColorAndDepth || first.viewport != Rect{{0, 0}, {1, 1}} || first.background.a < 1)
        return false;
    // Blending over an opaque pixel leaves it opaque, whatever the mode; a draw that is not blended writes its alpha
    // as it is, which a mesh's own colours may lower.
    return std::ranges::none_of(views, [this](const WorldView& view) {
        return std::ranges::any_of(
            view.draws, [this](const WorldDraw& draw) { return !draw.material.isBlended() && seeThrough(*draw.mesh); });
    });
}

bool WorldDevice::seeThrough(const Mesh& mesh) {
    return _seeThrough.at(mesh, [](const Mesh& changed) {
        return std::ranges::any_of(changed.colors, [](const Color& color) { return color.a < 1; });
    });
}

Rect WorldDevice::unite(const Rect& a, const Rect& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect WorldDevice::changedReach(const WorldView& before, std::span<const Reach> reachedBefore, const WorldView& now,
                               std::span<const Reach> reachedNow, const Target& target) {
    const bool sameFrame = before.viewport == now.viewport && before.clear == now.clear &&
                           before.background == now.background && before.projection == now.projection &&
                           before.light == now.light;
    if (!sameFrame)
        return {{0, 0}, Vec2(target.drawn)};
    Rect changed;
    if (before.draws.size() == now.draws.size()) {
        for (size_t i = 0; i < now.draws.size(); ++i)
            if (!(before.draws[i] == now.draws[i]))
                changed = unite(changed, unite(reachedBefore[i].pixels, reachedNow[i].pixels));
        return changed;
    }
    // A draw came or went, as when a mesh enters the camera's sight: what both draw alike at the start and at the end
    // keeps its order, and only what lies between may change a pixel.
    const size_t shared = std::min(before.draws.size(), now.draws.size());
    size_t first = 0;
    while (first < shared && before.draws[first] == now.draws[first])
        ++first;
    size_t last = 0;
    while (last < shared - first &&
           before.draws[before.draws.size() - 1 - last] == now.draws[now.draws.size() - 1 - last])
        ++last;
    for (size_t i = first; i < before.draws.size() - last; ++i)
        changed = unite(changed, reachedBefore[i].pixels);
    for (size_t i = first; i < now.draws.size() - last; ++i)
        changed = unite(changed, reachedNow[i].pixels);
    return changed;
}

void WorldDevice::drawView(const WorldView& view, std::span<const Reach> reaches, Target& target, const Rect& changed,
                           bool depthOnlyWhereDrawn) {
    const Rect viewport = viewportOf(view, target);
    const Rect part = viewport.intersection(changed);
    if (part.empty())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.name());
    glViewport(int(viewport.min.x), int(viewport.min.y), int(viewport.width()), int(viewport.height()));
    glScissor(int(part.min.x), int(part.min.y), int(part.width()), int(part.height()));
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (view.clear == ClearMode::ColorAndDepth) {
        const Color& color = view.background;
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clear == ClearMode::DepthOnly && !depthOnlyWhereDrawn) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else if (view.clear == ClearMode::DepthOnly) {
        Rect drawn;
        for (const Reach& reach : reaches)
            drawn = unite(drawn, reach.pixels.intersection(part));
        if (!drawn.empty()) {
            // Of whole pixels, as the part is: a sample of an edge pixel left out would keep an old depth.
            drawn = Rect{glm::floor(drawn.min), glm::ceil(drawn.max)}.intersection(part);
            glScissor(int(drawn.min.x), int(drawn.min.y), int(drawn.width()), int(drawn.height()));
            glClear(GL_DEPTH_BUFFER_BIT);
            glScissor(int(part.min.x), int(part.min.y), int(part.width()), int(part.height()));
        }
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // What cannot reach the part is left out: its triangles would cost their set-up and fill nothing.
    for (size_t i = 0; i < view.draws.size(); ++i)
        if (!reaches[i].pixels.intersection(part).empty())
            drawOne(view, view.draws[i], reaches[i].pixelsPerTriangle <= mostPixelsLitAtVertices);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void WorldDevice::drawOne(const WorldView& view, const WorldDraw& draw, bool smallOnScreen) {
    const Material& material = draw.material;
    const bool textured = static_cast<bool>(material.texture);
    const bool skinned = !draw.bones.empty();
    // A textured surface takes its colour from each sample, and a double-sided one needs to know which side it shows.
    const bool atVertices = smallOnScreen && material.isLit() && !textured && !material.doubleSided;
    const Program& program = programFor(material.isLit(), textured, skinned, atVertices);
    glUseProgram(program.object.name());
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, &view.projection[0][0]);
    if (skinned) {
        glUniformMatrix4fv(program.bones, GLsizei(std::min<size_t>(draw.bones.size(), mostBones)), GL_FALSE,
                           &draw.bones[0][0][0]);
    } else {
        glUniformMatrix4fv(program.modelView, 1, GL_FALSE, &draw.modelView[0][0]);
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(draw.modelView)));
        glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, &normals[0][0]);
    }
    const Color color = material.shownColor();
    glUniform4f(program.surface, color.r, color.g, color.b, color.a);
    if (material.isLit()) {
        const WorldLight& light = view.light;
        glUniform3f(program.lightDirection, light.direction.x, light.direction.y, light.direction.z);
        glUniform3f(program.lightColor, light.color.r, light.color.g, light.color.b);
        glUniform3f(program.ambient, light.ambient.r, light.ambient.g, light.ambient.b);
    }
    if (textured)
        _bindPicture(material.texture);

    if (material.isBlended()) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        switch (material.blend) {
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); break;
        }
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // The picture is drawn upside down, which turns the winding of what faces the camera round; a mirror turns it
    // back.
    glFrontFace(draw.mirrored ? GL_CW : GL_CCW);
    if (material.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);

    const Buffers& buffers = buffersFor(*draw.mesh);
    glDrawElements(GL_TRIANGLES, GLsizei(buffers.indexCount),
                   buffers.shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, nullptr);
    ++_drawCalls;
    // A software rasteriser starts on the triangles it was given only at a flush, and this thread then waits for it
    // at the end of the pass: handing them over a few thousand at a time lets it draw the first while the later ones
    // are still being shaded and set up here.
    _unflushed += buffers.indexCount / 3;
    if (_unflushed >= (_flushed ? trianglesPerFlush : trianglesBeforeFirstFlush)) {
        glFlush();
        _unflushed = 0;
        _flushed = true;
    }
    glBindVertexArray(0);
}

void WorldDevice::resolve(Target& target) {
    if (target.unresolved.empty())
        return;
    // Asked for while a picture is drawn, by the 2D pass or by a 3D draw that shows a view: what that is drawing
    // into, and how, is left as it was.
    GLint drawing = 0, reading = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer.name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.resolved.name());
    const PixelSize from(target.unresolved.min), to(target.unresolved.max);
    if (target.drawn == target.size) {
        glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
        glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x / 2, from.y / 2, to.x / 2, to.y / 2, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawing));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(reading));
    if (scissored)
        glEnable(GL_SCISSOR_TEST);
    target.unresolved = {};
}

bool WorldDevice::bindRendered(const Texture& texture) {
    const auto found = _targets.find(texture.id());
    if (found == _targets.end())
        return false;
    resolve(found->second);
    glBindTexture(GL_TEXTURE_2D, found->second.resolvedTexture.name());
    return true;
}

bool WorldDevice::bindSamples(const Texture& texture) {
    const auto found = _targets.find(texture.id());
    if (found == _targets.end() || !found->second.colorSamples ||
        found->second.samples != RenderTexture::defaultSamples)
        return false;
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, found->second.colorSamples.name());
    return true;
}

bool WorldDevice::copyRendered(const Texture& texture, PixelSize from, PixelSize to, PixelSize intoFrom,
                               PixelSize intoTo) {
    const auto found = _targets.find(texture.id());
    if (found == _targets.end())
        return false;
    resolve(found->second);
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, found->second.resolved.name());
    glBlitFramebuffer(from.x, from.y, to.x, to.y, intoFrom.x, intoFrom.y, intoTo.x, intoTo.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(reading));
    return true;
}

void WorldDevice::releaseDead() {
    std::erase_if(_targets, [](const auto& entry) { return !Texture::fromId(entry.first); });
    std::erase_if(_meshes, [](const auto& entry) { return !Mesh::isLiving(entry.first); });
    _seeThrough.forgetGone();
}

} // namespace engine
