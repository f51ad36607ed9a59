/*
 * Keeps two frames from the decoder: the one on show and the one after it, whose time tells when
 * to change. Moving ahead a little decodes onwards; other moves seek first.
 */
#include "engine/video/playback/PictureTrack.h"

#include <utility>

namespace engine {

PictureTrack::PictureTrack(std::unique_ptr<StreamDecoder> decoder)
    : _decoder(std::move(decoder)), _upcoming(_decoder->next()) {}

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
    // With pictures at 0, 0.04 and 0.08, a move to 0.05 shows the second and holds the third. With
    // none shown yet, the first is taken even if it lies later.
    while (_upcoming && (!_shown || _upcoming->time <= seconds)) {
        _shown = std::exchange(_upcoming, _decoder->next());
        changed = true;
    }
    return changed;
}

void PictureTrack::copyTo(const Texture& texture) {
    const PixelSize size = PictureConverter::sizeOf(*_shown);
    if (const auto pixels = _converter.convert(*_shown, size); !pixels.empty())
        texture.setPixels(size, pixels, PixelOrder::Rgba);
}

} // namespace engine
