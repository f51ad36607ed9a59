// Pixels in memory, and the picture files that they come from and go to.
#pragma once

#include "base/Math.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

using namespace base;

using PixelSize = glm::ivec2;
/// Red, green, blue and alpha.
using Pixel = glm::u8vec4;

/// Straight alpha, top row first. A plain value that any thread may work on.
class Picture {
public:
    Picture() = default;
    explicit Picture(PixelSize size, Color fill = Color::clear());

    /// Reads the bytes of a PNG, JPEG or SVG file; none when they are no such picture.
    static std::optional<Picture> decode(std::string_view bytes);
    static std::optional<Picture> load(const std::filesystem::path& file);

    enum class Format { Png, Jpeg };

    /// The bytes of a file of that format; empty for an empty picture. JPEG drops the alpha.
    std::string encode(Format format) const;
    std::string encodePng() const { return encode(Format::Png); }
    [[nodiscard]] bool save(const std::filesystem::path& file, Format format) const;
    [[nodiscard]] bool savePng(const std::filesystem::path& file) const { return save(file, Format::Png); }

    PixelSize size() const { return _size; }
    int width() const { return _size.x; }
    int height() const { return _size.y; }
    bool empty() const { return _pixels.empty(); }

    std::span<Pixel> row(int y) { return std::span(_pixels).subspan(size_t(y) * _size.x, _size.x); }
    std::span<const Pixel> row(int y) const { return std::span(_pixels).subspan(size_t(y) * _size.x, _size.x); }

    /// `y` counts from the top. Outside the picture, reading gives the nearest pixel and writing does nothing.
    Color color(int x, int y) const;
    void setColor(int x, int y, Color color);

    /// Copies `source` in with its top-left corner at `corner`, leaving out what sticks out.
    void paste(const Picture& source, PixelSize corner);
    Picture cropped(PixelSize corner, PixelSize size) const;

private:
    PixelSize _size{0};
    std::vector<Pixel> _pixels;
};

} // namespace engine
