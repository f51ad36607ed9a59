#include "platform/midi/ScorePlayer.h"

#include "base/Log.h"
#include "engine/audio/AudioSystem.h"

namespace platform::midi {
namespace {

/// A score's own dynamics are softer than the velocities that lessons give their single sounds, so its player is 6 dB
/// louder than theirs: about as loud as the voice that teaches.
constexpr float Gain = 2.2f;

/// The caller's cursor may be a frame past the beat that it means to start on.
constexpr double SeekSlack = 0.03;

/// A note on the end itself belongs to what comes after it, even when the two times were summed differently.
constexpr double EndSlack = 0.001;

bool anyNote(const Note&) {
    return true;
}

} // namespace

ScorePlayer::ScorePlayer(Sequence sequence, std::unique_ptr<Synth> synth)
    : _sequence(std::move(sequence)), _synth(std::move(synth)), _muted{{_sequence.clickTrack(), 0}} {
    _synth->setGain(Gain);
    for (const Note& note : _sequence.notes) {
        _parts.emplace(note.track, note.voice);
    }
    _voice = engine::audioSystem().addVoice([this](std::span<float> block, double) {
        const std::lock_guard lock(_mutex);
        _synth->mix(block, [this] { step(); });
    });
}

void ScorePlayer::start(std::optional<double> time) {
    const std::lock_guard lock(_mutex);
    if (!time && _playing) {
        return;
    }
    if (!time && _time >= _sequence.length) {
        time = 0;
    }
    if (time) {
        _synth->damp(anyNote);
        _time = *time > 0 ? *time : 0;
        _nextNote =
            std::ranges::lower_bound(_sequence.notes, _time - SeekSlack, {}, &Note::start) - _sequence.notes.begin();
    }
    _end.reset();
    _playing = true;
}

void ScorePlayer::stop() {
    const std::lock_guard lock(_mutex);
    _playing = false;
    _synth->release(anyNote);
}

double ScorePlayer::time() const {
    const std::lock_guard lock(_mutex);
    return std::min(_time, _sequence.length);
}

void ScorePlayer::setSpeed(double speed) {
    if (!(speed > 0) || !std::isfinite(speed)) {
        base::logWarning("A score cannot be played at speed {}", speed);
        return;
    }
    const std::lock_guard lock(_mutex);
    _speed = speed;
}

void ScorePlayer::setMuted(int track, std::optional<int> voice, bool muted) {
    const std::lock_guard lock(_mutex);
    for (const Part& part : _parts) {
        if (part.first != track || (voice && part.second != *voice)) {
            continue;
        }
        if (muted) {
            _muted.insert(part);
        } else {
            _muted.erase(part);
        }
    }
    _synth->damp([this](const Note& note) { return isMuted(note); });
}

void ScorePlayer::setEnd(std::optional<double> end) {
    const std::lock_guard lock(_mutex);
    _end = end;
}

void ScorePlayer::setPatch(int track, Patch patch) {
    if (track < 0 || track > _sequence.clickTrack()) {
        base::logWarning("The score has no track {}", track);
        return;
    }
    const std::lock_guard lock(_mutex);
    _sequence.patches[track] = patch;
}

void ScorePlayer::step() {
    if (!_playing) {
        return;
    }
    const double advance = Synth::StepSeconds * _speed;
    const std::vector<Note>& notes = _sequence.notes;
    const double until = _end ? std::min(_time + advance / 2, *_end - EndSlack) : _time + advance / 2;
    for (; _nextNote < notes.size() && notes[_nextNote].start < until; ++_nextNote) {
        const Note& note = notes[_nextNote];
        if (!isMuted(note)) {
            _synth->strike(note, _sequence.patches[note.track]);
        }
    }
    _synth->follow(_time);
    _time += advance;
    if (_time >= _sequence.length && _nextNote == notes.size()) {
        _playing = false;
        _synth->release(anyNote);
    }
}

} // namespace platform::midi
