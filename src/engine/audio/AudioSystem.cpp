/*
 * Sums the voices into a block, scales it by the gain, limits it and hands it to the taps, while
 * microphone blocks go to the listeners. With no devices, `advance` drives all this on its
 * caller's thread and feeds the listeners from the virtual room; after `openDevices`, the two
 * devices ask for or deliver the blocks. `now` switches along with them, between a count of played
 * frames and an offset steady clock, and both switches carry the time over.
 */
#include "engine/audio/AudioSystem.h"

#include "base/Log.h"

#include <chrono>

namespace engine {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Leaves ordinary levels alone and rounds off the peaks of a loud mix, which would otherwise crackle.
float limited(float sample) {
    // Above the knee, tanh squeezes the excess into the remaining 0.15, so no result passes 1. A
    // sample of 1.0 has an excess of 0.15 and gives 0.85 + 0.15 * tanh(1), about 0.964. The curve
    // leaves the knee with a slope of 1, so there is no corner to hear.
    constexpr float Knee = 0.85f;
    const float excess = std::abs(sample) - Knee;
    return excess > 0 ? std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample) : sample;
}

} // namespace

AudioSystem& audioSystem() {
    // Never destroyed: other statics hold connections to it.
    static auto* const system = new AudioSystem;
    return *system;
}

void AudioSystem::openDevices() {
    if (_usesDevices) {
        return;
    }
    // Must come before the flag is set, while `now` still counts played frames. After 5 s played,
    // with the steady clock at 100, the origin is 95 and `now` goes on from 5.
    _steadyOrigin = steadySeconds() - now();
    _usesDevices = true;
    auto speaker = std::make_unique<AudioDevice>(
        DeviceKind::Speaker, [this] { return now(); },
        [this](std::span<float> block, double time) { return mix(block, time); });
    {
        const std::lock_guard lock(_speakerMutex);
        _speaker = std::move(speaker);
    }
    updateMicrophone();
}

void AudioSystem::closeDevices() {
    std::unique_ptr<AudioDevice> speaker;
    {
        const std::lock_guard lock(_speakerMutex);
        // Only the pointer moves under the lock. Destroying the speaker joins its thread, which
        // may be inside a voice that calls `wake` and so waits for this same mutex.
        speaker = std::move(_speaker);
    }
    speaker.reset();
    _microphone.reset();
    // Read while `_usesDevices` is still true, so that the frame count takes over where the steady
    // clock stands.
    _playedFrames = framesIn(now());
    _usesDevices = false;
}

void AudioSystem::advance(double seconds) {
    reportMissingDevices();
    if (_usesDevices) {
        return;
    }
    constexpr size_t LargestBlock = 1024;
    size_t frames = framesIn(_unplayedSeconds + seconds);
    // Carries the part of a frame that could not be played. Ten steps of 10.4 frames thus play
    // about 104 frames, not 100.
    _unplayedSeconds += seconds - secondsOf(frames);
    while (frames > 0) {
        const size_t count = std::min(frames, LargestBlock);
        // Taken before `_playedFrames` grows, as voices and listeners are both told the time of
        // the block's first frame.
        const double time = now();
        std::vector<float> block(count * MixChannels);
        mix(block, time);
        _playedFrames += count;
        _listeners.call(_room.hear(block), time);
        frames -= count;
    }
}

double AudioSystem::now() const {
    return _usesDevices ? steadySeconds() - _steadyOrigin : secondsOf(_playedFrames);
}

AudioConnection AudioSystem::addVoice(Voice voice, Sounding sounding) {
    AudioConnection connection = _voices.connect({std::move(voice), std::move(sounding)});
    wake();
    return connection;
}

AudioConnection AudioSystem::tapOutput(Receiver receiver) {
    AudioConnection connection = _taps.connect(std::move(receiver));
    // Whoever taps the mix wants it, silence too.
    wake();
    return connection;
}

AudioConnection AudioSystem::listen(Receiver receiver) {
    auto connection = _listeners.connect(std::move(receiver));
    // The count decides whether the microphone is open. With two listeners, dropping one leaves it
    // at 1 and the device running; dropping the other closes it.
    ++_listenerCount;
    updateMicrophone();
    return AudioConnection(this, [connection = std::move(connection)](AudioSystem* system) mutable {
        connection.reset();
        --system->_listenerCount;
        system->updateMicrophone();
    });
}

void AudioSystem::wake() {
    const std::lock_guard lock(_speakerMutex);
    if (_speaker)
        _speaker->wake();
}

bool AudioSystem::speakerRests() const {
    const std::lock_guard lock(_speakerMutex);
    return _speaker && _speaker->isResting();
}

void AudioSystem::setGain(float gain) {
    _gain = std::clamp(gain, 0.0f, 1.0f);
}

AudioSystem::Connections AudioSystem::connections() {
    return {_voices.size(), _taps.size(), _listeners.size()};
}

bool AudioSystem::hasMicrophone() const {
    return _usesDevices ? _microphone && _microphone->isPresent() : _room.hasMicrophone();
}

double AudioSystem::reportedLatency() const {
    return (_speaker ? _speaker->latency() : 0) + (_microphone ? _microphone->latency() : 0);
}

void AudioSystem::onMissingDevice(std::function<void(DeviceKind)> handler) {
    _missingHandler = std::move(handler);
}

bool AudioSystem::mix(std::span<float> block, double time) {
    std::ranges::fill(block, 0.0f);
    bool sounding = false;
    _voices.forEach([&](const VoiceEntry& entry) {
        entry.voice(block, time);
        // Asked after the voice has mixed, so a sound that ended in this block no longer counts. A
        // voice without `sounding` always does.
        sounding = sounding || !entry.sounding || entry.sounding();
    });
    const float gain = _gain;
    for (float& sample : block) {
        // The gain comes before the limiter, so a lower volume also brings a loud mix back under
        // the knee.
        sample = limited(sample * gain);
    }
    _taps.call(block, time);
    return sounding || !_taps.empty();
}

void AudioSystem::updateMicrophone() {
    if (!_usesDevices || _listenerCount == 0) {
        _microphone.reset();
    } else if (!_microphone) {
        _microphone = std::make_unique<AudioDevice>(
            DeviceKind::Microphone, [this] { return now(); },
            [this](std::span<float> block, double time) {
                _listeners.call(block, time);
                // This device has no need to rest: `updateMicrophone` destroys it once nobody
                // listens.
                return true;
            });
    }
}

void AudioSystem::reportMissingDevices() {
    const auto report = [this](DeviceKind kind, const char* name) {
        // The handler is tested first, so a kind is not marked as reported until there is someone
        // to tell. After that `insert` succeeds once for each kind.
        if (_missingHandler && _reportedMissing.insert(kind).second) {
            base::logWarning("There is no {}", name);
            _missingHandler(kind);
        }
    };
    if (_usesDevices ? _speaker && !_speaker->isPresent() : !_room.hasSpeaker()) {
        report(DeviceKind::Speaker, "speaker");
    }
    if (_listenerCount > 0 && !hasMicrophone()) {
        report(DeviceKind::Microphone, "microphone");
    }
}

} // namespace engine
