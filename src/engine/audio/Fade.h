// The last few milliseconds of a sound that is cut off, and the first of one that starts in its middle, faded so that
// neither clicks.
#pragma once

#include "engine/audio/Sound.h"

#include <span>
#include <vector>

namespace engine {

class FadeOut {
public:
    /// Long enough to take the click out of a cut, short enough to sound like one.
    static constexpr size_t Frames = MixRate / 200;

    /// Plays the first `Frames` frames of `samples` (interleaved, as the mixer's) from the next block on, falling from
    /// `volume` to silence. Over what is still fading.
    void add(std::span<const float> samples, float volume);
    /// Adds to the block what is due in it.
    void mix(std::span<float> block);
    bool isSounding() const { return _played < _samples.size(); }

private:
    std::vector<float> _samples;
    size_t _played = 0;
};

class FadeIn {
public:
    /// For the sound that begins now: one that begins in the middle of a sound rises from silence.
    void begin(bool inTheMiddle) { _done = inTheMiddle ? 0 : FadeOut::Frames; }
    /// Raises the first of the samples (interleaved, as the mixer's) that are still to come up from silence.
    void apply(std::span<float> samples);

private:
    size_t _done = FadeOut::Frames;
};

} // namespace engine
