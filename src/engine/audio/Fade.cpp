/*
 * A cut sound leaves its last frames in `FadeOut`, already scaled, and later blocks add them to
 * the mix piece by piece. `FadeIn` scales samples in place and remembers across blocks how far it
 * has risen.
 */
#include "engine/audio/Fade.h"

#include <algorithm>

namespace engine {

void FadeOut::add(std::span<const float> samples, float volume) {
    constexpr size_t Channels = MixChannels;
    // With the played part gone, index 0 is the next sample due, so the new tail lies over what
    // remains of older ones.
    _samples.erase(_samples.begin(), _samples.begin() + static_cast<ptrdiff_t>(_played));
    _played = 0;
    const size_t frames = std::min(samples.size() / Channels, Frames);
    _samples.resize(std::max(_samples.size(), frames * Channels));
    for (size_t frame = 0; frame < frames; ++frame) {
        // Dividing by `Frames + 1` leaves out both full volume and zero. Were `Frames` 4, the
        // gains would be 0.8, 0.6, 0.4 and 0.2.
        const float gain = volume * static_cast<float>(Frames - frame) / static_cast<float>(Frames + 1);
        for (size_t channel = 0; channel < Channels; ++channel) {
            _samples[frame * Channels + channel] += samples[frame * Channels + channel] * gain;
        }
    }
}

void FadeOut::mix(std::span<float> block) {
    const size_t count = std::min(block.size(), _samples.size() - _played);
    for (size_t i = 0; i < count; ++i) {
        block[i] += _samples[_played + i];
    }
    _played += count;
    if (_played == _samples.size()) {
        _samples.clear();
        _played = 0;
    }
}

void FadeIn::apply(std::span<float> samples) {
    constexpr size_t Channels = MixChannels;
    for (size_t frame = 0; frame < samples.size() / Channels && _done < FadeOut::Frames; ++frame, ++_done) {
        const float gain = static_cast<float>(_done + 1) / static_cast<float>(FadeOut::Frames + 1);
        for (size_t channel = 0; channel < Channels; ++channel) {
            samples[frame * Channels + channel] *= gain;
        }
    }
}

} // namespace engine
