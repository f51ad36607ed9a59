/*
 * Holds pixels in memory beside the texture that is drawn. Pixel writes and decoding touch only
 * the memory side, until `apply` creates the drawn texture or, on later calls, refills it.
 */
#include "app/toolkit/picture/CpuTexture.h"

namespace app::ToolkitUtils {

using base::Color;

CpuTexture::CpuTexture(int width, int height, TextureFormat format, bool mipChain)
    : CpuTexture(engine::Picture({std::max(width, 0), std::max(height, 0)}, Color::clear()), format, mipChain) {}

CpuTexture::CpuTexture(engine::Picture picture, TextureFormat format, bool mipChain)
    : _pixels(std::move(picture)), _format(format), _mipChain(mipChain) {}

std::vector<Color> CpuTexture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> colors;
    colors.reserve(size_t(std::max(blockWidth, 0)) * size_t(std::max(blockHeight, 0)));
    // Pixel (i, j) of the block lands at index j * blockWidth + i.
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i)
            colors.push_back(GetPixel(x + i, y + j));
    return colors;
}

bool CpuTexture::LoadImage(std::string_view bytes) {
    std::optional<engine::Picture> decoded = engine::Picture::decode(bytes);
    if (!decoded)
        return false;
    // Replaced only after decoding succeeded; format, mipmap flag and drawn texture stay as they
    // were.
    _pixels = std::move(*decoded);
    return true;
}

void CpuTexture::apply() {
    if (_texture)
        _texture.setPicture(_pixels);
    else
        _texture = engine::Texture(_pixels);
}

} // namespace app::ToolkitUtils
