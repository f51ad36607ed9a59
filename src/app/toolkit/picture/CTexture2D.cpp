/*
 * Makes new textures, pixel arrays and sprites out of existing pictures, largely by running a
 * per-pixel function over the target size and uploading the result. Pixel coordinates count from
 * the bottom-left corner, while an engine::Picture starts at its top row, so a crop taken straight
 * from a Picture has to flip y first. A source that cannot be used gives a null texture, an empty
 * sprite or false. Loads with a callback run as tasks on a host component: a worker reads the
 * file, and the waiting task then builds the texture and calls back.
 */
#include "app/toolkit/picture/CTexture2D.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/core/Background.h"
#include "engine/graphics/Renderer.h"
#include "engine/render/Screen.h"

#include <cmath>
#include <numbers>

namespace app::ToolkitUtils {

using base::Color;
using base::Vec2;

namespace {

/// A new texture of that size whose pixel (x, y) is `source`(x, y), rows from the bottom, each from the left.
TextureRef filled(int width, int height, TextureFormat format, bool mipChain,
                  const std::function<Color(int, int)>& source, bool applied = true) {
    // Negative sizes become 0 in the constructor; the loops then do nothing and the result is an
    // empty texture, not a null one.
    auto texture = std::make_shared<CpuTexture>(width, height, format, mipChain);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, source(x, y));
    // Left unapplied, the pixels exist in memory only, and S_Texture2DToSprite uploads them when a
    // sprite is wanted.
    if (applied)
        texture->apply();
    return texture;
}

// Takes over the picture's rows as they are, top first, so nothing is flipped here. An empty
// picture becomes null, which callers pass on as their own failure.
TextureRef applied(engine::Picture picture, bool mipChain) {
    if (picture.empty())
        return nullptr;
    auto texture = std::make_shared<CpuTexture>(std::move(picture), TextureFormat::ARGB32, mipChain);
    texture->apply();
    return texture;
}

/// One file being read for a callback.
struct Loading {
    std::string path;
    int index = 0;
    std::function<void(TextureRef, int)> dd;
    // Two levels: the outer one is empty while the read is under way, and the inner one is empty
    // when the read has failed. The wait in `loadInto` looks at the outer one only, so a failure
    // ends it too.
    std::optional<std::optional<engine::Picture>> read;

    /// The picture read as a texture, or none, with a warning, when it could not be read.
    void deliver() {
        TextureRef texture;
        // The picture is moved out, so this may run only once for each Loading.
        if (read && *read)
            texture = applied(std::move(**read), false);
        else
            base::logWarning("CTexture2D: cannot load \"{}\"", path);
        // Called after a failure as well, with a null texture, so that the receiver can tell which
        // index is missing.
        dd(texture, index);
    }
};

engine::Task loadInto(std::shared_ptr<Loading> loading) {
    // Read and decoded on the worker; a failed read hands on none, never an empty texture.
    engine::Background::run<std::optional<engine::Picture>>(
        [path = loading->path] { return engine::Picture::load(path); },
        [loading](std::optional<engine::Picture>& picture) { loading->read = std::move(picture); });
    // The wait holds a plain pointer: the frame keeps `loading` alive, and GCC 12 may destroy an awaited temporary
    // twice, which a captured shared pointer would not survive.
    const Loading* state = loading.get();
    co_await engine::until([state] { return state->read.has_value(); });
    loading->deliver();
}

// Moves the path and the callback into shared state first, so the task does not depend on the
// caller's arguments staying alive.
engine::Task loadInto(std::string path, int index, std::function<void(TextureRef, int)> dd) {
    return loadInto(std::make_shared<Loading>(Loading{std::move(path), index, std::move(dd), std::nullopt}));
}

} // namespace

TextureRef CTexture2D::S_屏幕区域截图(const base::Rect& z矩形) {
    const engine::Picture screen = engine::captureScreen();
    if (screen.empty())
        return nullptr;
    // The screen's pixels per unit, and the rectangle's top row in a picture that starts at the top.
    const Vec2 density = Vec2(screen.size()) / engine::Screen::size();
    // With a capture 1080 pixels high and a density of 1, a rectangle whose upper edge is at y =
    // 300 starts at picture row 1080 - 300 = 780.
    const glm::ivec2 corner(base::roundToInt(z矩形.min.x * density.x),
                            screen.height() - base::roundToInt(z矩形.max.y * density.y));
    const glm::ivec2 size(base::roundToInt(z矩形.width() * density.x), base::roundToInt(z矩形.height() * density.y));
    return applied(screen.cropped(corner, size), false);
}

