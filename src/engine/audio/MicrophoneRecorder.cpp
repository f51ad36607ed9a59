/*
 * While connected as a listener, the recorder resamples each microphone block and writes it round
 * a fixed buffer. `_mutex` guards the buffer, since blocks may arrive on the microphone's thread.
 */
#include "engine/audio/MicrophoneRecorder.h"

#include "engine/audio/AudioSystem.h"

#include <SDL.h>

namespace engine {

int MicrophoneRecorder::deviceCount() {
    if (!audioSystem().usesDevices())
        return 1;
    // SDL takes 1 to mean recording devices, and returns -1 when it cannot list them, which counts
    // as none here.
    return std::max(SDL_GetNumAudioDevices(1), 0);
}

MicrophoneRecorder::Range MicrophoneRecorder::frequencyRange() {
    return {MixRate, MixRate};
}

void MicrophoneRecorder::start(double seconds, int rate) {
    end();
    {
        const std::lock_guard lock(_mutex);
        _rate = std::max(rate, 1);
        // At least one sample, even for 0 s, because `receive` takes the position modulo this
        // size.
        _buffer.assign(std::max<size_t>(framesIn(seconds, _rate), 1), 0.0f);
        _position = 0;
        _resampler = std::make_unique<Resampler>(MixRate, _rate);
    }
    // Connected last, as blocks may arrive at once and need the buffer and resampler.
    _listening = audioSystem().listen([this](std::span<const float> block, double) { receive(block); });
}

void MicrophoneRecorder::end() {
    // The connection is dropped outside the lock that its function takes.
    _listening.reset();
}

bool MicrophoneRecorder::isRecording() const {
    return _listening != nullptr;
}

size_t MicrophoneRecorder::position() const {
    const std::lock_guard lock(_mutex);
    return _position;
}

Sound MicrophoneRecorder::sound() const {
    const std::lock_guard lock(_mutex);
    return {.rate = _rate, .channels = 1, .samples = _buffer};
}

void MicrophoneRecorder::receive(std::span<const float> block) {
    const std::lock_guard lock(_mutex);
    for (const float sample : _resampler->feed(block)) {
        _buffer[_position] = sample;
        _position = (_position + 1) % _buffer.size();
    }
}

} // namespace engine
