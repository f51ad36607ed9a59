#include "engine/graphics/Renderer.h"

#include "base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Outline.h"
#include "engine/render/Atlas.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Screen.h"

#include <limits>

namespace engine {

namespace {

Renderer* living = nullptr;
WorldPainter worldPainter = nullptr;
/// What cameras without a target drew of the 3D world, to lie under the 2D screen.
std::vector<Texture> underScreen;

Rect inPixels(const Rect& rect, Vec2 density) {
    return {glm::round(rect.min * density), glm::round(rect.max * density)};
}

void paint(Painter& painter, const PlacedGraphic& placed, Vec2 density) {
    const Clip& clip = placed.inherited.clip;
    const Clip pixelClip{inPixels(clip.rect, density),
                         {inPixels(clip.shape.rect, density), clip.shape.radii * density.x}};
    const auto place = [&] { painter.place(placed.toScreen.scaled(density), pixelClip, placed.inherited.opacity); };
    painter.paintFor(placed.graphic);

    if (placed.outline) {
        constexpr float diagonal = 0.7f;
        constexpr Vec2 around[] = {{1, 0},  {diagonal, diagonal},   {0, 1},  {-diagonal, diagonal},
                                   {-1, 0}, {-diagonal, -diagonal}, {0, -1}, {diagonal, -diagonal}};
        for (const Vec2 direction : around) {
            place();
            painter.silhouette(placed.outline->effectColor(), direction * placed.outline->effectDistance());
            placed.graphic->draw(painter);
        }
    }
    place();
    placed.graphic->draw(painter);
}

// How many display pixels the list gives the whole of each rendered texture that it shows: a triangle's span on the
// screen over its span in the texture, the largest of them, so that two pictures of one texture count as the larger.
// A short span says little of the scale: a smooth edge moves the corners of its triangles by part of a pixel that
// their texture coordinates do not follow, and over the slivers at a rounded corner that made a view shown 380 pixels
// high count as shown 618 high, and be drawn at more than twice the pixels shown. So on each axis the spans of fewer
// than `longSpan` pixels count only where the texture shows no longer one.
std::unordered_map<int, Vec2> shownRenderedTextures(const DrawList& list) {
    constexpr float longSpan = 32;
    struct Found {
        Vec2 overLong{0};
        Vec2 overAny{0};
    };
    std::unordered_map<int, Found> found;
    const Triangles& triangles = list.triangles();
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.texture.isRendered())
            continue;
        for (size_t first = batch.firstIndex; first + 3 <= batch.firstIndex + batch.indexCount; first += 3) {
            Rect onScreen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            Rect inTexture = onScreen;
            for (size_t corner = first; corner < first + 3; ++corner) {
                const PixelVertex& vertex = triangles.vertices[triangles.indices[corner]];
                onScreen = {glm::min(onScreen.min, vertex.position), glm::max(onScreen.max, vertex.position)};
                inTexture = {glm::min(inTexture.min, vertex.uv), glm::max(inTexture.max, vertex.uv)};
            }
            // A sliver that clipping left says little of the scale.
            constexpr float least = 1e-3f;
            if (inTexture.width() < least || inTexture.height() < least)
                continue;
            Found& texture = found[batch.texture.id()];
            const Vec2 scale = onScreen.size() / inTexture.size();
            texture.overAny = glm::max(texture.overAny, scale);
            const glm::bvec2 isLong = glm::greaterThanEqual(onScreen.size(), Vec2(longSpan));
            texture.overLong = glm::mix(texture.overLong, glm::max(texture.overLong, scale), Vec2(isLong));
        }
    }
    std::unordered_map<int, Vec2> shown;
    for (const auto& [id, texture] : found)
        shown[id] = glm::mix(texture.overAny, texture.overLong, Vec2(glm::greaterThan(texture.overLong, Vec2(0))));
    return shown;
}

} // namespace

void paintScreen(DrawList& list, PixelSize size, const Node* lastLayer, KeptGeometry* kept) {
    Atlas::shared().trim();
    if (kept)
        kept->beginFrame(size);
    const Camera* camera = Camera::main();
    list.begin(size, camera ? camera->backgroundColor.withAlpha(1) : Color::white());
    Painter painter(list, kept);
    painter.paintFor(&underScreen);
    for (const Texture& world : underScreen) {
        const Rect whole{{0, 0}, Vec2(size)};
        painter.place({}, {whole, {}}, 1);
        painter.picture({whole}, {world}, {{0, 0}, {1, 1}}, Color::white());
    }
    const Vec2 density = Vec2(size) / Screen::size();
    for (const PlacedGraphic& placed : graphicsInDrawOrder(lastLayer)) {
        if (!placed.hidden && placed.inherited.opacity > 0)
            paint(painter, placed, density);
    }
    list.end();
    if (kept)
        kept->endFrame();
}

