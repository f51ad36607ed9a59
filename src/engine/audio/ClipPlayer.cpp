/*
 * One voice in the mixer carries the clip, the one-shots over it and the fading tails of what was
 * cut off. Methods that change what plays take `_mutex`, and so does `mix`, which runs on the
 * speaker's thread while devices are open; `moveTo`, `fadeOut` and `mixClip` expect it to be held
 * already. A jump only sets `_position` and drops the stream, and the next `mixClip` opens a new
 * one there.
 */
#include "engine/audio/ClipPlayer.h"

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

/// Returns the part of the block that the stream was too short to fill.
std::span<float> addStream(SoundStream& stream, std::span<float> block, float volume, FadeIn* fadeIn = nullptr) {
    auto samples = stream.read(block.size() / MixChannels);
    if (fadeIn) {
        fadeIn->apply(samples);
    }
    for (size_t i = 0; i < samples.size(); ++i) {
        block[i] += samples[i] * volume;
    }
    // Empty when the stream filled the whole block. The callers take anything else as the end of
    // the stream.
    return block.subspan(samples.size());
}

} // namespace

// Both callbacks may run on another thread once connected. `_voice` is the last member, so it is
// made after the state they use and dropped before it.
ClipPlayer::ClipPlayer()
    : _voice(audioSystem().addVoice([this](std::span<float> block, double time) { mix(block, time); },
                                    [this] { return isSounding(); })) {}

void ClipPlayer::setClip(AudioClipPtr clip) {
    const std::lock_guard lock(_mutex);
    // Must come first: it reads the tail from the old stream, and only while `_playing` is still
    // set.
    fadeOut(false);
    _clip = std::move(clip);
    _playing = false;
    moveTo(0);
}

void ClipPlayer::play() {
    const std::lock_guard lock(_mutex);
    if (_playing) {
        fadeOut(false);
        moveTo(0);
    }
    // Set before the wake, so that `isSounding` already answers true when the speaker's thread
    // asks.
    _playing = _clip != nullptr;
    audioSystem().wake();
}

void ClipPlayer::pause() {
    const std::lock_guard lock(_mutex);
    fadeOut(false);
    _playing = false;
}

void ClipPlayer::stop() {
    const std::lock_guard lock(_mutex);
    fadeOut(true);
    _playing = false;
    _shots.clear();
    moveTo(0);
}

bool ClipPlayer::isPlaying() const {
    const std::lock_guard lock(_mutex);
    return _playing;
}

float ClipPlayer::time() const {
    const std::lock_guard lock(_mutex);
    return static_cast<float>(secondsOf(_position));
}

void ClipPlayer::setTime(float seconds) {
    const std::lock_guard lock(_mutex);
    fadeOut(false);
    moveTo(_clip ? std::min(seconds, _clip->length()) : 0);
}

void ClipPlayer::setLoop(bool loop) {
    const std::lock_guard lock(_mutex);
    _loop = loop;
}

void ClipPlayer::setVolume(float volume) {
    const std::lock_guard lock(_mutex);
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void ClipPlayer::playOneShot(const AudioClipPtr& clip, float volume) {
    if (!clip) {
        return;
    }
    // Opened before taking the lock, so that the mixer does not wait for it.
    Shot shot{.stream = clip->stream(), .volume = volume};
    const std::lock_guard lock(_mutex);
    _shots.push_back(std::move(shot));
    audioSystem().wake();
}

void ClipPlayer::playScheduled(const AudioClipPtr& clip, double time) {
    if (!clip) {
        return;
    }
    Shot shot{.stream = clip->stream(), .start = time};
    const std::lock_guard lock(_mutex);
    for (Shot& earlier : _shots) {
        // Plain one-shots have no `start` and play on. With clips at 10, 12 and 14 s, the second
        // cuts the first at 12 and the third cuts the second at 14, leaving the first cut as it
        // was.
        if (earlier.start && !earlier.cut) {
            earlier.cut = time;
        }
    }
    _shots.push_back(std::move(shot));
    audioSystem().wake();
}

bool ClipPlayer::isSounding() const {
    const std::lock_guard lock(_mutex);
    return _playing || !_shots.empty() || _fadeOut.isSounding();
}

void ClipPlayer::moveTo(double seconds) {
    _position = framesIn(seconds);
    _stream.reset();
}

void ClipPlayer::fadeOut(bool shots) {
    if (_playing && _stream) {
        _fadeOut.add(_stream->read(FadeOut::Frames), _volume);
    }
    _stream.reset();
    for (Shot& shot : _shots) {
        // A shot still waiting for its time has made no sound, so it has no tail to fade.
        if (shots && shot.started) {
            _fadeOut.add(shot.stream.read(FadeOut::Frames), shot.volume * _volume);
        }
    }
}

void ClipPlayer::mix(std::span<float> block, double time) {
    const std::lock_guard lock(_mutex);
    _fadeOut.mix(block);
    mixClip(block);
    // An index into the block, held to its size: a moment 100 frames in gives 200 in stereo, and
    // one beyond the block gives its end.
    const auto sampleAt = [&](double moment) { return std::min(framesIn(moment - time) * MixChannels, block.size()); };
    for (Shot& shot : _shots) {
        const size_t end = shot.cut ? sampleAt(*shot.cut) : block.size();
        const size_t begin = std::min(sampleAt(shot.start.value_or(time)), end);
        const auto unfilled = addStream(shot.stream, block.subspan(begin, end - begin), shot.volume * _volume);
        shot.started = shot.started || begin < end;
        // A shot that starts after this block gets an empty span, which counts as filled, so it
        // stays in the list. It goes when its stream runs short or its cut falls inside the block.
        shot.ended = !unfilled.empty() || end < block.size();
    }
    _shots.remove_if([](const Shot& shot) { return shot.ended; });
}

void ClipPlayer::mixClip(std::span<float> block) {
    // Goes round again for a loop, without a gap: with 300 frames left and a block of 1024, the
    // other 724 come from the clip's start.
    while (_playing && !block.empty()) {
        if (!_stream) {
            _stream = _clip->stream(secondsOf(_position));
            // A start or loop from 0 keeps its attack; only a stream opened further in rises from
            // silence.
            _fadeIn.begin(_position > 0);
        }
        const auto unfilled = addStream(*_stream, block, _volume, &_fadeIn);
        _position += (block.size() - unfilled.size()) / MixChannels;
        if (!unfilled.empty()) {
            _playing = _loop && _position > 0; // An empty clip would loop for ever.
            moveTo(0);
        }
        block = unfilled;
    }
}

} // namespace engine
