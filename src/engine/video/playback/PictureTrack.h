// The picture that a video shows at a given time.
#pragma once

#include "engine/render/Texture.h"
#include "engine/video/playback/PictureConverter.h"

namespace engine {

class PictureTrack {
public:
    explicit PictureTrack(std::unique_ptr<StreamDecoder> decoder);

    /// True when that brings another picture.
    bool moveTo(double seconds);
    const std::optional<DecodedFrame>& shown() const { return _shown; }
    /// Only after a move has brought a picture.
    void copyTo(const Texture& texture);

private:
    std::unique_ptr<StreamDecoder> _decoder;
    std::optional<DecodedFrame> _shown;
    std::optional<DecodedFrame> _upcoming;
    double _position = 0;
    PictureConverter _converter;
};

} // namespace engine
