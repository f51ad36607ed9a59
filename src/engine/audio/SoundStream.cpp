/*
 * Decodes a reader's sound in steps, brings it to the mixer's channels and rate, and keeps in
 * `_decoded` what one `read` leaves for the next.
 */
#include "engine/audio/SoundStream.h"

#include <algorithm>

namespace engine {

// When the seek to `start` fails, the stream counts as drained from the beginning and gives no
// samples.
SoundStream::SoundStream(SoundReader reader, double start)
    : _reader(std::move(reader)), _resampler(_reader.rate(), MixRate, MixChannels),
      _drained(start > 0 && !_reader.seek(start)) {}

std::vector<float> SoundStream::read(size_t frames) {
    constexpr size_t StepFrames = 1024;
    const size_t wanted = frames * MixChannels;
    while (_decoded.size() < wanted && !_drained) {
        const auto piece = withChannels(_reader.read(StepFrames), _reader.channels(), MixChannels);
        // A short piece marks the end; feeding it as the last one brings out what the resampler
        // held back.
        _drained = piece.size() < StepFrames * MixChannels;
        const auto resampled = _resampler.feed(piece, _drained);
        _decoded.insert(_decoded.end(), resampled.begin(), resampled.end());
    }
    const auto end = _decoded.begin() + static_cast<ptrdiff_t>(std::min(wanted, _decoded.size()));
    std::vector<float> samples(_decoded.begin(), end);
    _decoded.erase(_decoded.begin(), end);
    return samples;
}

} // namespace engine
