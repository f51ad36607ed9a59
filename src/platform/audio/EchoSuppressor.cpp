/*
 * Removes the program's own output from microphone samples with the Speex echo canceller. An
 * output tap calls `remember`, which keeps the last two seconds played, in mono, along with the
 * time at which they end. `feed` queues what was heard, has `appendPlayed` queue equally many
 * samples from `_lead` seconds earlier, and filters both queues frame by frame. The mutex guards
 * the output history that the two sides share.
 */
#include "platform/audio/EchoSuppressor.h"

#include "engine/audio/AudioSystem.h"

#include <speex/speex_echo.h>

namespace platform::audio {
namespace {

constexpr size_t FrameSize = 256;
// The longest echo the filter can model: 24 frames of 256 samples.
constexpr int TailSamples = 6144;
/// The filter's window opens this long before the measured echo.
constexpr double Margin = 0.03;
constexpr size_t RememberedSamples = 2 * engine::MixRate;
constexpr int64_t LargestSlip = engine::MixRate / 50;
constexpr float FullScale = 32767;

using Frame = std::array<spx_int16_t, FrameSize>;

// Needs at least `FrameSize` samples and removes them from the front. Clamping comes first because
// 1.5 times full scale would not fit in 16 bits.
Frame takeFrame(std::vector<float>& samples) {
    Frame frame;
    for (size_t i = 0; i < FrameSize; ++i) {
        frame[i] = static_cast<spx_int16_t>(std::clamp(samples[i], -1.0f, 1.0f) * FullScale);
    }
    samples.erase(samples.begin(), samples.begin() + FrameSize);
    return frame;
}

} // namespace

// A latency of 0.2 gives a lead of 0.17; one below the margin gives 0. `_tap` is the last member,
// so the buffers and mutex exist before its callback can use them.
EchoSuppressor::EchoSuppressor(double latency)
    : _lead(std::max(latency - Margin, 0.0)),
      _filter(speex_echo_state_init(FrameSize, TailSamples), speex_echo_state_destroy),
      _tap(engine::audioSystem().tapOutput(
          [this](std::span<const float> block, double time) { remember(block, time); })) {
    int rate = engine::MixRate;
    speex_echo_ctl(_filter.get(), SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
}

std::vector<float> EchoSuppressor::feed(std::span<const float> heard, double time) {
    _heard.insert(_heard.end(), heard.begin(), heard.end());
    appendPlayed(heard.size(), time - _lead);
    std::vector<float> cleaned;
    // Both queues grow and shrink by the same amounts, so `_played` has a frame whenever `_heard`
    // does. From empty, 300 samples return 256 and hold back 44.
    while (_heard.size() >= FrameSize) {
        Frame frame;
        speex_echo_cancellation(_filter.get(), takeFrame(_heard).data(), takeFrame(_played).data(), frame.data());
        for (const spx_int16_t sample : frame) {
            cleaned.push_back(sample / FullScale);
        }
    }
    return cleaned;
}

void EchoSuppressor::remember(std::span<const float> output, double time) {
    const auto mono = engine::withChannels(output, engine::MixChannels, 1);
    const std::lock_guard lock(_outputMutex);
    _output.insert(_output.end(), mono.begin(), mono.end());
    _output.erase(_output.begin(), _output.end() - std::min<ptrdiff_t>(std::ssize(_output), RememberedSamples));
    // Counts all samples ever played, not those kept, so positions stay meaningful after old ones
    // are dropped.
    _outputCount += std::ssize(mono);
    _outputEndTime = time + engine::secondsOf(mono.size());
}

void EchoSuppressor::appendPlayed(size_t count, double time) {
    const std::lock_guard lock(_outputMutex);
    // The filter needs an unbroken signal, so the cursor follows the clock only when it has slipped far.
    const int64_t byClock = _outputCount - std::llround((_outputEndTime - time) * engine::MixRate);
    // `byClock` is the position of the sample played at `time`: with 96000 counted, an end 0.5
    // seconds later and a rate of 48000, it is 72000.
    if (!_cursor || std::abs(*_cursor - byClock) > LargestSlip) {
        _cursor = byClock;
    }
    for (size_t i = 0; i < count; ++i) {
        // Turns the running position into an index in the kept samples. Positions not yet played
        // or already dropped read as silence, and the cursor still advances.
        const int64_t place = (*_cursor)++ - (_outputCount - std::ssize(_output));
        _played.push_back(place >= 0 && place < std::ssize(_output) ? _output[place] : 0);
    }
}

} // namespace platform::audio
