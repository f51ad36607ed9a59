#include "app/toolkit/picture/CTexture2D.h"

#include "base/Numbers.h"

#include <cmath>

namespace app::ToolkitUtils {

using base::Color;
using base::Vec2;

PixelArray CTexture2D::Arr_缩放尺寸(const PixelArray& texture2d, int width, int height) {
    if (texture2d.empty() || texture2d.front().empty() || width <= 0 || height <= 0)
        return {};
    const int sourceWidth = static_cast<int>(texture2d.size());
    const int sourceHeight = static_cast<int>(texture2d.front().size());
    PixelArray result(static_cast<size_t>(width), std::vector<Color>(static_cast<size_t>(height)));
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) {
            const int a = base::roundToInt(static_cast<float>((sourceWidth - 1) * i) / static_cast<float>(width));
            const int b = base::roundToInt(static_cast<float>((sourceHeight - 1) * j) / static_cast<float>(height));
            result[size_t(i)][size_t(j)] = GetTexColor(texture2d, a, b);
        }
    return result;
}

PixelArray& CTexture2D::Arr_模糊(PixelArray& tex) {
    if (tex.empty() || tex.front().empty())
        return tex;
    for (int i = 0; i < static_cast<int>(tex.size()); ++i)
        for (int j = 0; j < static_cast<int>(tex.front().size()); ++j) {
            Color sum{0, 0, 0, 0};
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b) {
                    const Color c = GetTexColor(tex, i + a, j + b);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
            if (static_cast<size_t>(j) < tex[size_t(i)].size())
                tex[size_t(i)][size_t(j)] = {sum.r / 9, sum.g / 9, sum.b / 9, sum.a / 9};
        }
    return tex;
}

Color CTexture2D::GetTexColor(const PixelArray& tex, int w, int h) {
    if (tex.empty() || tex.front().empty())
        return Color::clear();
    const std::vector<Color>& column = tex[size_t(std::clamp(w, 0, static_cast<int>(tex.size()) - 1))];
    // A column shorter than the first is read at its own last row.
    const int last = std::min(static_cast<int>(tex.front().size()), static_cast<int>(column.size())) - 1;
    return last < 0 ? Color::clear() : column[size_t(std::clamp(h, 0, last))];
}

Color CTexture2D::S_变色(float ff) {
    constexpr float pi = 3.1415927f;
    return {std::sin(std::fmod(ff, pi)), std::sin(std::fmod(ff + 2.0943952f, pi)),
            std::sin(std::fmod(ff + 4.1887903f, pi)), 1};
}

void CTexture2D::S_SetImageSize(engine::Image& image, E_ImageFixedType limitType, float adjustRatio) {
    S_SetImageSize(image, image.sprite(), limitType, adjustRatio);
}

void CTexture2D::S_SetImageSize(engine::Image& image, const engine::Sprite& sprite, E_ImageFixedType isLimitImageSize,
                                float adjustRatio) {
    const Vec2 own = sprite.size();
    const float w = own.x, h = own.y;
    if (w <= 0 || h <= 0)
        return;
    const Vec2 current = image.node().size();
    std::optional<Vec2> size;
    switch (isLimitImageSize) {
    case E_ImageFixedType::e01_fixedImageSize:
        size = w > h ? Vec2(current.x, current.x * h / w) : Vec2(current.y * w / h, current.y);
        break;
    case E_ImageFixedType::e04_fixedImageWidth: {
        const float f = std::pow(std::clamp(1.5f - h / (w + h), 0.1f, 1.0f), adjustRatio);
        size = Vec2(f * current.x, f * current.x * h / w);
        break;
    }
    case E_ImageFixedType::e05_fixedImageHith: {
        const float f = std::pow(std::clamp(1.5f - w / (w + h), 0.1f, 1.0f), adjustRatio);
        size = Vec2(f * current.y * w / h, f * current.y);
        break;
    }
    default: break;
    }
    if (size)
        image.node().setSizeDelta(*size);
}

} // namespace app::ToolkitUtils
