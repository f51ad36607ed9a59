#include "platform/audio/Track.h"

#include "base/Log.h"

#include <soundtouch/SoundTouch.h>

namespace platform::audio {

using engine::MixChannels;

namespace {

// The stretcher lays the sound down in short overlapping pieces, each at the pace of the file, so within a piece the
// sound drifts from its place: ahead of it when slower, behind it when faster. Short pieces keep the drift small
// enough for playing along; SoundTouch's own choice for slow speeds is more than twice as long.
constexpr int PieceMilliseconds = 40;
constexpr int SeekMilliseconds = 15;

// How far, in frames of the file, the stretched sound runs ahead of its place on average, for the stretcher as set.
// Slower, every stretch of the file is heard in two pieces, and a beat is first heard near the end of the earlier
// one; faster, every stretch is heard once, and the drift is spread evenly over the piece.
double stretchLead(const soundtouch::SoundTouch& stretcher, double speed) {
    const double piece = stretcher.getSetting(SETTING_NOMINAL_OUTPUT_SEQUENCE);
    const double whole = piece + stretcher.getSetting(SETTING_OVERLAP_MS) * engine::MixRate / 1000.0;
    return speed < 1 ? (1 - speed) * (whole - speed * piece / 2) : (1 - speed) * piece / 2;
}

} // namespace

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
    _fadeIn.begin(_start > 0);
    double rest = _start;
    if (_speed != 1) {
        // Begin the file early or late by the stretcher's lead, with silence for what lies before its start.
        startStretcher();
        rest -= stretchLead(*_stretcher, _speed) / engine::MixRate;
        if (rest < 0) {
            const std::vector<float> silence(engine::framesIn(-rest) * MixChannels);
            _stretcher->putSamples(silence.data(), static_cast<unsigned>(silence.size() / MixChannels));
            rest = 0;
        }
    }
    for (_nextClip = 0; _nextClip < _clips.size() && !_stream; ++_nextClip) {
        if (rest < _clips[_nextClip]->length()) {
            _stream = _clips[_nextClip]->stream(rest);
        }
        rest -= _clips[_nextClip]->length();
    }
}

void Track::stop() {
    if (_state == State::Playing && !_muted) {
        _fadeOut.add(read(engine::FadeOut::Frames), 1);
    }
    _state = State::Stopped;
    _stream.reset();
    _stretcher.reset();
}

void Track::mix(std::span<float> block) {
    _fadeOut.mix(block);
    if (_state != State::Playing) {
        return;
    }
    const size_t frames = block.size() / MixChannels;
    auto samples = read(frames);
    _fadeIn.apply(samples);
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

std::vector<float> Track::read(size_t frames) {
    return _speed != 1 || _stretcher ? readStretched(frames) : readClips(frames);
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

void Track::startStretcher() {
    _stretcher = std::make_unique<soundtouch::SoundTouch>();
    _stretcher->setSampleRate(engine::MixRate);
    _stretcher->setChannels(MixChannels);
    _stretcher->setTempo(_speed);
    _stretcher->setSetting(SETTING_SEQUENCE_MS, PieceMilliseconds);
    _stretcher->setSetting(SETTING_SEEKWINDOW_MS, SeekMilliseconds);
}

std::vector<float> Track::readStretched(size_t frames) {
    if (!_stretcher) {
        startStretcher();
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
