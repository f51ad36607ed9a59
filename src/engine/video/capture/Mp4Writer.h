// Encodes pictures and mono sound into an MP4 file.
#pragma once

#include "base/Files.h"
#include "engine/render/Picture.h"

namespace engine {

/// A failure throws `std::runtime_error`. The file appears under its name only when it is finished.
class Mp4Writer {
public:
    /// The sides must be even.
    Mp4Writer(Path file, PixelSize size, int framesPerSecond);
    ~Mp4Writer();

    /// `index` counts frames from the start and must rise; a picture stays until the next.
    void addPicture(const Picture& picture, int64_t index);
    /// At `MixRate`.
    void addSound(std::span<const float> samples);
    void finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace engine
