/*
 * Keeps the sound still to be heard as one queue of mono samples at MixRate: `add` mixes into it
 * at a delay, and `hear` takes from its front as many frames as the output has.
 */
#include "engine/audio/VirtualRoom.h"

#include <algorithm>

namespace engine {

void VirtualRoom::play(Sound sound) {
    add(converted(std::move(sound), MixRate, 1).samples, 0, 1);
}

void VirtualRoom::setLoopBack(std::optional<double> delay, float gain) {
    _loopDelay = delay;
    _loopGain = gain;
}

std::vector<float> VirtualRoom::hear(std::span<const float> output) {
    // Added before the air is taken, so a delay of 0 is heard in this same call.
    if (_loopDelay) {
        add(withChannels(output, MixChannels, 1), framesIn(*_loopDelay), _loopGain);
    }
    std::vector<float> heard(output.size() / MixChannels);
    const auto end = _air.begin() + std::min(std::ssize(heard), std::ssize(_air));
    if (_hasMicrophone) {
        std::copy(_air.begin(), end, heard.begin());
    }
    // Taken even without a microphone, so that time goes on.
    _air.erase(_air.begin(), end);
    return heard;
}

void VirtualRoom::add(std::span<const float> samples, size_t delayFrames, float gain) {
    // New places start silent: 100 waiting frames, a delay of 480 and 240 samples make 720.
    _air.resize(std::max(_air.size(), delayFrames + samples.size()));
    auto place = _air.begin() + static_cast<ptrdiff_t>(delayFrames);
    for (const float sample : samples) {
        *place++ += sample * gain;
    }
}

} // namespace engine
