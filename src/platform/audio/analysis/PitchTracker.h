// Follows the pitch of one ringing string, for the tuner.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/audio/analysis/SampleHistory.h"
#include "platform/audio/analysis/Spectrum.h"

namespace platform::audio {

struct PitchReading {
    double seconds = 0;
    /// In Hz; 0 when there is no clear, steady pitch.
    float frequency = 0;
    /// The peak level, 0 to 1.
    float amplitude = 0;
};

/// Gives 31 readings a second. The waveform's period says which note it is, even with the fundamental missing; the
/// frequencies of the lowest harmonics then say exactly how high.
class PitchTracker {
public:
    void setGate(float decibels) { _gate = amplitudeOfDecibels(decibels); }

    std::vector<PitchReading> feed(std::span<const float> samples);

private:
    float estimate(const Spectrum& spectrum, bool plucked);
    bool isSteady() const;

    SampleHistory _history;
    /// The latest estimates, 0 where there was none.
    std::deque<float> _estimates;
    /// The pitch of the note that has been ringing since the last pluck, or 0.
    float _held = 0;
    float _amplitude = 0;
    float _gate = amplitudeOfDecibels(DefaultGateDecibels);
};

} // namespace platform::audio
