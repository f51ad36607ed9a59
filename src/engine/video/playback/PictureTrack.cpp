#include "engine/video/playback/PictureTrack.h"

#include <utility>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace engine {

PictureTrack::PictureTrack(std::unique_ptr<StreamDecoder> decoder)
    : _decoder(std::move(decoder)), _upcoming(_decoder->next()) {}

PictureTrack::~PictureTrack() {
    sws_freeContext(_converter);
}

bool PictureTrack::moveTo(double seconds) {
    // Up to here, decoding what lies between is cheaper than starting again from a key frame.
    constexpr double longestRun = 1;
    if (seconds < _position || seconds > _position + longestRun) {
        _decoder->seek(seconds);
        _upcoming = _decoder->next();
        _shown.reset();
    }
    _position = seconds;

    bool changed = false;
    while (_upcoming && (!_shown || _upcoming->time <= seconds)) {
        _shown = std::exchange(_upcoming, _decoder->next());
        changed = true;
    }
    return changed;
}

void PictureTrack::copyTo(const Texture& texture) {
    const AVFrame& frame = *_shown->data;
    _converter =
        sws_getCachedContext(_converter, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_converter)
        return;
    // The converter works in blocks and may write a little past the last row.
    constexpr size_t slack = 128;
    const int strides[4] = {frame.width * static_cast<int>(sizeof(Pixel))};
    const size_t size = static_cast<size_t>(strides[0]) * frame.height;
    _pixels.resize(size + slack);
    uint8_t* const planes[4] = {_pixels.data()};
    sws_scale(_converter, frame.data, frame.linesize, 0, frame.height, planes, strides);
    texture.setPixels({frame.width, frame.height}, std::span(_pixels).first(size), PixelOrder::Rgba);
}

} // namespace engine
