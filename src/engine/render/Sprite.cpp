/*
 * Turns icons, picture files, bytes, glyphs and text into shared handles to constant records. A
 * record holds either a region of a texture or vector art that draws itself on demand, and the
 * with... methods copy the record instead of altering it. load() keeps what it finds by path,
 * asking the packaged art first and the added sources after, until releaseUnusedSprites() drops
 * the entries that only the cache still holds.
 */
#include "engine/render/Sprite.h"

#include "base/Files.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Svg.h"
#include "engine/render/VectorArt.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {

// Constant once a handle holds it, so handles can share it freely. When `vector` is set, region()
// uses it and ignores `bitmap`.
struct Sprite::Data {
    std::string name;
    Vec2 size{0};
    SpriteBorder border;
    TextureRegion bitmap;
    std::shared_ptr<VectorArt> vector;
};

namespace {

constexpr std::string_view iconPrefix = "icon:";
constexpr float iconSide = 48;

// The transparent comparison lets load() look up a string_view without building a string.
std::map<std::string, Sprite, std::less<>>& loadedSprites() {
    static std::map<std::string, Sprite, std::less<>> sprites;
    return sprites;
}

Sprite readSprite(std::string_view path) {
    // An icon keeps the font's own placement, with its pen at the corner of the box, instead of
    // being centred by its ink.
    if (path.starts_with(iconPrefix))
        return Sprite::fromGlyph(Font::icons(), path.substr(iconPrefix.size()), Vec2(iconSide), iconSide, {0, 0});
    // A name may come from a server, and must stay inside the art folders.
    if (path.find("..") != std::string_view::npos)
        return {};

    // The content folder goes before the generated one, and within a folder .svg goes before .png
    // and .jpg. The first .svg that can be read decides, even when it parses to none.
    for (const auto& folder : {contentFolder(), generatedFolder()}) {
        const std::string stem = (folder / "art").string() + '/' + std::string(path);
        if (const auto svg = readFile(stem + ".svg"))
            return Sprite::fromSvg(*svg);
        for (const char* extension : {".png", ".jpg"}) {
            if (Texture texture = Texture::load(stem + extension))
                return Sprite::fromTexture(std::move(texture));
        }
    }
    return {};
}

// Keeps the larger value of each channel, so the transparent part of one glyph's picture does not
// wipe out its neighbour. `ink` needs at least as many rows as `picture`.
void addInk(Picture& picture, const Picture& ink) {
    for (int y = 0; y < picture.height(); ++y) {
        std::ranges::transform(picture.row(y), ink.row(y), picture.row(y).begin(),
                               [](Pixel a, Pixel b) { return glm::max(a, b); });
    }
}

} // namespace

