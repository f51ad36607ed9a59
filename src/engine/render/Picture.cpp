#include "engine/render/Picture.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/render/Svg.h"

#include <SDL_image.h>
#include <algorithm>

#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel toPixel(Color color) {
    return Pixel(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// A write-only stream that appends to `bytes`.
SDL_RWops streamInto(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

/// Readies the picture code of SDL once, before the first surface, from whichever thread gets here first: the
/// decoders' own lazy set-up is not safe across threads. SDL also keeps one record of each RGB pixel layout, shared
/// by every surface of that layout and freed with the last of them under a lock that the thread sanitizer cannot see;
/// the layouts that pictures come in are held here for the whole run, so that a record made on one thread is never
/// freed on another.
void readySdlPictures() {
    [[maybe_unused]] static const bool ready = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        for (const Uint32 layout : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24})
            SDL_AllocFormat(layout);
        return true;
    }();
}

/// SDL's decoders count the bytes of a picture's rows in an int, so a picture of more than 2 GB is written out of
/// bounds. This is a quarter of that, and far more than any picture that the app shows.
constexpr double mostPixels = 1 << 28;

/// The width and height that a PNG, JPEG, GIF or SVG file gives before its pixels; none for other files.
std::optional<glm::dvec2> statedSize(std::string_view bytes) {
    const auto number = [&](size_t at, size_t length) {
        double value = 0;
        for (const char byte : bytes.substr(std::min(at, bytes.size()), length))
            value = value * 256 + static_cast<uint8_t>(byte);
        return value;
    };
    const auto littleEndian = [&](size_t at, size_t length) {
        double value = 0;
        for (size_t byte = length; byte-- > 0;)
            value = value * 256 + number(at + byte, 1);
        return value;
    };
    if (bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.size() >= 24)
        return glm::dvec2(number(16, 4), number(20, 4));
    if (bytes.starts_with("GIF8") && bytes.size() >= 13) {
        // The first image is decoded at the size of its own descriptor, which follows the colour table and any
        // extensions, each a chain of blocks that an empty one ends.
        const auto flags = static_cast<uint8_t>(bytes[10]);
        size_t at = 13 + (flags & 0x80 ? 3 << ((flags & 7) + 1) : 0);
        while (at < bytes.size() && bytes[at] == '!') {
            for (at += 2; at < bytes.size() && bytes[at] != 0;)
                at += 1 + static_cast<uint8_t>(bytes[at]);
            ++at;
        }
        if (at + 9 > bytes.size() || bytes[at] != ',')
            return glm::dvec2(littleEndian(6, 2), littleEndian(8, 2));
        return glm::max(glm::dvec2(littleEndian(at + 5, 2), littleEndian(at + 7, 2)),
                        glm::dvec2(littleEndian(6, 2), littleEndian(8, 2)));
    }
    if (const size_t start = bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
        start != std::string_view::npos && bytes[start] == '<') {
        const std::optional<Svg> svg = Svg::parse(bytes);
        return svg ? std::optional(glm::dvec2(svg->size())) : std::nullopt;
    }
    if (!bytes.starts_with("\xFF\xD8"))
        return std::nullopt;
    // A JPEG's segments, each with its length, lead to the frame header, which gives the height and then the width.
    for (size_t at = 2; at + 9 <= bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xFF;) {
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame)
            return glm::dvec2(number(at + 7, 2), number(at + 5, 2));
        at += marker == 0xFF ? 1 : 2 + static_cast<size_t>(number(at + 2, 2));
    }
    return std::nullopt;
}

} // namespace

Picture::Picture(PixelSize size, Color fill)
    : _size(glm::max(size, 0)), _pixels(size_t(_size.x) * _size.y, toPixel(fill)) {}

std::optional<Picture> Picture::decode(std::string_view bytes) {
    readySdlPictures();
    if (bytes.empty())
        return std::nullopt;
    if (const auto size = statedSize(bytes); size && size->x * size->y > mostPixels) {
        logWarning("A picture of {} × {} pixels is too large to show", size->x, size->y);
        return std::nullopt;
    }
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                          SDL_FreeSurface);
    if (!decoded)
        return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w == 0 || rgba->h == 0)
        return std::nullopt;

    Picture picture({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        const auto* source = static_cast<const Pixel*>(rgba->pixels) + y * (rgba->pitch / sizeof(Pixel));
        std::copy_n(source, rgba->w, picture.row(y).begin());
    }
    return picture;
}

std::optional<Picture> Picture::load(const std::filesystem::path& file) {
    const auto bytes = readFile(file);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::string Picture::encode(Format format) const {
    if (empty())
        return {};
    readySdlPictures();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), width(), height(), 32,
                                                             width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream = streamInto(bytes);
    if (!surface)
        return {};
    // A photograph's quality: the posters of videos are pictures of a scene, not line art.
    constexpr int jpegQuality = 88;
    const int failed = format == Format::Png ? IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE)
                                             : IMG_SaveJPG_RW(surface.get(), &stream, SDL_FALSE, jpegQuality);
    return failed ? std::string() : bytes;
}

bool Picture::save(const std::filesystem::path& file, Format format) const {
    const std::string bytes = encode(format);
    return !bytes.empty() && writeFile(file, bytes);
}

Color Picture::color(int x, int y) const {
    if (empty())
        return Color::clear();
    const Vec4 channels = Vec4(row(std::clamp(y, 0, height() - 1))[std::clamp(x, 0, width() - 1)]) / 255.0f;
    return {channels.r, channels.g, channels.b, channels.a};
}

void Picture::setColor(int x, int y, Color color) {
    if (x >= 0 && x < width() && y >= 0 && y < height())
        row(y)[x] = toPixel(color);
}

void Picture::paste(const Picture& source, PixelSize corner) {
    const PixelSize from = glm::max(corner, 0);
    const PixelSize to = glm::min(corner + source.size(), size());
    for (int y = from.y; y < to.y && from.x < to.x; ++y)
        std::copy_n(source.row(y - corner.y).begin() + (from.x - corner.x), to.x - from.x, row(y).begin() + from.x);
}

Picture Picture::cropped(PixelSize corner, PixelSize size) const {
    Picture part(size);
    part.paste(*this, -corner);
    return part;
}

} // namespace engine
