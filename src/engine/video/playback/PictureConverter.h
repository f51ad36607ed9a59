// Turns decoded pictures of any format into pixels.
#pragma once

#include "engine/render/Picture.h"
#include "engine/video/playback/StreamDecoder.h"

struct SwsContext;

namespace engine {

class PictureConverter {
public:
    PictureConverter() = default;
    PictureConverter(const PictureConverter&) = delete;
    PictureConverter& operator=(const PictureConverter&) = delete;
    ~PictureConverter();

    static PixelSize sizeOf(const DecodedFrame& frame);
    /// RGBA, top row first, stretched to `size`; good until the next call. Empty for a format that cannot be read.
    std::span<const uint8_t> convert(const DecodedFrame& frame, PixelSize size);

private:
    SwsContext* _context = nullptr;
    Bytes _pixels;
};

} // namespace engine
