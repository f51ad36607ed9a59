/*
 * Measures the delay from playing a sound to hearing it through the microphone. `start` opens the
 * microphone and then plays, `hear` collects the blocks, and `takeResult` is polled until the time
 * is up, when it searches the recording for the sound. `makeLatencyTestSound` builds a suitable
 * sound from five rising chirps.
 */
#include "platform/audio/LatencyTest.h"

#include "base/Log.h"
#include "engine/audio/AudioSystem.h"
#include "platform/audio/analysis/LatencyFinder.h"
#include "platform/audio/analysis/Signal.h"

#include <numbers>

namespace platform::audio {

using engine::audioSystem;

void LatencyTest::start() {
    constexpr double LongestLatency = 1;
    // Disconnects first, because the callback of an earlier run writes to `_heard`.
    _microphone.reset();
    _heard = {};
    auto sound = engine::readSound(_soundPath, AnalysisRate, 1);
    // An unreadable sound leaves this empty, and `takeResult` then uses the reported latency.
    _played = sound ? std::move(sound->samples) : std::vector<float>();
    _player.setClip(engine::AudioClip::fromFile(_soundPath));
    // Listening begins before playing, so that the recording covers the start of the sound.
    _microphone = audioSystem().listen([this](std::span<const float> block, double time) { hear(block, time); });
    _startTime = audioSystem().now();
    _endTime = _startTime + secondsIn(std::ssize(_played)) + LongestLatency;
    _player.play();
}

std::optional<double> LatencyTest::takeResult() {
    // Dropping the microphone below makes this true afterwards, so each run gives its result at
    // most once.
    if (!_microphone || audioSystem().now() < _endTime) {
        return std::nullopt;
    }
    const bool listened = audioSystem().hasMicrophone();
    const double reported = audioSystem().reportedLatency();
    _microphone.reset();
    if (!listened) {
        return std::nullopt;
    }
    const auto heard = engine::converted(std::move(_heard), AnalysisRate, 1);
    const auto lag = _played.empty() ? std::nullopt : findLatency(_played, heard.samples);
    if (!lag) {
        base::logWarning("The test sound was not heard; using the latency that the devices report");
    }
    // Only a delay above 0 counts as measured.
    constexpr double Shortest = 0.001;
    // The lag counts from the first heard sample, so it is moved onto the clock: 0.25 + 9.95 -
    // 10.0 gives 0.2 seconds.
    return std::max(lag ? *lag + _heardFrom - _startTime : reported, Shortest);
}

void LatencyTest::hear(std::span<const float> block, double time) {
    const std::lock_guard lock(_mutex);
    // Works out when the recording began, before this block is added: a block at 10.5 with 0.5
    // seconds already held gives 10.0.
    _heardFrom = time - _heard.seconds();
    _heard.samples.insert(_heard.samples.end(), block.begin(), block.end());
}

engine::Sound makeLatencyTestSound() {
    constexpr double ChirpSeconds = 0.16;
    constexpr double Octaves = 3;
    constexpr std::pair<double, double> StartsAndFrequencies[] = {
        {0.15, 392}, {0.42, 523}, {0.78, 440}, {1.01, 659}, {1.43, 587}};
    constexpr double Pi = std::numbers::pi;
    // Growth rate at which the frequency rises eightfold within a chirp, such as from 392 to 3136
    // Hz.
    const double growth = Octaves * std::numbers::ln2 / ChirpSeconds;

    // The last chirp ends at 1.43 + 0.16 = 1.59 seconds, inside the buffer. A later start or
    // longer chirp needs more room.
    engine::Sound sound{engine::MixRate, 1, std::vector<float>(engine::framesIn(1.7))};
    for (const auto& [start, frequency] : StartsAndFrequencies) {
        for (size_t i = 0; i < engine::framesIn(ChirpSeconds); ++i) {
            const double time = engine::secondsOf(i);
            // The integral of the rising frequency; multiplying the momentary frequency by time
            // would give the wrong pitch.
            const double phase = 2 * Pi * frequency * std::expm1(growth * time) / growth;
            const double envelope = 0.4 * std::sin(Pi * time / ChirpSeconds);
            // Assigns instead of adding, which works because no two chirps overlap.
            sound.samples[engine::framesIn(start) + i] = static_cast<float>(envelope * std::sin(phase));
        }
    }
    return sound;
}

} // namespace platform::audio
