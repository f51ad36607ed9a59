/*
 * Scales a decoded frame and changes it to RGBA in one pass through libswscale. The scaling
 * context and the pixel buffer are kept between calls, so a run of like frames reuses both, and
 * the returned span points into that shared buffer.
 */
#include "engine/video/playback/PictureConverter.h"
#include "engine/video/playback/Ffmpeg.h"

namespace engine {

PictureConverter::~PictureConverter() {
    sws_freeContext(_context);
}

PixelSize PictureConverter::sizeOf(const DecodedFrame& frame) {
    return {frame.data->width, frame.data->height};
}

std::span<const uint8_t> PictureConverter::convert(const DecodedFrame& frame, PixelSize size) {
    const AVFrame& source = *frame.data;
    // Hands back the same context while sizes and format stay as they were, and otherwise frees it
    // and builds another.
    _context = sws_getCachedContext(_context, source.width, source.height, static_cast<AVPixelFormat>(source.format),
                                    size.x, size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_context)
        return {};
    // The converter works in blocks and may write a little past the last row.
    constexpr size_t slack = 128;
    const int strides[4] = {size.x * static_cast<int>(sizeof(Pixel))};
    const size_t byteCount = static_cast<size_t>(strides[0]) * size.y;
    _pixels.resize(byteCount + slack);
    uint8_t* const planes[4] = {_pixels.data()};
    sws_scale(_context, source.data, source.linesize, 0, source.height, planes, strides);
    // At 640 by 480, a row takes 2560 bytes and the span 1228800; the 128 spare bytes stay out of
    // it.
    return std::span(_pixels).first(byteCount);
}

} // namespace engine
