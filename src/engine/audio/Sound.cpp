/*
 * Converts interleaved sound between channel counts and sample rates. `converted` does a whole
 * sound at once, while a `Resampler` can be fed block by block, since its converter keeps its
 * state from one `feed` to the next.
 */
#include "engine/audio/Sound.h"

#include <samplerate.h>

#include <algorithm>
#include <numeric>

namespace engine {

std::vector<float> withChannels(std::span<const float> samples, int from, int to) {
    // Dividing first keeps whole frames only: 7 stereo samples make 3 mono ones.
    std::vector<float> result(samples.size() / from * to);
    for (size_t frame = 0; frame < samples.size() / from; ++frame) {
        const auto source = samples.subspan(frame * from, from);
        if (to == 1) {
            result[frame] = std::accumulate(source.begin(), source.end(), 0.0f) / static_cast<float>(from);
            continue;
        }
        for (int channel = 0; channel < to; ++channel) {
            // Source channels repeat in turn: mono is copied to both sides, and stereo to four
            // channels gives 0, 1, 0, 1.
            result[frame * to + channel] = source[channel % from];
        }
    }
    return result;
}

Sound converted(Sound sound, int rate, int channels) {
    // Resampling is the costly step, so it runs on the smaller number of channels.
    const int fewest = std::min(sound.channels, channels);
    if (sound.channels != fewest) {
        sound.samples = withChannels(sound.samples, sound.channels, fewest);
    }
    if (sound.rate != rate) {
        const size_t frames = framesIn(secondsOf(sound.samples.size() / fewest, sound.rate), rate);
        sound.samples = Resampler(sound.rate, rate, fewest).feed(sound.samples, true);
        // The converter's output may differ a little from the computed length, so it is trimmed or
        // padded with silence.
        sound.samples.resize(frames * fewest);
    }
    if (channels != fewest) {
        sound.samples = withChannels(sound.samples, fewest, channels);
    }
    return {rate, channels, std::move(sound.samples)};
}

Resampler::Resampler(int fromRate, int toRate, int channels)
    : _ratio(static_cast<double>(toRate) / fromRate), _channels(channels),
      _state(src_new(SRC_SINC_FASTEST, channels, nullptr), src_delete) {}

std::vector<float> Resampler::feed(std::span<const float> samples, bool last) {
    if (_ratio == 1) {
        return {samples.begin(), samples.end()};
    }
    constexpr long StepFrames = 2048;
    const float nothing = 0; // The converter wants an address even for no input.
    std::vector<float> result;
    SRC_DATA step{};
    do {
        const size_t filled = result.size();
        // Makes room for a full step, and the resize after the call takes back what was not
        // filled. `data_out` is set anew each time, as growing may move the vector.
        result.resize(filled + StepFrames * _channels);
        step = {};
        step.data_in = samples.empty() ? &nothing : samples.data();
        step.input_frames = static_cast<long>(samples.size()) / _channels;
        step.data_out = result.data() + filled;
        step.output_frames = StepFrames;
        // When true, the converter also gives out the frames it holds back for its filter.
        // Otherwise they wait for the next `feed`.
        step.end_of_input = last;
        step.src_ratio = _ratio;
        src_process(_state.get(), &step);
        result.resize(filled + step.output_frames_gen * _channels);
        samples = samples.subspan(step.input_frames_used * _channels);
    } while (step.output_frames_gen > 0 || step.input_frames_used > 0);
    return result;
}

} // namespace engine