// The z and w of `rect` are the block's width and height, not its far corner.
TextureRef CTexture2D::S_截图(const CpuTexture& tex, const glm::ivec4& rect) {
    return S_截图(tex, rect.x, rect.y, rect.z, rect.w);
}

// A block that hangs over the edge keeps its full size, because GetPixel repeats the nearest
// pixel: with x = -2, the block's columns 0, 1 and 2 all show source column 0.
TextureRef CTexture2D::S_截图(const CpuTexture& tex, int x, int y, int blockWidth, int blockHeight) {
    return filled(std::max(blockWidth, 0), std::max(blockHeight, 0), tex.format(), true,
                  [&](int i, int j) { return tex.GetPixel(x + i, y + j); });
}

// The outer index is the column, unlike CpuTexture::GetPixels, which lists the block row by row. A
// negative width gives no columns, and a negative height gives empty ones.
PixelArray CTexture2D::Arr_截图(const CpuTexture& tex, int x, int y, int blockWidth, int blockHeight) {
    PixelArray pixels(size_t(std::max(blockWidth, 0)), std::vector<Color>(size_t(std::max(blockHeight, 0))));
    for (int i = 0; i < blockWidth; ++i)
        for (int j = 0; j < blockHeight; ++j)
            pixels[size_t(i)][size_t(j)] = tex.GetPixel(x + i, y + j);
    return pixels;
}

// The first column sets the height: longer columns are cut off, and shorter ones repeat their last
// pixel through GetTexColor.
TextureRef CTexture2D::Arr_ToTex(const PixelArray& tex) {
    const int width = static_cast<int>(tex.size());
    const int height = tex.empty() ? 0 : static_cast<int>(tex.front().size());
    return filled(width, height, TextureFormat::ARGB32, true, [&](int x, int y) { return GetTexColor(tex, x, y); });
}

TextureRef CTexture2D::S_压缩尺寸(const CpuTexture& texture2d, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) {
        base::logError("CTexture2D.S_压缩尺寸: no texture is {} by {}", size.x, size.y);
        return nullptr;
    }
    const float w = static_cast<float>(texture2d.width()), h = static_cast<float>(texture2d.height());
    return filled(size.x, size.y, TextureFormat::ARGB32, false, [&](int x, int y) {
        // From 100 pixels to 40, target column 3 reads 3 * 100 / 40 = 7.5, cut to source column 7.
        // Pixels between the samples are dropped, not averaged.
        return texture2d.GetPixel(static_cast<int>(static_cast<float>(x) * w / static_cast<float>(size.x)),
                                  static_cast<int>(static_cast<float>(y) * h / static_cast<float>(size.y)));
    });
}

TextureRef CTexture2D::S_转换格式(const engine::RenderTexture& renderTexture) {
    if (!renderTexture)
        return nullptr;
    // An empty capture gives null too, by way of `applied`.
    return applied(engine::captureTexture(renderTexture.texture()), false);
}

// The copy owns its pixels, so writing to it leaves `Tex0` as it was; copying the TextureRef would
// only share them.
TextureRef CTexture2D::S_复制图片(const TextureRef& Tex0) {
    if (!Tex0)
        return nullptr;
    return filled(Tex0->width(), Tex0->height(), Tex0->format(), Tex0->mipChain(),
                  [&](int x, int y) { return Tex0->GetPixel(x, y); });
}

bool CTexture2D::S_SaveTexture(const CpuTexture& texture, const std::string& fullPath) {
    // Encodes the pixels in memory, so edits that were never applied are saved as well. This comes
    // before the write, so an empty texture leaves an existing file alone.
    const std::string png = texture.picture().encodePng();
    if (png.empty()) {
        base::logError("CTexture2D.S_SaveTexture: an empty texture makes no file \"{}\"", fullPath);
        return false;
    }
    if (!base::writeFile(fullPath, png)) {
        base::logError("CTexture2D.S_SaveTexture: cannot write \"{}\"", fullPath);
        return false;
    }
    return true;
}

TextureRef CTexture2D::S_GetTexture2d(std::string_view bytes, int width, int height) {
    // The given size only shapes the blank texture, whose pixels LoadImage replaces; the format
    // and mipmap flag set here remain.
    CpuTexture texture(width, height, TextureFormat::ARGB32, true);
    if (!texture.LoadImage(bytes)) {
        base::logError("CTexture2D.S_GetTexture2d: the bytes are no picture");
        return nullptr;
    }
    auto made = std::make_shared<CpuTexture>(std::move(texture));
    made->apply();
    return made;
}

