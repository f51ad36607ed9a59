// Takes our own output back out of what the microphone hears.
#pragma once

#include "engine/audio/AudioConnection.h"

#include <deque>
#include <optional>
#include <span>
#include <vector>

struct SpeexEchoState_;

namespace platform::audio {

class EchoSuppressor {
public:
    /// `latency` is the measured round trip in seconds, or 0.
    explicit EchoSuppressor(double latency);

    /// Holds back less than a frame of samples, which `heldBack` shows.
    std::vector<float> feed(std::span<const float> heard, double time);
    std::span<const float> heldBack() const { return _heard; }

private:
    void remember(std::span<const float> output, double time);
    void appendPlayed(size_t count, double time);

    double _lead;
    std::unique_ptr<SpeexEchoState_, void (*)(SpeexEchoState_*)> _filter;
    std::vector<float> _heard;
    std::vector<float> _played;

    std::mutex _outputMutex;
    std::deque<float> _output;
    int64_t _outputCount = 0;
    double _outputEndTime = 0;
    std::optional<int64_t> _cursor;
    engine::AudioConnection _tap;
};

} // namespace platform::audio