void setWorldPainter(WorldPainter painter) {
    worldPainter = painter;
}

Renderer::Renderer() : _device(std::make_unique<GlDevice>()) {
    living = this;
}

Renderer::~Renderer() {
    living = nullptr;
    underScreen.clear();
}

void Renderer::drawWorld(PixelSize screen) {
    if (!worldPainter)
        return;
    _world.clear();
    worldPainter(_world, screen);
    _device->drawWorld(_world);
    underScreen.clear();
    for (const WorldView& view : _world.views)
        if (view.onScreen && std::ranges::find(underScreen, view.target.texture()) == underScreen.end())
            underScreen.push_back(view.target.texture());
}

std::optional<Rect> Renderer::draw(PixelSize windowSize, BackBuffer backBuffer) {
    const std::optional<Rect> drawn = drawFrame(windowSize, backBuffer);
    // What the screen stopped showing in this frame is let go now, not a frame or two later: a screen that stands
    // still draws no further frame, and a 3D view's buffers hold tens of megabytes.
    _device->releaseDead();
    return drawn;
}

std::optional<Rect> Renderer::drawFrame(PixelSize windowSize, BackBuffer backBuffer) {
    // A view drawn afresh counts as a change of its texture, which the 2D list then compares.
    const Rect viewport = Screen::viewport(windowSize);
    drawWorld(PixelSize(viewport.size()));
    // Comparing the triangles finds every change, with no dirty flag that anyone could forget to set.
    paintScreen(_next, viewport.size(), nullptr, &_kept);
    // The next frame's 3D views are drawn at the size that this one shows them.
    _device->showWorldAt(shownRenderedTextures(_next));
    const bool sameWindow = windowSize == _windowSize;
    _drawnParts.clear();
    if (sameWindow && _next == _shown)
        return {};
    const std::vector<Rect> areas =
        sameWindow ? _next.changedAreas(_shown) : std::vector{Rect{{0, 0}, Vec2(_next.size())}};
    // A list that differs only where no pixel shows it, such as in a glyph that its atlas gained elsewhere, stands for
    // the picture as well, and the next frame that equals it is found at once.
    std::swap(_next, _shown);
    // The list shown before holds the textures that it drew, until the next frame paints over it.
    _next.begin(_next.size(), Color::clear());
    if (areas.empty())
        return {};
    _windowSize = windowSize;
    _device->draw(_shown, windowSize, viewport.min, areas, backBuffer);
    if (!sameWindow || backBuffer == BackBuffer::Undefined) {
        _drawnParts = {Rect{{0, 0}, Vec2(windowSize)}};
        return _drawnParts.front();
    }
    Rect bounds = areas.front();
    for (const Rect& area : areas) {
        _drawnParts.push_back({area.min + viewport.min, area.max + viewport.min});
        bounds = {glm::min(bounds.min, area.min), glm::max(bounds.max, area.max)};
    }
    return Rect{bounds.min + viewport.min, bounds.max + viewport.min};
}

PixelSize drawnSizeOf(const RenderTexture& texture) {
    return living ? living->_device->world().nextDrawnSize(texture) : texture.size();
}

Picture captureScreen() {
    return captureScreen(Screen::size());
}

Picture captureScreen(PixelSize size, const Node* lastLayer) {
    if (!living) {
        logError("Cannot capture the screen: nothing is drawing it");
        return {};
    }
    living->drawWorld(size);
    DrawList list;
    paintScreen(list, size, lastLayer, &living->_kept);
    return living->_device->capture(list);
}

Picture captureTexture(const Texture& texture) {
    if (!texture)
        return {};
    if (!texture.isRendered())
        return texture.picture();
    if (!living) {
        logError("Cannot read a rendered texture: nothing is drawing");
        return {};
    }
    living->drawWorld(Screen::size());
    DrawList list;
    const PixelSize size = texture.pixelSize();
    list.begin(size, Color::clear());
    Painter painter(list);
    const Rect whole{{0, 0}, Vec2(size)};
    painter.place({}, {whole, {}}, 1);
    painter.picture({whole}, {texture}, {{0, 0}, {1, 1}}, Color::white());
    list.end();
    return living->_device->capture(list);
}

} // namespace engine
