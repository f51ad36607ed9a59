// A texture whose pixels live in memory, written one at a time and read one at a time or as a block, counted from
// the bottom-left corner; `apply` hands them to the drawn texture.
#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace app::ToolkitUtils {

/// What the pixels were made as; every format keeps four 8-bit channels here.
enum class TextureFormat { ARGB32, RGBA32, RGB24 };

class CpuTexture {
public:
    CpuTexture(int width, int height, TextureFormat format = TextureFormat::ARGB32, bool mipChain = false);
    /// Of the picture's pixels; the picture is top row first.
    explicit CpuTexture(engine::Picture picture, TextureFormat format = TextureFormat::ARGB32, bool mipChain = false);

    int width() const { return _pixels.width(); }
    int height() const { return _pixels.height(); }
    TextureFormat format() const { return _format; }
    bool mipChain() const { return _mipChain; }

    /// (0, 0) is the bottom-left pixel; outside, reading gives the nearest pixel and writing does nothing.
    base::Color GetPixel(int x, int y) const { return _pixels.color(x, height() - 1 - y); }
    void SetPixel(int x, int y, base::Color color) { _pixels.setColor(x, height() - 1 - y, color); }
    /// The block's rows from the bottom, each from the left.
    std::vector<base::Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    std::vector<base::Color> GetPixels() const { return GetPixels(0, 0, width(), height()); }
    /// Decodes PNG or JPEG bytes, taking their size; false, with nothing changed, when they are no picture.
    bool LoadImage(std::string_view bytes);

    /// The drawn texture shows the pixels as they are now.
    void apply();
    /// What is drawn: the pixels of the last `apply`.
    const engine::Texture& texture() const { return _texture; }
    /// Top row first, as files and the engine hold them.
    const engine::Picture& picture() const { return _pixels; }

private:
    engine::Picture _pixels;
    TextureFormat _format;
    bool _mipChain;
    engine::Texture _texture;
};

/// Textures are shared, as the engine's are: none is a null pointer.
using TextureRef = std::shared_ptr<CpuTexture>;

} // namespace app::ToolkitUtils
