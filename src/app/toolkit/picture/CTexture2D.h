// Picture helpers: screen and texture crops, resampling and blurring of pixel arrays and textures, copies, PNG files
// and decoding, grey copies, textures and sprites into each other, a colour cycle, and fitting a UI image to its
// sprite.
#pragma once

#include "app/toolkit/picture/CpuTexture.h"
#include "engine/graphics/Image.h"
#include "engine/render/RenderTexture.h"

#include <functional>
#include <span>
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

/// Textures made here are ARGB32; those that say so have a mipmap chain. Each result is applied unless said otherwise.
struct CTexture2D {
    /// The rectangle of the screen, in screen units from its bottom-left corner.
    static TextureRef S_屏幕区域截图(const base::Rect& z矩形);
    static TextureRef S_截图(const CpuTexture& tex, const glm::ivec4& rect);
    /// Of the block's size and the texture's format, with a mipmap chain; pixel (i, j) is pixel (x + i, y + j).
    static TextureRef S_截图(const CpuTexture& tex, int x, int y, int blockWidth, int blockHeight);
    static PixelArray Arr_截图(const CpuTexture& tex, int x, int y, int blockWidth, int blockHeight);
    /// Nearest source pixels, the quotients rounded with halves to even.
    static PixelArray Arr_缩放尺寸(const PixelArray& texture2d, int width, int height);
    /// Each pixel the mean of its nine neighbours, in scan order, so that later pixels see blurred ones.
    static PixelArray& Arr_模糊(PixelArray& tex);
    /// With the indices held inside the array.
    static base::Color GetTexColor(const PixelArray& tex, int w, int h);

    /// With a mipmap chain.
    static TextureRef Arr_ToTex(const PixelArray& tex);
    /// Nearest source pixels, the quotients truncated.
    static TextureRef S_压缩尺寸(const CpuTexture& texture2d, glm::ivec2 size);
    /// What was last drawn into the render texture.
    static TextureRef S_转换格式(const engine::RenderTexture& renderTexture);
    static TextureRef S_复制图片(const TextureRef& Tex0);

    /// Makes the folder when it is missing and replaces the file; false, logged, when it cannot be written.
    static bool S_SaveTexture(const CpuTexture& texture, const std::string& fullPath);
    /// Takes the size of the picture in the PNG or JPEG bytes; none when they are no picture.
    static TextureRef S_GetTexture2d(std::string_view bytes, int width, int height);
    /// Blocks while the file loads; none, with an error line, when it cannot be read.
    static TextureRef LoadTexture2DWWW(const std::string& path);
    /// Reads the file off the UI thread, in a task on `host`, and hands `dd` the texture, or none when it failed.
    /// Nothing is called once the host is gone.
    static void S_加载图片(engine::Component& host, const std::string& path, std::function<void(TextureRef)> dd);
    /// All at once, each with the index of its path, in the order in which they are read.
    static void S_加载多张图片(engine::Component& host, std::span<const std::string> paths,
                               std::function<void(TextureRef, int)> dd);

    /// Each pixel the mean of its three channels, with a mipmap chain.
    static TextureRef S_图片灰度化(const CpuTexture& o_贴图2dy);
    static engine::Sprite S_图片灰度化(const engine::Sprite& o_贴图2dy);
    /// Over the whole texture, which is applied first if it never was.
    static engine::Sprite S_Texture2DToSprite(CpuTexture& tt);
    /// The sprite's pixels, not applied; none for vector art, which has no pixels.
    static TextureRef S_SpriteToTexture2D(const engine::Sprite& sprite);

    static base::Color S_变色(float ff);

    /// Sizes the image from its own sprite, or from the one given, by the fixed type.
    static void S_SetImageSize(engine::Image& image, E_ImageFixedType limitType, float adjustRatio);
    static void S_SetImageSize(engine::Image& image, const engine::Sprite& sprite, E_ImageFixedType isLimitImageSize,
                               float adjustRatio);
};

} // namespace app::ToolkitUtils
