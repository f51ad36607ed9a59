// Picture helpers: resampling and blurring of pixel arrays, a colour cycle, and fitting a UI image to its sprite.
#pragma once

#include "engine/graphics/Image.h"

#include <vector>

namespace app::ToolkitUtils {

/// The values are those of the scenes that use it.
enum class E_ImageFixedType {
    e01_fixedImageSize = 1,
    e04_fixedImageWidth = 4,
    e05_fixedImageHith = 5,
    e22_fixedSpriteWidth = 22,
    e23_fixedSpriteHith = 23,
};

/// Columns of colours, [x][y], x from the left and y from the bottom; its height is that of the first column.
using PixelArray = std::vector<std::vector<base::Color>>;

struct CTexture2D {
    /// Nearest source pixels, the quotients rounded with halves to even.
    static PixelArray Arr_缩放尺寸(const PixelArray& texture2d, int width, int height);
    /// Each pixel the mean of its nine neighbours, in scan order, so that later pixels see blurred ones.
    static PixelArray& Arr_模糊(PixelArray& tex);
    /// With the indices held inside the array.
    static base::Color GetTexColor(const PixelArray& tex, int w, int h);

    static base::Color S_变色(float ff);

    /// Sizes the image from its own sprite, or from the one given, by the fixed type.
    static void S_SetImageSize(engine::Image& image, E_ImageFixedType limitType, float adjustRatio);
    static void S_SetImageSize(engine::Image& image, const engine::Sprite& sprite, E_ImageFixedType isLimitImageSize,
                               float adjustRatio);
};

} // namespace app::ToolkitUtils
