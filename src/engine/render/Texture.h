// A picture that can be drawn: a shared handle, which tests false when it holds none.
#pragma once

#include "engine/render/Picture.h"

#include <memory>
#include <vector>

namespace engine {

enum class PixelOrder { Rgba, Bgra };

/// Needs no graphics context: the pixels go to the device when they are first drawn, and leave it with the last
/// handle. For the UI thread only.
class Texture {
public:
    Texture() = default;
    explicit Texture(Picture picture);

    /// Reads the bytes of a PNG, JPEG or SVG file; none when they are no such picture.
    static Texture decode(std::string_view bytes);
    static Texture load(const std::filesystem::path& file);
    /// The living texture with that `id()`, for code that can pass on only a number.
    static Texture fromId(int id);
    /// A picture that the device draws into, of that size; it holds no pixels here (see `RenderTexture`).
    static Texture rendered(PixelSize size);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Texture&) const = default;

    /// Above 0 and never used again; 0 for none.
    int id() const;
    const Picture& picture() const;
    Vec2 size() const { return pixelSize(); }
    PixelSize pixelSize() const;
    int width() const { return pixelSize().x; }
    int height() const { return pixelSize().y; }
    bool isRendered() const;

    /// These change what every holder shows.
    void setPicture(Picture picture) const;
    /// Takes a video frame: four bytes a pixel, top row first, rows without padding.
    void setPixels(PixelSize size, std::span<const uint8_t> bytes, PixelOrder order) const;
    void paste(const Picture& patch, PixelSize corner) const;

    /// For a rendered texture: the device drew into it, all of it may look different.
    void markRendered() const;
    /// The same for only the pixels from `min` to before `max`, rows counted from the top.
    void markRendered(PixelSize min, PixelSize max) const;
    /// For a rendered texture: whether every pixel that the device drew into it is opaque, as when the first camera
    /// that draws into it clears all of it to an opaque colour.
    void setRenderedOpaque(bool opaque) const;

    /// Counts the changes; 0 while the picture is the first one.
    uint64_t revision() const;
    /// Whether the first picture hides whatever lies under it: every pixel opaque. False once it has changed, since
    /// what keeps changing is not worth looking through each time; for a rendered texture, what the device said.
    bool isOpaque() const;
    /// Whether what is drawn from `uv` may look otherwise at revision `later` than at the `earlier` one. True
    /// when the changes between them lie too far back to tell.
    bool changedWithin(const Rect& uv, uint64_t earlier, uint64_t later) const;
    /// What of the texture, in texture coordinates, may look otherwise at revision `later` than at `earlier`,
    /// including the half texel beyond that sampling between texels reaches; all of it when that is not known.
    Rect changedBetween(uint64_t earlier, uint64_t later) const;

private:
    friend class GlDevice;
    struct Data;

    /// Columns and rows, the ends excluded; rows count from the top.
    struct Part {
        PixelSize min{0};
        PixelSize max{0};
    };

    /// What changed since the last call, in parts that share no row. A glyph atlas gains small pictures in rows far
    /// apart, and the rows between them need not travel again.
    std::vector<Part> takeChangedParts() const;
    void markChanged(Part part) const;
    void remember(Part part) const;
    /// Whether every change from revision `earlier` to `later` is still remembered.
    bool knowsChangesBetween(uint64_t earlier, uint64_t later) const;
    Data& data() const;

    std::shared_ptr<Data> _data;
};

/// A part of a texture. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
struct TextureRegion {
    Texture texture;
    Rect uv{{0, 0}, {1, 1}};

    /// The texture coordinates of a point given as a fraction of the region.
    Vec2 at(Vec2 fraction) const { return uv.min + uv.size() * fraction; }
    bool operator==(const TextureRegion&) const = default;
};

} // namespace engine
