// The partials that sound after an onset, each compared with what rang before it.
#pragma once

#include <vector>

#include "platform/audio/analysis/SampleHistory.h"

namespace platform::audio {

struct Partial {
    float frequency = 0;
    float amplitude = 0;
    /// The part of the amplitude that was not there before the onset.
    float risen = 0;
    /// The part that is not the earlier sound ringing on. A string struck again may be no louder, but breaks its phase.
    float struck = 0;
    /// The amplitudes in the first and in the last part of the stretch.
    float early = 0;
    float late = 0;
    /// How far the frequency moves between those two parts: a string holds its pitch, a voice does not.
    float driftCents = 0;
};

struct Strike {
    static constexpr SampleCount MaxLength = 8192;

    /// Examines `length` samples that begin `delay` after `onset`.
    static Strike at(const SampleHistory& history, SampleCount onset, SampleCount length, SampleCount delay = 0);

    std::vector<Partial> partials;
    /// The power of all that is new, partials and noise, in units of a partial's squared amplitude.
    float risenPower = 0;
    /// See `Spectrum::resolution`.
    float resolution = 0;
};

} // namespace platform::audio