Sprite::Sprite(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

static std::vector<std::function<Sprite(std::string_view)>>& spriteSources() {
    static std::vector<std::function<Sprite(std::string_view)>> sources;
    return sources;
}

// The name is set last, because a glyph or a source may have given another. The cache and the
// caller get the same record, so later loads compare equal. A failure is not cached, so a source
// added later can still supply that path.
Sprite Sprite::load(std::string_view path) {
    auto& loaded = loadedSprites();
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    Sprite sprite = readSprite(path);
    for (auto source = spriteSources().begin(); !sprite && source != spriteSources().end(); ++source)
        sprite = (*source)(path);
    sprite = sprite.withName(std::string(path));
    if (sprite)
        loaded.emplace(path, sprite);
    return sprite;
}

void Sprite::addSource(std::function<Sprite(std::string_view path)> source) {
    spriteSources().push_back(std::move(source));
}

void parseValue(std::string_view path, Sprite& sprite) {
    sprite = Sprite::load(path);
    if (!sprite && !path.empty())
        throw std::invalid_argument("there is no art \"" + std::string(path) + '"');
}

// A count of one is the cache's own handle. A sprite from withSize() or its siblings has a record
// of its own, and so does not keep the entry here.
void releaseUnusedSprites() {
    std::erase_if(loadedSprites(), [](const auto& entry) { return entry.second._data.use_count() == 1; });
}

Sprite Sprite::fromTexture(Texture texture) {
    // Measured in a statement of its own, because the order in which arguments are evaluated is
    // not fixed and the texture is moved in the next call.
    const Rect whole{{0, 0}, texture.size()};
    return fromTexture(std::move(texture), whole);
}

Sprite Sprite::fromTexture(Texture texture, const Rect& pixels) {
    // A rendered texture has no picture in memory, so it gives none here too.
    if (texture.picture().empty() || pixels.empty())
        return {};
    // Pixels become fractions of the texture: 10 to 20 of a width of 40 is 0.25 to 0.5.
    const Rect uv{pixels.min / texture.size(), pixels.max / texture.size()};
    return Sprite(Data{.size = pixels.size(), .bitmap = {std::move(texture), uv}});
}

Sprite Sprite::fromBytes(std::string_view bytes) {
    // Vector art is kept as vector art, to be rasterised at the size at which it is shown.
    const size_t start = bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    // With blanks and a byte order mark skipped, a '<' means markup, since PNG begins with the
    // byte 0x89 and JPEG with 0xFF.
    if (start != std::string_view::npos && bytes[start] == '<')
        return fromSvg(bytes);
    Texture texture = Texture::decode(bytes);
    return texture ? fromTexture(std::move(texture)) : Sprite();
}

Sprite Sprite::fromSvg(std::string_view text) {
    const auto svg = Svg::parse(text);
    if (!svg)
        return {};
    // The word counts wherever it stands in the text, even in stroke="none".
    const auto kind = contains(text, "stroke") ? VectorArt::Kind::Stroked : VectorArt::Kind::Filled;
    // The closure holds its own copy of the parsed drawing, so `text` need not outlive this call.
    auto art = std::make_shared<VectorArt>(svg->size(), kind, [svg](PixelSize size) { return svg->rasterize(size); });
    return Sprite(Data{.size = svg->size(), .border = svg->border(), .vector = std::move(art)});
}

// Glyph bounds are in ems. Ink of 0.5 x 0.7 at size 20 gets a box of 10 x 14, and stretching the
// ink to that box gives back 20 on both axes.
Sprite Sprite::fromGlyph(const Font& font, std::string_view glyph, float fontSize) {
    const auto id = font.findGlyph(glyph);
    return id ? fromGlyph(font, glyph, font.bounds(*id).size() * fontSize, GlyphFit::Stretch) : Sprite();
}

Sprite Sprite::fromGlyph(const Font& font, std::string_view glyph, Vec2 box, GlyphFit fit) {
    const auto id = font.findGlyph(glyph);
    const Rect ink = id ? font.bounds(*id) : Rect{};
    if (ink.empty())
        return {};
    // Pixels per em on each axis. A box of 48 x 48 around ink of 0.5 x 0.75 gives 96 and 64;
    // Contain takes 64 for both, so the ink covers 32 x 48. The pen is then set back from the
    // box's centre by the scaled centre of the ink.
    Vec2 em = box / ink.size();
    if (fit == GlyphFit::Contain)
        em = Vec2(std::min(em.x, em.y));
    return fromGlyph(font, *id, box, em, box / 2.0f - ink.center() * em).withName(std::string(glyph));
}

Sprite Sprite::fromGlyph(const Font& font, std::string_view glyph, Vec2 box, float fontSize, Vec2 pen) {
    const auto id = font.findGlyph(glyph);
    return id ? fromGlyph(font, *id, box, Vec2(fontSize), pen).withName(std::string(glyph)) : Sprite();
}

Sprite Sprite::fromGlyph(const Font& font, GlyphId glyph, Vec2 box, Vec2 em, Vec2 pen) {
    if (box.x <= 0 || box.y <= 0)
        return {};
    // The em and the pen grow with the pixels asked for: a box of 24 shown at 48 doubles both. The
    // font is held by reference and must outlive the sprite's art.
    const auto rasterize = [=, &font](PixelSize size) {
        const Vec2 scale = Vec2(size) / box;
        return glyphPicture(font.rasterize(glyph, em * scale, pen * scale), {0, 0}, size);
    };
    return Sprite(Data{.size = box, .vector = std::make_shared<VectorArt>(box, VectorArt::Kind::Filled, rasterize)});
}

// Lays the glyphs out in ems, moving the pen by each advance and growing `ink` around what is
// visible. `ink` starts inside out, so the first visible glyph sets it. A blank moves the pen but
// draws nothing, and text of blanks alone gives none.
Sprite Sprite::fromText(const Font& font, std::string_view text, float fontSize) {
    std::vector<std::pair<GlyphId, Vec2>> pens;
    Rect ink{Vec2(INFINITY), Vec2(-INFINITY)};
    float x = 0;
    for (const ShapedGlyph& glyph : font.shape(toUtf32(text))) {
        const Vec2 pen = glyph.offset + Vec2(x, 0);
        x += glyph.advance;
        if (const Rect bounds = font.bounds(glyph.id); !bounds.empty()) {
            pens.emplace_back(glyph.id, pen);
            ink = {glm::min(ink.min, pen + bounds.min), glm::max(ink.max, pen + bounds.max)};
        }
    }
    if (pens.empty() || fontSize <= 0)
        return {};

    // Subtracting the ink's corner puts the leftmost and lowest ink at zero. Ink of 2 x 0.5 ems in
    // 80 x 20 pixels is drawn at 40 pixels an em. Here too the font must outlive the art.
    const auto rasterize = [pens, ink, &font](PixelSize size) {
        const Vec2 em = Vec2(size) / ink.size();
        Picture picture(size);
        for (const auto& [glyph, pen] : pens)
            addInk(picture, glyphPicture(font.rasterize(glyph, em, (pen - ink.min) * em), {0, 0}, size));
        return picture;
    };
    const Vec2 box = ink.size() * fontSize;
    return Sprite(Data{.name = std::string(text),
                       .size = box,
                       .vector = std::make_shared<VectorArt>(box, VectorArt::Kind::Filled, rasterize)});
}

// None stays none: without the test, an empty handle would become one that tests true but has no
// art. The other two with... methods do the same.
Sprite Sprite::withName(std::string name) const {
    Data copy = data();
    copy.name = std::move(name);
    return *this ? Sprite(std::move(copy)) : Sprite();
}

// Changes only the size that the sprite reports; its region or vector art is shared as it was.
Sprite Sprite::withSize(Vec2 size) const {
    Data copy = data();
    copy.size = size;
    return *this ? Sprite(std::move(copy)) : Sprite();
}

Sprite Sprite::withBorder(SpriteBorder border) const {
    Data copy = data();
    copy.border = border;
    return *this ? Sprite(std::move(copy)) : Sprite();
}

const std::string& Sprite::name() const {
    return data().name;
}

Vec2 Sprite::size() const {
    return data().size;
}

const SpriteBorder& Sprite::border() const {
    return data().border;
}

Texture Sprite::texture() const {
    return data().bitmap.texture;
}

const TextureRegion& Sprite::region(Vec2 shownPixels) const {
    return data().vector ? data().vector->region(shownPixels) : data().bitmap;
}

// One empty record serves all empty handles, so the accessors can return references without a test
// of their own.
const Sprite::Data& Sprite::data() const {
    static const Data none;
    return _data ? *_data : none;
}

} // namespace engine
