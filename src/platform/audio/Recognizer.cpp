/*
 * Passes microphone blocks through an optional echo suppressor and a resampler to whichever
 * listeners are on, and queues their findings as text until `takeMessages` collects them. One
 * mutex guards listeners, queues and counters, as blocks arrive on a thread of their own. Expected
 * beats wait for the next analysed block, where their clock times become the grader's.
 */
#include "platform/audio/Recognizer.h"

#include <fmt/format.h>

#include <utility>

namespace platform::audio {
namespace {

// Where "-" parts the fields, numbers are fixed-point: a sign or an exponent would split them.

Message messageOf(const PitchReading& reading) {
    return {"tunerCallFromJava", fmt::format("{:.3f}-{:.5f}", reading.frequency, reading.amplitude)};
}

Message messageOf(const ChordReading& reading, std::span<const int> pitches) {
    std::vector<float> frequencies;
    for (const int pitch : pitches) {
        frequencies.push_back(frequencyOfPitch(static_cast<float>(pitch)));
    }
    // A right chord of three pitches begins "1-3-0-"; the strengths and then the frequencies
    // follow, each list joined by commas.
    return {"chordCallFromJava", fmt::format("{:d}-{}-{:d}-{}-{:.2f}", reading.right, pitches.size(), !reading.right,
                                             fmt::join(reading.strengths, ","), fmt::join(frequencies, ","))};
}

Message messageOf(const BeatResult& result) {
    // Beat 3, heard two steps early, reads "1*3*1*-2*0*3".
    return {"staveCallFromJava",
            fmt::format("{0:d}*{1}*{0:d}*{2}*0*{1}", result.heard, result.index, result.offsetSteps)};
}

/// Switching on what is on changes nothing. True when the listener is new.
template <class Listener>
bool switchListener(std::optional<Listener>& listener, bool on, float gate) {
    if (!on) {
        listener.reset();
    } else if (!listener) {
        listener.emplace().setGate(gate);
        return true;
    }
    return false;
}

} // namespace

void Recognizer::setGate(float decibels) {
    const std::lock_guard lock(_mutex);
    _gate = decibels;
    const auto apply = [&](auto&... listeners) { ((listeners ? listeners->setGate(decibels) : void()), ...); };
    apply(_tuner, _chords, _beats);
}

void Recognizer::suppressEcho(bool on) {
    if (on == (_echo != nullptr)) {
        return;
    }
    // Built before locking, so the microphone's thread need not wait for it. The delay is read
    // only here: a later `setEchoDelay` counts from the next switching on.
    auto other = on ? std::make_unique<EchoSuppressor>(_echoDelay) : nullptr;
    const std::lock_guard lock(_mutex);
    _echo.swap(other);
    // After the swap this is the suppressor just switched off. The sound it still held is
    // analysed, or the stream would have a gap.
    if (other) {
        analyse(other->heldBack());
    }
}

void Recognizer::enableTuner(bool on) {
    const std::lock_guard lock(_mutex);
    switchListener(_tuner, on, _gate);
}

void Recognizer::enableChords(bool on) {
    const std::lock_guard lock(_mutex);
    if (switchListener(_chords, on, _gate)) {
        _chords->expect(_chordPitches);
    }
}

void Recognizer::enableBeats(bool on) {
    const std::lock_guard lock(_mutex);
    if (switchListener(_beats, on, _gate)) {
        _newBeats.clear();
    }
}

void Recognizer::expectChord(std::vector<int> pitches) {
    const std::lock_guard lock(_mutex);
    _chordPitches = std::move(pitches);
    if (_chords) {
        _chords->expect(_chordPitches);
    }
}

void Recognizer::expectBeat(ExpectedBeat beat) {
    const std::lock_guard lock(_mutex);
    if (_beats) {
        beat.seconds += _beatDelay;
        _newBeats.push_back(std::move(beat));
    }
}

void Recognizer::hear(std::span<const float> block, double time) {
    const std::lock_guard lock(_mutex);
    // The count must not include this block yet: a block at 10 s, after 2 s of sound, puts the
    // start at 8 s.
    _streamStart = time - engine::secondsOf(_heardFrames);
    _heardFrames += block.size();
    if (_echo) {
        analyse(_echo->feed(block, time));
    } else {
        analyse(block);
    }
}

std::vector<Message> Recognizer::takeMessages() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_messages, {});
}

// The caller holds `_mutex`.
void Recognizer::analyse(std::span<const float> block) {
    const auto samples = _resampler.feed(block);
    if (_tuner) {
        for (const PitchReading& reading : _tuner->feed(samples)) {
            _messages.push_back(messageOf(reading));
        }
    }
    if (_chords) {
        for (const ChordReading& reading : _chords->feed(samples)) {
            _messages.push_back(messageOf(reading, _chordPitches));
        }
    }
    if (_beats) {
        // With the stream begun at 8 s, 2 s analysed and the grader at 0.5 s, the grader's zero
        // lies at 9.5 s, and a beat at 10.2 s becomes 0.7 s.
        const double graderStart = _streamStart + secondsIn(_analysedSamples) - _beats->now();
        for (ExpectedBeat& beat : std::exchange(_newBeats, {})) {
            beat.seconds -= graderStart;
            _beats->expect(std::move(beat));
        }
        for (const BeatResult& result : _beats->feed(samples)) {
            _messages.push_back(messageOf(result));
        }
    }
    // Counted even with no listener on, so that a grader switched on later finds its place in the
    // stream.
    _analysedSamples += std::ssize(samples);
}

} // namespace platform::audio
