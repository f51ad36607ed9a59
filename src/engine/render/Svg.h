// An SVG drawing: its size and slice border, and its pixels at any size.
#pragma once

#include "engine/render/Sprite.h"

namespace engine {

class Svg {
public:
    /// None, with the reason in the log, when the text is no SVG with a size.
    static std::optional<Svg> parse(std::string_view text);

    Vec2 size() const { return _size; }
    const SpriteBorder& border() const { return _border; }
    Picture rasterize(PixelSize size) const;

private:
    Vec2 _size{0};
    SpriteBorder _border;
    std::string _afterSize; ///< The text after "<svg", without the root's width and height.
};

} // namespace engine
