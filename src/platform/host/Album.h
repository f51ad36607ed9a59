// A folder of pictures as the phone's album, and the cutting of squares from them.
#pragma once

#include "base/Files.h"
#include "engine/render/Picture.h"

namespace platform::host {

using namespace base;

/// The newest `limit` PNG and JPEG files in the folder and below it, newest first.
std::vector<Path> picturesIn(const Path& album, size_t limit);

/// Copies a file in under that name, numbered if the name is taken. None when that fails.
std::optional<Path> addToAlbum(const Path& album, const Path& source, std::string_view name);

/// A square that always lies within a picture. It starts as the largest one in the middle.
class SquareCrop {
public:
    explicit SquareCrop(Vec2 pictureSize = Vec2(1)) : _size(pictureSize), _centre(pictureSize / 2.0f) {}

    /// At 2 the side is half of the largest.
    void setZoom(float zoom);
    /// By fractions of the side; y points down.
    void move(Vec2 by);

    /// In pixels from the top left.
    Rect area() const { return {_centre - side() / 2, _centre + side() / 2}; }
    /// The square's pixels, scaled down if its side is longer than `longestSide`.
    engine::Picture cut(const engine::Picture& picture, int longestSide) const;

private:
    float side() const { return std::min(_size.x, _size.y) / _zoom; }

    Vec2 _size;
    Vec2 _centre;
    float _zoom = 1;
};

} // namespace platform::host
