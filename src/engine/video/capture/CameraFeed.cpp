/*
 * Gives pictures cut to one size from either of two sources. A device is read on a thread that
 * keeps just its newest frame, while a file is decoded on demand for the asked time. `take`
 * fetches a frame through `takeFrame`, scales it until it covers the size and copies out the
 * middle.
 */
#include "engine/video/capture/CameraFeed.h"

#include "engine/video/playback/PictureTrack.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/videodev2.h>
#include <mutex>
#include <stop_token>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace engine {
namespace {

// A camera also has device files that give only facts about its pictures.
bool deliversPictures(const Path& device) {
    const int descriptor = open(device.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    v4l2_capability facts{};
    const bool answers = ioctl(descriptor, VIDIOC_QUERYCAP, &facts) == 0;
    close(descriptor);
    // `device_caps` speaks for this one device file, whereas `capabilities` would speak for the
    // whole camera.
    return answers && (facts.device_caps & V4L2_CAP_VIDEO_CAPTURE);
}

class DeviceFeed : public CameraFeed {
public:
    DeviceFeed(std::unique_ptr<StreamDecoder> decoder, PixelSize size)
        : CameraFeed(size), _decoder(std::move(decoder)), _reader([this](const std::stop_token& stop) { read(stop); }) {
    }

private:
    void read(const std::stop_token& stop) {
        for (std::optional<DecodedFrame> frame; !stop.stop_requested() && (frame = _decoder->next());) {
            // The wait for the next frame lies outside the lock, so `takeFrame` is held up no
            // longer than a move takes. A frame that nobody has taken yet is replaced.
            const std::scoped_lock lock(_mutex);
            _newest = std::move(frame);
        }
    }

    std::optional<DecodedFrame> takeFrame(double) override {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_newest, std::nullopt);
    }

    std::unique_ptr<StreamDecoder> _decoder;
    std::mutex _mutex;
    std::optional<DecodedFrame> _newest;
    // Last, so the thread starts when the other members exist, and is stopped and joined before
    // they go.
    std::jthread _reader;
};

class FileFeed : public CameraFeed {
public:
    FileFeed(std::unique_ptr<StreamDecoder> decoder, PixelSize size)
        : CameraFeed(size), _duration(decoder->duration()), _track(std::move(decoder)) {}

private:
    std::optional<DecodedFrame> takeFrame(double seconds) override {
        // The remainder makes the file repeat: with 10 seconds of video, second 23 shows second 3.
        return _track.moveTo(std::fmod(seconds, _duration)) ? _track.shown() : std::nullopt;
    }

    // Stays before `_track`, since it is read from the decoder before that is moved away.
    double _duration;
    PictureTrack _track;
};

} // namespace

std::vector<Path> CameraFeed::devices() {
    constexpr int mostDevices = 64;
    std::vector<Path> found;
    // The numbers can have gaps, so a missing one does not end the search.
    for (int number = 0; number < mostDevices; ++number)
        if (const Path device = fmt::format("/dev/video{}", number); deliversPictures(device))
            found.push_back(device);
    return found;
}

std::unique_ptr<CameraFeed> CameraFeed::openDevice(const Path& device, PixelSize size) {
    auto decoder = StreamDecoder::openCamera(device, size.x, size.y);
    return decoder ? std::make_unique<DeviceFeed>(std::move(decoder), size) : nullptr;
}

std::unique_ptr<CameraFeed> CameraFeed::openFile(const Path& file, PixelSize size) {
    auto decoder = StreamDecoder::open(file, StreamKind::Pictures);
    return decoder ? std::make_unique<FileFeed>(std::move(decoder), size) : nullptr;
}

std::optional<Picture> CameraFeed::take(double seconds) {
    const std::optional<DecodedFrame> frame = takeFrame(seconds);
    if (!frame)
        return std::nullopt;
    const Vec2 original = PictureConverter::sizeOf(*frame);
    const Vec2 scales = Vec2(_size) / original;
    // The larger scale leaves no side short: 640x480 for a size of 300x400 gives 0.47 and 0.83, so
    // 533x400, of which 116 columns are cut on the left. `max` guards against a side rounded below
    // the size.
    const PixelSize covering = glm::max(PixelSize(glm::round(original * std::max(scales.x, scales.y))), _size);
    const std::span<const uint8_t> pixels = _converter.convert(*frame, covering);
    if (pixels.empty())
        return std::nullopt;

    const PixelSize corner = (covering - _size) / 2;
    Picture picture(_size);
    for (int y = 0; y < _size.y; ++y)
        std::memcpy(picture.row(y).data(), &pixels[(size_t(corner.y + y) * covering.x + corner.x) * sizeof(Pixel)],
                    picture.row(y).size_bytes());
    return picture;
}

} // namespace engine
