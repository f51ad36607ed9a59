// A picture that cameras draw into and a `RawImage` shows: a shared handle, which tests false when it holds none.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// With a depth buffer of the bits that its cameras ask, drawn with four samples a pixel where the device can, and
/// resolved into `texture()`.
/// The device frees its buffers once the last holder of the handle and of its texture is gone. For the UI thread only.
class RenderTexture {
public:
    static constexpr int defaultSamples = 4;

    RenderTexture() = default;
    explicit RenderTexture(PixelSize size, int samples = defaultSamples);

    explicit operator bool() const { return static_cast<bool>(_texture); }
    bool operator==(const RenderTexture&) const = default;

    PixelSize size() const { return _texture.pixelSize(); }
    int width() const { return size().x; }
    int height() const { return size().y; }
    int samples() const { return _samples; }
    /// What a `RawImage` shows; its revision grows with each picture drawn into it.
    const Texture& texture() const { return _texture; }

private:
    Texture _texture;
    int _samples = defaultSamples;
};

} // namespace engine
