/*
 * Follows one strum at a time through the incoming samples and gives it at most one reading. On
 * each hop an onset opens or extends the strum, and once enough sound has gathered, a look
 * measures it against the expected pitches. Looks repeat from the same start: the first right one
 * is reported at once, while a wrong one is held back until the strum is given up.
 */
#include "platform/audio/analysis/ChordChecker.h"

#include <utility>

#include "platform/audio/analysis/NoteMatch.h"

namespace platform::audio {
namespace {

constexpr SampleCount LookLength = Strike::MaxLength;
constexpr SampleCount LookInterval = samplesIn(0.08);

/// A strum is given up this long after its last string, or after its first when strings keep coming.
constexpr SampleCount Patience = samplesIn(0.5);
constexpr SampleCount LongestStrum = samplesIn(1.2);

constexpr float FaintestStrength = 0.03f;

constexpr float SteadyDriftCents = 6;
constexpr float MinSteadyShare = 0.6f;
constexpr float MinLateOverEarly = 0.7f;

constexpr float MinRisenShare = 0.1f;

/// Strings that beat, or a knock while they ring, make an onset too.
bool isNewSound(const Strike& strike) {
    float power = 0;
    for (const Partial& partial : strike.partials) {
        power += partial.amplitude * partial.amplitude;
    }
    return strike.risenPower > MinRisenShare * power;
}

/// Whether most of the new sound is partials that hold their pitch and ring on, as those of strings do.
bool soundsLikeStrings(const Strike& strike) {
    float steadyPower = 0;
    for (const Partial& partial : strike.partials) {
        if (partial.driftCents < SteadyDriftCents && partial.late > MinLateOverEarly * partial.early) {
            steadyPower += partial.risen * partial.risen;
        }
    }
    return steadyPower > MinSteadyShare * strike.risenPower;
}

/// Spreads the audible strengths evenly in decibels over the bar heights.
int levelOf(float strength) {
    if (strength <= FaintestStrength) {
        return ChordReading::WrongString;
    }
    // Strengths are relative to the strongest partial, so they end at 1, which gives height 1 and
    // level 7. A strength of 0.173 gives height 0.5 and level 3 + 2 = 5.
    const float height = 1 - std::log(strength) / std::log(FaintestStrength);
    constexpr int Steps = ChordReading::LoudString - ChordReading::FaintString;
    return ChordReading::FaintString + static_cast<int>(std::lround(height * Steps));
}

} // namespace

void ChordChecker::expect(std::vector<int> pitches) {
    _pitches = std::move(pitches);
    _strum.reset();
}

std::vector<ChordReading> ChordChecker::feed(std::span<const float> samples) {
    std::vector<ChordReading> readings;
    _history.append(samples, OnsetDetector::Hop, [&] {
        // The detector advances even while no pitches are expected, so that it keeps up with the
        // history. Its onsets are dropped then, which also keeps an empty list from
        // `NoteMatch::of`.
        if (const std::optional<Onset> onset = _detector.advance(_history); onset && !_pitches.empty()) {
            noteOnset(onset->position);
        }
        if (std::optional<ChordReading> reading = followStrum()) {
            readings.push_back(std::move(*reading));
        }
    });
    return readings;
}

void ChordChecker::noteOnset(SampleCount onset) {
    if (!_strum) {
        _strum =
            Strum{.start = onset, .lastOnset = onset, .nextLook = onset + LookLength, .wrongReading = {}, .looks = {}};
    }
    _strum->lastOnset = onset;
}

std::optional<ChordReading> ChordChecker::followStrum() {
    if (!_strum || _history.end() < _strum->nextLook) {
        return std::nullopt;
    }
    _strum->nextLook += LookInterval;
    std::optional<ChordReading> reading = look();
    if (reading && reading->right) {
        _strum.reset();
        return reading;
    }
    if (!_strum->wrongReading) {
        _strum->wrongReading = std::move(reading);
    }

    const bool over = _history.end() >= _strum->lastOnset + Patience;
    if (!over && _history.end() < _strum->start + LongestStrum) {
        return std::nullopt;
    }
    const Strum finished = *std::exchange(_strum, std::nullopt);
    // Strings kept coming, so the newest onset opens the next strum: with the last one at 1.1 s,
    // the strum closes at the first look from 1.2 s on, and the next starts at 1.1 s. `_strum`
    // must be empty by now, or this would only move `lastOnset`.
    if (!over) {
        noteOnset(finished.lastOnset);
    }
    return finished.wrongReading;
}

std::optional<ChordReading> ChordChecker::look() {
    if (_history.peak(_strum->start, _history.end() - _strum->start) < _gate) {
        return std::nullopt;
    }
    const Strike strike = Strike::at(_history, _strum->start, LookLength, _history.end() - LookLength - _strum->start);
    if (!isNewSound(strike)) {
        return std::nullopt;
    }
    const NoteMatch& match = _strum->looks.emplace_back(NoteMatch::of(strike, _pitches, NoteMatch::Strangers::All));
    if (_watcher) {
        _watcher(_strum->looks);
    }
    ChordReading reading{.right = holdsChord(_strum->looks, _rules), .strengths = {}};
    // A right reading has already met the bounds on tonality, drift and growth in `holdsChord`; a
    // wrong one must still show that strings made it. The look stays in `looks` either way and
    // counts in later verdicts.
    if (!reading.right && !soundsLikeStrings(strike)) {
        return std::nullopt;
    }
    for (const float strength : match.strengths) {
        reading.strengths.push_back(levelOf(strength));
    }
    return reading;
}

} // namespace platform::audio
