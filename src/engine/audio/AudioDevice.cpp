#include "engine/audio/AudioDevice.h"

#include "base/Log.h"
#include "engine/audio/Sound.h"

#include <SDL.h>

#include <utility>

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
    _driverStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open();
    if (_id == 0)
        base::logInfo("Cannot open a sound device: {}", SDL_GetError());
    _present = isPlaying();
    _lastNeeded = _clock();
    _thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

AudioDevice::~AudioDevice() {
    _thread = {};
    close();
    if (_driverStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::open() {
    _lastOpened = _clock();
    if (!_driverStarted)
        return;
    const bool wasPresent = _wasPresent;
    SDL_AudioSpec wanted{};
    wanted.freq = MixRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(_channels);
    wanted.samples = DeviceFrames;
    wanted.callback = exchange;
    wanted.userdata = this;
    SDL_AudioSpec given{};
    const bool captures = _kind == DeviceKind::Microphone;
    _id = SDL_OpenAudioDevice(nullptr, captures, &wanted, &given, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (_id != 0) {
        _deviceFrames = given.samples;
        SDL_PauseAudioDevice(_id, 0);
    }
    _wasPresent = _id != 0;
    if (wasPresent && _id == 0)
        base::logInfo("Cannot open a sound device again: {}", SDL_GetError());
}

void AudioDevice::close() {
    if (const uint32_t id = _id.exchange(0); id != 0)
        SDL_CloseAudioDevice(id);
    // Whatever the ring held was for the device that went.
    std::vector<float> rest(_ring.size());
    _ring.read(rest);
}

bool AudioDevice::isPlaying() const {
    const uint32_t id = _id;
    return id != 0 && SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING;
}

void AudioDevice::wake() {
    {
        const std::lock_guard lock(_restMutex);
        _wakeAsked = true;
    }
    _woken.notify_one();
}

bool AudioDevice::mayRest(bool needed, double time) {
    // Long enough for the gaps between a slow metronome's clicks, and for a sound that is started again soon after it
    // ended, as a player's taps do.
    constexpr double RestAfter = 3;
    if (_kind != DeviceKind::Speaker)
        return false;
    const std::lock_guard lock(_restMutex);
    if (needed || std::exchange(_wakeAsked, false)) {
        _lastNeeded = time;
        return false;
    }
    return time - _lastNeeded > RestAfter;
}

bool AudioDevice::rest(const std::stop_token& stop) {
    // Resting first, so that a device closed on purpose is never taken for one that went missing.
    _present = _wasPresent.load();
    _resting = true;
    close();
    {
        std::unique_lock lock(_restMutex);
        _woken.wait(lock, stop, [this] { return _wakeAsked; });
        _wakeAsked = false;
        _lastNeeded = _clock();
    }
    if (stop.stop_requested())
        return false;
    open();
    _resting = false;
    return true;
}

void AudioDevice::reopenAfterAWhile() {
    // Often enough to take a speaker or a headset that is plugged in again while a song plays, and seldom enough that
    // a machine without one does not spend its time asking for it.
    constexpr double RetryEvery = 1;
    if (_clock() - _lastOpened < RetryEvery)
        return;
    close();
    open();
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
        const bool present = isPlaying();
        _present = present;
        const auto due = present ? dueTime() : time <= _clock() ? std::optional(time) : std::nullopt;
        if (!due && present) {
            // A wake-up that comes between the check and the wait is lost, and the wait lasts a device buffer, for
            // which the buffers ahead leave ample time.
            std::unique_lock lock(_exchanging);
            _exchanged.wait_for(lock, std::chrono::duration<double>(secondsOf(_deviceFrames)));
            continue;
        }
        if (!due) {
            if (!present)
                reopenAfterAWhile();
            std::this_thread::sleep_for(Nap);
            continue;
        }
        time = steadied(time, *due);
        if (_kind == DeviceKind::Microphone) {
            _ring.read(block);
        }
        const bool needed = _work(block, time);
        if (_kind == DeviceKind::Speaker && present) {
            _ring.write(block);
        }
        time += secondsOf(BlockFrames);
        if (mayRest(needed, time)) {
            if (!rest(stop))
                return;
            time = _clock();
        }
    }
}

} // namespace engine
