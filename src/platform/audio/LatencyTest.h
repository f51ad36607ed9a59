// Plays a sound and measures how long it takes from the call to the microphone.
#pragma once

#include "engine/audio/ClipPlayer.h"

namespace platform::audio {

class LatencyTest {
public:
    explicit LatencyTest(base::Path soundPath) : _soundPath(std::move(soundPath)) {}

    void start();
    /// The seconds, once, when the listening is over. When the sound was not heard, as with headphones, they are what
    /// the devices report. With no microphone there is no result.
    std::optional<double> takeResult();

private:
    void hear(std::span<const float> block, double time);

    base::Path _soundPath;
    engine::ClipPlayer _player;
    std::vector<float> _played;
    double _startTime = 0;
    double _endTime = 0;

    std::mutex _mutex;
    engine::Sound _heard;
    double _heardFrom = 0;
    engine::AudioConnection _microphone;
};

/// A run of rising chirps, unevenly spaced so that it matches itself at one lag only.
engine::Sound makeLatencyTestSound();

} // namespace platform::audio
