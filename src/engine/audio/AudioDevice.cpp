#include "engine/audio/AudioDevice.h"

#include "base/Log.h"
#include "engine/audio/Sound.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr size_t BlockFrames = 256;
constexpr size_t DeviceFrames = 512;
constexpr size_t BuffersAhead = 3;
constexpr size_t RingFrames = MixRate;
constexpr auto Nap = std::chrono::milliseconds(2);

/// Block times count samples, so that they are evenly spaced, and lean gently towards the clock, so that they do not
/// drift from it. After a drop-out they jump.
double steadied(double counted, double observed) {
    constexpr double DropOut = 0.08;
    constexpr double Lean = 0.002;
    const double error = observed - counted;
    return std::abs(error) > DropOut ? observed : counted + error * Lean;
}

} // namespace

AudioDevice::AudioDevice(DeviceKind kind, Clock clock, Work work)
    : _kind(kind), _channels(kind == DeviceKind::Speaker ? MixChannels : 1), _clock(std::move(clock)),
      _work(std::move(work)), _ring(RingFrames * _channels) {
    SDL_AudioSpec wanted{};
    wanted.freq = MixRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(_channels);
    wanted.samples = DeviceFrames;
    wanted.callback = exchange;
    wanted.userdata = this;

    SDL_AudioSpec given{};
    _driverStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (_driverStarted) {
        const bool captures = kind == DeviceKind::Microphone;
        _id = SDL_OpenAudioDevice(nullptr, captures, &wanted, &given, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    }
    if (_id != 0) {
        _deviceFrames = given.samples;
        SDL_PauseAudioDevice(_id, 0);
    } else {
        base::logInfo("Cannot open a sound device: {}", SDL_GetError());
    }
    _thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

AudioDevice::~AudioDevice() {
    _thread = {};
    if (_id != 0) {
        SDL_CloseAudioDevice(_id);
    }
    if (_driverStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioDevice::isPresent() const {
    return _id != 0 && SDL_GetAudioDeviceStatus(_id) == SDL_AUDIO_PLAYING;
}

double AudioDevice::latency() const {
    return secondsOf(_deviceFrames * (_kind == DeviceKind::Speaker ? BuffersAhead + 1 : 1));
}

void AudioDevice::exchange(void* self, uint8_t* bytes, int count) {
    auto& device = *static_cast<AudioDevice*>(self);
    const std::span samples(reinterpret_cast<float*>(bytes), count / sizeof(float));
    if (device._kind == DeviceKind::Speaker) {
        device._ring.read(samples);
    } else {
        device._ring.write(samples);
    }
    // Waking the serving thread waits for nothing: no lock is taken here.
    device._exchanged.notify_one();
}

std::optional<double> AudioDevice::dueTime() const {
    const size_t waiting = _ring.size() / _channels;
    if (_kind == DeviceKind::Speaker) {
        return waiting < _deviceFrames * BuffersAhead ? std::optional(_clock() + secondsOf(waiting)) : std::nullopt;
    }
    return waiting >= BlockFrames ? std::optional(_clock() - secondsOf(waiting)) : std::nullopt;
}

void AudioDevice::serve(const std::stop_token& stop) {
    std::vector<float> block(BlockFrames * _channels);
    double time = _clock();
    while (!stop.stop_requested()) {
        const bool present = isPresent();
        const auto due = present ? dueTime() : time <= _clock() ? std::optional(time) : std::nullopt;
        if (!due && present) {
            // A wake-up that comes between the check and the wait is lost, and the wait lasts a device buffer, for
            // which the buffers ahead leave ample time.
            std::unique_lock lock(_exchanging);
            _exchanged.wait_for(lock, std::chrono::duration<double>(secondsOf(_deviceFrames)));
            continue;
        }
        if (!due) {
            std::this_thread::sleep_for(Nap);
            continue;
        }
        time = steadied(time, *due);
        if (_kind == DeviceKind::Microphone) {
            _ring.read(block);
        }
        _work(block, time);
        if (_kind == DeviceKind::Speaker && present) {
            _ring.write(block);
        }
        time += secondsOf(BlockFrames);
    }
}

} // namespace engine
