/*
 * Lists and fills a folder of pictures, and reduces a square part of a picture to a smaller one.
 * SquareCrop stores the picture's size, a centre and a zoom, and derives the side from them.
 * Zooming ends in move, which clamps the centre, so the square stays inside. To cut it, each
 * output pixel is mapped to a box of source pixels, which averageOf turns into one colour.
 */
#include "platform/host/Album.h"

#include "base/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <ranges>

namespace platform::host {

using namespace engine;

namespace {

// Takes `from` as inclusive and `to` as exclusive. The clamps leave at least one pixel in the box,
// even when rounding makes it empty or pushes it over the edge, so the division is never by zero.
// The picture itself must not be empty.
Pixel averageOf(const Picture& picture, PixelSize from, PixelSize to) {
    from = glm::min(from, picture.size() - 1);
    to = glm::clamp(to, from + 1, picture.size());
    glm::uvec4 sum(0);
    for (int y = from.y; y < to.y; ++y)
        for (const Pixel pixel : picture.row(y).subspan(from.x, to.x - from.x))
            sum += glm::uvec4(pixel);
    return sum / static_cast<unsigned>((to.x - from.x) * (to.y - from.y));
}

} // namespace

std::vector<Path> picturesIn(const Path& album, size_t limit) {
    std::vector<std::pair<std::filesystem::file_time_type, Path>> found;
    for (const Path& file : listFiles(album, Depth::Recursive)) {
        const std::string extension = toLower(file.extension().string());
        // With an error code, a file whose time can't be read gets the minimum time and sorts
        // last, instead of throwing.
        std::error_code ignored;
        if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
            found.emplace_back(std::filesystem::last_write_time(file, ignored), file);
    }
    // Pairs compare by time first; equal times fall back on the path, so the order is stable
    // between calls.
    std::ranges::sort(found, std::greater());

    std::vector<Path> pictures;
    for (auto& [time, file] : found | std::views::take(limit))
        pictures.push_back(std::move(file));
    return pictures;
}

std::optional<Path> addToAlbum(const Path& album, const Path& source, std::string_view name) {
    const Path wanted = plainFileName(name);
    // The wanted name's own extension wins. "cat" for a source "x.png" becomes "cat.png", then
    // "cat (2).png", "cat (3).png" while those are taken.
    const std::string extension = (wanted.has_extension() ? wanted : source).extension();
    Path target = album / (wanted.stem().string() + extension);
    for (int number = 2; fileExists(target); ++number)
        target = album / fmt::format("{} ({}){}", wanted.stem().string(), number, extension);
    return copyFile(source, target) ? std::optional(target) : std::nullopt;
}

void SquareCrop::setZoom(float zoom) {
    // Below 1 the side would exceed the picture's shorter edge, and the clamp in move would have
    // its bounds crossed.
    _zoom = std::max(zoom, 1.0f);
    // A longer side narrows the centre's range. In a 400 by 300 picture, a centre at x 325 is
    // allowed at zoom 2 but returns to 250 at zoom 1.
    move(Vec2(0));
}

void SquareCrop::move(Vec2 by) {
    _centre = glm::clamp(_centre + by * side(), Vec2(side() / 2), _size - side() / 2);
}

Picture SquareCrop::cut(const Picture& picture, int longestSide) const {
    // The result is never enlarged beyond the side, and `longestSide` must be at least 1. A side
    // of 1000 cut to 240 gives a step of about 4.17, so with the corner at 0 output column 1
    // averages source columns 4 to 7.
    const int length = std::clamp(static_cast<int>(side()), 1, longestSide);
    const auto source = [corner = area().min, step = side() / length](int x, int y) {
        return PixelSize(corner + Vec2(x, y) * step);
    };
    Picture square(PixelSize{length});
    for (int y = 0; y < length; ++y)
        for (int x = 0; x < length; ++x)
            square.row(y)[x] = averageOf(picture, source(x, y), source(x + 1, y + 1));
    return square;
}

} // namespace platform::host
