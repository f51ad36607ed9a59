// The picture that a video shows at a given time.
#pragma once

#include "engine/render/Texture.h"
#include "engine/video/playback/StreamDecoder.h"

struct SwsContext;

namespace engine {

class PictureTrack {
public:
    explicit PictureTrack(std::unique_ptr<StreamDecoder> decoder);
    ~PictureTrack();

    /// True when that brings another picture.
    bool moveTo(double seconds);
    /// Only after a move has brought a picture.
    void copyTo(const Texture& texture);

private:
    std::unique_ptr<StreamDecoder> _decoder;
    std::optional<DecodedFrame> _shown;
    std::optional<DecodedFrame> _upcoming;
    double _position = 0;
    SwsContext* _converter = nullptr;
    Bytes _pixels;
};

} // namespace engine
