// A piece of art with a native size: a shared handle, which tests false when it holds none.
#pragma once

#include "engine/render/Texture.h"

#include "engine/text/Font.h"
#include <functional>

namespace engine {

/// The widths of the edges that keep their size when a sprite is drawn sliced.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

enum class GlyphFit { Contain, Stretch };

/// Handles are equal when they hold the same sprite. Vector art is rasterised at the pixel size at which it is shown.
/// Glyphs are white, so they take the colour of what shows them.
class Sprite {
public:
    Sprite() = default;

    /// The file `content/art/<path>` or `generated/art/<path>` with .svg, .png or .jpg, or the icon "icon:arrow_back"
    /// (48 units square). The same path gives the same sprite; none when there is no such art.
    static Sprite load(std::string_view path);
    /// Asked by `load`, in the order added, for a path that no packaged art has, such as one in a loaded bundle.
    static void addSource(std::function<Sprite(std::string_view path)> source);

    static Sprite fromTexture(Texture texture);
    /// `pixels` counts from the texture's bottom-left corner.
    static Sprite fromTexture(Texture texture, const Rect& pixels);

    /// Shapes, paths and gradients; no text, masks, filters or <use>. The size is the root's width and height, or its
    /// viewBox; `data-slice="left top right bottom"` (or one number) on the root gives the border.
    static Sprite fromSvg(std::string_view svg);

    /// The bytes of an SVG, PNG or JPEG file, such as a bundle's member; none when they are no picture.
    static Sprite fromBytes(std::string_view bytes);

    /// A glyph (see `Font::findGlyph`) at a font size, in the box of its ink.
    static Sprite fromGlyph(const Font& font, std::string_view glyph, float fontSize);
    /// A glyph whose ink is centred in `box`, as large as fits.
    static Sprite fromGlyph(const Font& font, std::string_view glyph, Vec2 box, GlyphFit fit = GlyphFit::Contain);
    /// A glyph at a font size with its pen at `pen`, measured from the bottom-left corner of `box`.
    static Sprite fromGlyph(const Font& font, std::string_view glyph, Vec2 box, float fontSize, Vec2 pen);
    /// A short word at a font size, in the box of its ink.
    static Sprite fromText(const Font& font, std::string_view text, float fontSize);

    /// Each of these is a new sprite that shares this one's art.
    Sprite withName(std::string name) const;
    Sprite withSize(Vec2 size) const;
    Sprite withBorder(SpriteBorder border) const;

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The path of a loaded sprite, or the name of a glyph.
    const std::string& name() const;
    /// (0, 0) for none.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    const SpriteBorder& border() const;
    /// None for vector art.
    Texture texture() const;

    /// The pixels with which to show the whole sprite at that size on the display; valid until the next call.
    const TextureRegion& region(Vec2 shownPixels) const;

private:
    friend void releaseUnusedSprites();
    struct Data;

    explicit Sprite(Data data);
    static Sprite fromGlyph(const Font& font, GlyphId glyph, Vec2 box, Vec2 em, Vec2 pen);
    const Data& data() const;

    std::shared_ptr<const Data> _data;
};

/// Reads a template's sprite path: an empty one is none, an unknown one raises an error.
void parseValue(std::string_view path, Sprite& sprite);

/// Forgets the loaded sprites that nothing holds.
void releaseUnusedSprites();

} // namespace engine
