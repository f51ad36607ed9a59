// What the microphone hears when there are no devices: sounds played into it, and the speaker's echo.
#pragma once

#include "engine/audio/Sound.h"

#include <deque>
#include <optional>

namespace engine {

class VirtualRoom {
public:
    /// Sounds from now on, over whatever is sounding.
    void play(Sound sound);
    /// Lets the microphone hear the output `delay` seconds late. None is like wearing headphones, and the default.
    void setLoopBack(std::optional<double> delay, float gain = 1);

    void setHasMicrophone(bool present) { _hasMicrophone = present; }
    bool hasMicrophone() const { return _hasMicrophone; }
    /// Without one, what is played still goes on, and is heard as ever; only the report of a missing speaker differs.
    void setHasSpeaker(bool present) { _hasSpeaker = present; }
    bool hasSpeaker() const { return _hasSpeaker; }

    /// The microphone's samples for the time in which `output` plays.
    std::vector<float> hear(std::span<const float> output);

private:
    void add(std::span<const float> samples, size_t delayFrames, float gain);

    std::deque<float> _air;
    std::optional<double> _loopDelay;
    float _loopGain = 1;
    bool _hasMicrophone = true;
    bool _hasSpeaker = true;
};

} // namespace engine