TextureRef CTexture2D::LoadTexture2DWWW(const std::string& path) {
    const std::string url = base::replaceAll(path, "\\", "/");
    std::optional<engine::Picture> picture;
    // Starts as the message for a missing file and changes once the file is found, so that the log
    // line tells a missing file from one that did not load as a picture.
    std::string error = "文件不存在";
    if (base::fileExists(url)) {
        picture = engine::Picture::load(url);
        error = "不是图片";
    }
    if (!picture) {
        base::logError("加载错误.......{}.........{}", error, url);
        return nullptr;
    }
    return applied(std::move(*picture), false);
}

void CTexture2D::S_加载图片(engine::Component& host, const std::string& path, std::function<void(TextureRef)> dd) {
    // The index 0 is a filler that the wrapper drops. An empty `dd` is noticed only on delivery,
    // so the file is read all the same.
    host.startTask(loadInto(path, 0, [dd = std::move(dd)](TextureRef texture, int) {
        if (dd)
            dd(std::move(texture));
    }));
}

void CTexture2D::S_加载多张图片(engine::Component& host, std::span<const std::string> paths,
                                std::function<void(TextureRef, int)> dd) {
    // Each task gets its own copy of the path and of `dd`, so `paths` has to stay valid only
    // during this call.
    for (size_t index = 0; index < paths.size(); ++index)
        host.startTask(loadInto(paths[index], static_cast<int>(index), [dd](TextureRef texture, int at) {
            if (dd)
                dd(std::move(texture), at);
        }));
}

TextureRef CTexture2D::S_图片灰度化(const CpuTexture& o_贴图2dy) {
    return filled(o_贴图2dy.width(), o_贴图2dy.height(), TextureFormat::ARGB32, true, [&](int x, int y) {
        const Color c = o_贴图2dy.GetPixel(x, y);
        // An unweighted mean: (0.9, 0.6, 0.3) becomes 0.6 in all three channels. Alpha is carried
        // over, so transparent parts stay transparent.
        const float grey = (c.r + c.g + c.b) / 3;
        return Color{grey, grey, grey, c.a};
    });
}

engine::Sprite CTexture2D::S_图片灰度化(const engine::Sprite& o_贴图2dy) {
    const engine::Texture texture = o_贴图2dy.texture();
    if (!texture) {
        base::logError("CTexture2D.S_图片灰度化: the sprite \"{}\" has no pixels", o_贴图2dy.name());
        return {};
    }
    const TextureRef grey = S_图片灰度化(CpuTexture(engine::captureTexture(texture)));
    return S_Texture2DToSprite(*grey);
}

engine::Sprite CTexture2D::S_Texture2DToSprite(CpuTexture& tt) {
    // Only a texture that was never applied is uploaded here; edits made since an earlier `apply`
    // stay undrawn until the next one.
    if (!tt.texture())
        tt.apply();
    return engine::Sprite::fromTexture(tt.texture(), {{0, 0}, {float(tt.width()), float(tt.height())}});
}

TextureRef CTexture2D::S_SpriteToTexture2D(const engine::Sprite& sprite) {
    const engine::Texture texture = sprite.texture();
    if (!texture) {
        base::logError("CTexture2D.S_SpriteToTexture2D: the sprite \"{}\" has no pixels", sprite.name());
        return nullptr;
    }
    const CpuTexture whole(engine::captureTexture(texture));
    // The sprite's rectangle in its texture, from the bottom-left corner.
    const base::Rect uv = sprite.region(sprite.size()).uv;
    // In a texture 256 pixels wide, a uv rectangle from 0.25 with a width of 0.5 starts at column
    // 64 and is 128 wide. Both uv and GetPixel count from the bottom, so no flip is needed.
    const glm::ivec2 corner(base::roundToInt(uv.min.x * whole.width()), base::roundToInt(uv.min.y * whole.height()));
    const glm::ivec2 size(base::roundToInt(uv.width() * whole.width()), base::roundToInt(uv.height() * whole.height()));
    return filled(
        size.x, size.y, TextureFormat::ARGB32, false,
        [&](int x, int y) { return whole.GetPixel(corner.x + x, corner.y + y); }, false);
}

