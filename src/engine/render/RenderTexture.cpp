/*
 * Creates a handle to a texture that has a size but no picture, and refuses sides outside 1 to
 * 8192.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>

namespace engine {

RenderTexture::RenderTexture(PixelSize size, int samples) : _texture(Texture::rendered(size)), _samples(samples) {
    if (size.x <= 0 || size.y <= 0 || size.x > 8192 || size.y > 8192)
        throw std::invalid_argument("A render texture needs a size from 1 to 8192 pixels a side");
}

} // namespace engine
