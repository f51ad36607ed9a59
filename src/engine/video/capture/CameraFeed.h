// Live pictures of one size, from a camera or from a video file that stands in for one.
#pragma once

#include "engine/video/playback/PictureConverter.h"

namespace engine {

class CameraFeed {
public:
    /// The machine's cameras that can deliver pictures.
    static std::vector<Path> devices();
    /// Both give null when the source cannot be opened. A file repeats without end.
    static std::unique_ptr<CameraFeed> openDevice(const Path& device, PixelSize size);
    static std::unique_ptr<CameraFeed> openFile(const Path& file, PixelSize size);

    virtual ~CameraFeed() = default;

    /// The newest picture, cut to fill the size, if it is another than at the last call. Never waits for a device.
    std::optional<Picture> take(double seconds);

protected:
    explicit CameraFeed(PixelSize size) : _size(size) {}

    virtual std::optional<DecodedFrame> takeFrame(double seconds) = 0;

private:
    PixelSize _size;
    PictureConverter _converter;
};

} // namespace engine
