// A folder of pictures as the phone's album, and the cutting of squares from them.
#pragma once

#include "base/Files.h"
#include "engine/render/Picture.h"

namespace platform::host {

/// The newest `limit` PNG and JPEG files in the folder and below it, newest first.
std::vector<base::Path> picturesIn(const base::Path& album, size_t limit);

/// Copies a file in under that name, numbered if the name is taken. None when that fails.
std::optional<base::Path> addToAlbum(const base::Path& album, const base::Path& source, std::string_view name);

/// A square that always lies within a picture. It starts as the largest one in the middle.
class SquareCrop {
public:
    explicit SquareCrop(base::Vec2 pictureSize = base::Vec2(1)) : _size(pictureSize), _centre(pictureSize / 2.0f) {}

    /// At 2 the side is half of the largest.
    void setZoom(float zoom);
    /// By fractions of the side; y points down.
    void move(base::Vec2 by);

    /// In pixels from the top left.
    base::Rect area() const { return {_centre - side() / 2, _centre + side() / 2}; }
    /// The square's pixels, scaled down if its side is longer than `longestSide`.
    engine::Picture cut(const engine::Picture& picture, int longestSide) const;

private:
    float side() const { return std::min(_size.x, _size.y) / _zoom; }

    base::Vec2 _size;
    base::Vec2 _centre;
    float _zoom = 1;
};

} // namespace platform::host
