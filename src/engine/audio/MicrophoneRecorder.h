// Records the microphone into a looping buffer of a fixed length, at a rate of the caller's choice, as a phone's
// microphone clip does.
#pragma once

#include "engine/audio/AudioConnection.h"
#include "engine/audio/Sound.h"

#include <mutex>

namespace engine {

class MicrophoneRecorder {
public:
    struct Range {
        int minimum = 0;
        int maximum = 0;
    };

    /// The recording devices: those of the machine while the devices are open, else the one that the virtual room
    /// plays into.
    static int deviceCount();
    /// The rates that the first device records at. Ours delivers the mixer's rate, which the recorder converts.
    static Range frequencyRange();

    /// Starts anew, into `seconds` of silence at `rate` samples a second, in one channel; past its end it goes on from
    /// the start.
    void start(double seconds, int rate);
    void end();
    bool isRecording() const;
    /// Where the next sample goes: the count recorded, wrapped at the buffer's length.
    size_t position() const;
    /// The whole buffer as it stands.
    Sound sound() const;

private:
    void receive(std::span<const float> block);

    mutable std::mutex _mutex;
    std::vector<float> _buffer;
    int _rate = MixRate;
    size_t _position = 0;
    std::unique_ptr<Resampler> _resampler;
    AudioConnection _listening;
};

} // namespace engine
