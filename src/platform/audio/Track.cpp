#include "platform/audio/Track.h"

#include "base/Log.h"

#include <soundtouch/SoundTouch.h>

namespace platform::audio {

using engine::MixChannels;

Track::Track(std::span<const base::Path> files) {
    for (const base::Path& file : files) {
        if (auto clip = engine::AudioClip::fromFile(file)) {
            _clips.push_back(std::move(clip));
        } else {
            base::logWarning("Skipping the unreadable clip \"{}\"", file.string());
        }
    }
}

Track::~Track() = default;

void Track::setStart(float seconds) {
    _start = seconds > 0 ? seconds : 0;
    if (_state == State::Playing) {
        play();
    }
}

void Track::setSpeed(float speed) {
    constexpr float Slowest = 0.1f;
    constexpr float Fastest = 2;
    _speed = speed > Slowest ? std::min(speed, Fastest) : Slowest;
}

void Track::play() {
    stop();
    _state = State::Playing;
    double rest = _start;
    for (_nextClip = 0; _nextClip < _clips.size() && !_stream; ++_nextClip) {
        if (rest < _clips[_nextClip]->length()) {
            _stream = _clips[_nextClip]->stream(rest);
        }
        rest -= _clips[_nextClip]->length();
    }
}

void Track::stop() {
    _state = State::Stopped;
    _stream.reset();
    _stretcher.reset();
}

void Track::mix(std::span<float> block) {
    if (_state != State::Playing) {
        return;
    }
    const size_t frames = block.size() / MixChannels;
    const auto samples = _speed != 1 || _stretcher ? readStretched(frames) : readClips(frames);
    if (!_muted) {
        std::transform(samples.begin(), samples.end(), block.begin(), block.begin(), std::plus());
    }
    if (samples.size() < block.size()) {
        _state = State::Ended;
    }
}

std::optional<double> Track::takeEnd() {
    if (_state != State::Ended) {
        return std::nullopt;
    }
    stop();
    double length = 0;
    for (const auto& clip : _clips) {
        length += clip->length();
    }
    return length;
}

std::vector<float> Track::readClips(size_t frames) {
    std::vector<float> samples;
    while (_stream) {
        const auto piece = _stream->read(frames - samples.size() / MixChannels);
        samples.insert(samples.end(), piece.begin(), piece.end());
        if (samples.size() == frames * MixChannels) {
            break;
        }
        _stream = _nextClip < _clips.size() ? std::optional(_clips[_nextClip++]->stream()) : std::nullopt;
    }
    return samples;
}

std::vector<float> Track::readStretched(size_t frames) {
    if (!_stretcher) {
        _stretcher = std::make_unique<soundtouch::SoundTouch>();
        _stretcher->setSampleRate(engine::MixRate);
        _stretcher->setChannels(MixChannels);
    }
    _stretcher->setTempo(_speed);
    while (_stream && _stretcher->numSamples() < frames) {
        const auto piece = readClips(frames);
        _stretcher->putSamples(piece.data(), static_cast<unsigned>(piece.size() / MixChannels));
        if (!_stream) {
            _stretcher->flush();
        }
    }
    std::vector<float> samples(frames * MixChannels);
    samples.resize(_stretcher->receiveSamples(samples.data(), static_cast<unsigned>(frames)) * MixChannels);
    return samples;
}

} // namespace platform::audio