PixelArray CTexture2D::Arr_缩放尺寸(const PixelArray& texture2d, int width, int height) {
    if (texture2d.empty() || texture2d.front().empty() || width <= 0 || height <= 0)
        return {};
    const int sourceWidth = static_cast<int>(texture2d.size());
    const int sourceHeight = static_cast<int>(texture2d.front().size());
    PixelArray result(static_cast<size_t>(width), std::vector<Color>(static_cast<size_t>(height)));
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) {
            // From 10 columns to 5, i = 0 to 4 gives 0, 1.8, 3.6, 5.4 and 7.2, so columns 0, 2, 4,
            // 5 and 7 are read. As i stays below `width`, the result cannot pass the last source
            // column.
            const int a = base::roundToInt(static_cast<float>((sourceWidth - 1) * i) / static_cast<float>(width));
            const int b = base::roundToInt(static_cast<float>((sourceHeight - 1) * j) / static_cast<float>(height));
            result[size_t(i)][size_t(j)] = GetTexColor(texture2d, a, b);
        }
    return result;
}

// Works in place and returns the same array. When pixel (1, 1) is reached, four of its nine
// samples, column 0 and (1, 0), are already blurred.
PixelArray& CTexture2D::Arr_模糊(PixelArray& tex) {
    if (tex.empty() || tex.front().empty())
        return tex;
    for (int i = 0; i < static_cast<int>(tex.size()); ++i)
        for (int j = 0; j < static_cast<int>(tex.front().size()); ++j) {
            Color sum{0, 0, 0, 0};
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b) {
                    // Past the edge the nearest pixel is read again, so the divisor stays 9; the
                    // corner pixel (0, 0) counts itself four times.
                    const Color c = GetTexColor(tex, i + a, j + b);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
            // A column shorter than the first has no element to write at this row.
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
    // An empty column makes `last` -1, which must be caught before the clamp, whose bounds would
    // be reversed.
    return last < 0 ? Color::clear() : column[size_t(std::clamp(h, 0, last))];
}

Color CTexture2D::S_变色(float ff) {
    // The three channels a third of a turn apart.
    constexpr float pi = std::numbers::pi_v<float>;
    // The remainder by pi keeps each sine from going below 0 for `ff` of 0 or more, and the cycle
    // repeats every pi. At `ff` = 0 the colour is about (0, 0.87, 0.87).
    return {std::sin(std::fmod(ff, pi)), std::sin(std::fmod(ff + 2 * pi / 3, pi)),
            std::sin(std::fmod(ff + 4 * pi / 3, pi)), 1};
}

void CTexture2D::S_SetImageSize(engine::Image& image, E_ImageFixedType limitType, float adjustRatio) {
    S_SetImageSize(image, image.sprite(), limitType, adjustRatio);
}

void CTexture2D::S_SetImageSize(engine::Image& image, const engine::Sprite& sprite, E_ImageFixedType isLimitImageSize,
                                float adjustRatio) {
    const Vec2 own = sprite.size();
    const float w = own.x, h = own.y;
    // Guards the divisions by `w` and `h` below; the image keeps its size.
    if (w <= 0 || h <= 0)
        return;
    const Vec2 current = image.node().size();
    std::optional<Vec2> size;
    switch (isLimitImageSize) {
    case E_ImageFixedType::e01_fixedImageSize:
        // The sprite's longer side keeps the node's extent and the other follows the ratio: a 200
        // by 100 sprite on a 300 by 300 node gives 300 by 150.
        size = w > h ? Vec2(current.x, current.x * h / w) : Vec2(current.y * w / h, current.y);
        break;
    case E_ImageFixedType::e04_fixedImageWidth: {
        // Square and wide sprites give 1 and keep the width; tall ones shrink. For 100 by 300 it
        // is 1.5 - 0.75 = 0.75, raised to `adjustRatio`, so a ratio of 0 turns the shrinking off.
        const float f = std::pow(std::clamp(1.5f - h / (w + h), 0.1f, 1.0f), adjustRatio);
        size = Vec2(f * current.x, f * current.x * h / w);
        break;
    }
    case E_ImageFixedType::e05_fixedImageHith: {
        // The mirror case: tall and square sprites keep the height, and a 300 by 100 one gets a
        // factor of 0.75 before the power.
        const float f = std::pow(std::clamp(1.5f - w / (w + h), 0.1f, 1.0f), adjustRatio);
        size = Vec2(f * current.y * w / h, f * current.y);
        break;
    }
    // The remaining types set no size, so the image is left as it is.
    default: break;
    }
    if (size)
        image.node().setSizeDelta(*size);
}

} // namespace app::ToolkitUtils
