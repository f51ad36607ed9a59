/*
 * Decodes sound ahead of the player's clock, converts it to the mixer's format and passes it
 * through a ring that the mixer's callback empties. Each call to play compares the time now being
 * heard with the wanted one, then either tops up the ring or starts over with a new ring,
 * converter and voice.
 */
#include "engine/video/playback/SoundTrack.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/video/playback/Ffmpeg.h"

namespace engine {
namespace {

constexpr double leadSeconds = 0.25;
constexpr double toleratedStray = 0.15;

size_t samplesIn(double seconds) {
    return framesIn(seconds) * MixChannels;
}

void addQueued(SampleRing& queue, std::span<float> block) {
    std::array<float, 256> chunk;
    // Adds to what the block already holds. A block of 600 samples goes in pieces of 256, 256 and
    // 88.
    for (size_t done = 0; done < block.size(); done += chunk.size()) {
        const std::span part = std::span(chunk).first(std::min(chunk.size(), block.size() - done));
        queue.read(part);
        std::ranges::transform(part, block.subspan(done), block.begin() + static_cast<ptrdiff_t>(done), std::plus());
    }
}

} // namespace

SoundTrack::SoundTrack(std::unique_ptr<StreamDecoder> decoder) : _decoder(std::move(decoder)) {}

SoundTrack::~SoundTrack() {
    swr_free(&_converter);
}

void SoundTrack::playAt(double seconds) {
    // What is heard now is the end of the queued sound less what is still queued. Queued until
    // 10.25 with 0.2 left means 10.05: a wanted 10.1 tops up, a wanted 10.3 restarts.
    if (isSounding() && std::abs(_queuedUntil - secondsOf(_queue->size() / MixChannels) - seconds) < toleratedStray)
        fillQueue();
    else
        restartAt(seconds);
}

void SoundTrack::restartAt(double seconds) {
    // The voice's callback refers to the old queue, so the voice has to go before the queue is
    // replaced.
    silence();
    swr_free(&_converter);
    _queue = std::make_unique<SampleRing>(samplesIn(leadSeconds));
    _queuedUntil = seconds;
    _leadingSilence = 0;
    _waiting.clear();

    _decoder->seek(seconds);
    // The seek lands on or before the target as a rule, so frames that end before it are cut to
    // nothing and the loop goes on. Of a frame that straddles it, the part before is dropped.
    while (_waiting.empty()) {
        const std::optional<DecodedFrame> frame = _decoder->next();
        if (!frame)
            break;
        _waiting = inMixFormat(*frame->data);
        const size_t past = std::min(samplesIn(seconds - frame->time), _waiting.size());
        _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<ptrdiff_t>(past));
        _leadingSilence = samplesIn(frame->time - seconds);
    }
    fillQueue();
    _voice = audioSystem().addVoice([&queue = *_queue](std::span<float> block, double) { addQueued(queue, block); });
}

void SoundTrack::fillQueue() {
    const size_t room = samplesIn(leadSeconds) - _queue->size();
    const size_t silent = std::min(_leadingSilence, room);
    _leadingSilence -= silent;
    // No more silence is taken than there is room for, so all of it is written below and none is
    // left in front of later sound.
    _waiting.insert(_waiting.begin(), silent, 0.0f);

    // Past the end of the stream zeros fill the room, which keeps the voice and its timing going
    // while the pictures run on.
    while (_waiting.size() < room) {
        if (const std::optional<DecodedFrame> frame = _decoder->next())
            std::ranges::copy(inMixFormat(*frame->data), std::back_inserter(_waiting));
        else
            _waiting.resize(room);
    }
    _queue->write(std::span(_waiting).first(room));
    _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<ptrdiff_t>(room));
    _queuedUntil += secondsOf(room / MixChannels);
}

std::vector<float> SoundTrack::inMixFormat(const AVFrame& frame) {
    // Allocated without settings: the first conversion configures it from the two frames.
    if (!_converter)
        _converter = swr_alloc();
    const std::unique_ptr<AVFrame, void (*)(AVFrame*)> mixed(av_frame_alloc(),
                                                             [](AVFrame* used) { av_frame_free(&used); });
    av_channel_layout_default(&mixed->ch_layout, MixChannels);
    mixed->format = AV_SAMPLE_FMT_FLT;
    mixed->sample_rate = MixRate;
    if (swr_convert_frame(_converter, mixed.get(), &frame) < 0) {
        // The format has changed in mid-stream; the next frame sets the converter up anew.
        swr_close(_converter);
        return {};
    }
    const auto* samples = reinterpret_cast<const float*>(mixed->data[0]);
    return {samples, samples + static_cast<ptrdiff_t>(mixed->nb_samples) * MixChannels};
}

} // namespace engine
