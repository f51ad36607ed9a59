// Tells what the synthesiser has played.
#pragma once

#include "base/Paths.h"
#include "platform/audio/analysis/PitchTracker.h"
#include "tests/engine/audio/TestSounds.h"

namespace platform::midi {

inline constexpr double Silence = 0.001;

inline std::string soundFont() {
    return base::generatedFolder() / "MIDI/default.sf2";
}

/// The last pitch heard in the mixer's output, as a MIDI note number; 0 for none.
inline double pitchOf(std::vector<float> output) {
    const auto sound = engine::converted({engine::MixRate, 1, std::move(output)}, audio::AnalysisRate, 1);
    double pitch = 0;
    for (const audio::PitchReading& reading : audio::PitchTracker().feed(sound.samples)) {
        pitch = reading.frequency > 0 ? 69 + 12 * std::log2(reading.frequency / 440) : pitch;
    }
    return pitch;
}

} // namespace platform::midi
