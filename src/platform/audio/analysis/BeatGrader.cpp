#include "platform/audio/analysis/BeatGrader.h"

#include "platform/audio/analysis/NoteMatch.h"

namespace platform::audio {
namespace {

/// How far from its beat a note still counts, and when the result is due.
constexpr SampleCount Reach = samplesIn(0.22);
constexpr SampleCount Deadline = samplesIn(0.285);
constexpr SampleCount OnsetMemory = samplesIn(1.5);

/// Onsets this soon after a struck one are further strings of the same stroke.
constexpr SampleCount StrokeLength = samplesIn(0.1);

/// How long a strike is listened to. Chords need longer, for their close partials to come apart.
constexpr SampleCount ShortestListen = samplesIn(0.064);
constexpr SampleCount NoteListen = samplesIn(0.128);
constexpr SampleCount ChordListen = samplesIn(0.2);
constexpr double ListenShareOfBeat = 0.85;

/// What a `NoteMatch` must show.
struct Demands {
    float minExplained;
    float minClassStrength;
    float minClassOverStranger;
    float maxGrowth;
};

constexpr Demands NoteDemands{
    .minExplained = 0.55f, .minClassStrength = 0.1f, .minClassOverStranger = 0.3f, .maxGrowth = 1.8f};
constexpr Demands ChordDemands{
    .minExplained = 0.7f, .minClassStrength = 0.03f, .minClassOverStranger = 0.7f, .maxGrowth = 3};
constexpr float MinStruck = 0.3f;
constexpr float MinTonality = 0.25f;
constexpr float MinOwnOctave = 0.08f;
constexpr float MinGrowth = 0.45f;
constexpr float MaxDriftCents = 10;

bool meets(const NoteMatch& match, const Demands& demands) {
    const bool rightNotes = match.explained > demands.minExplained && match.ownOctave > MinOwnOctave &&
                            match.weakestClass > demands.minClassStrength &&
                            match.weakestClass > demands.minClassOverStranger * match.strongestStranger;
    const bool plucked = match.struck > MinStruck && match.tonality > MinTonality && match.growth > MinGrowth &&
                         match.growth < demands.maxGrowth && match.driftCents < MaxDriftCents;
    return rightNotes && plucked;
}

int stepsIn(SampleCount offset) {
    return static_cast<int>(std::lround(secondsIn(offset) / BeatResult::StepSeconds));
}

bool isOnTime(SampleCount offset) {
    return std::abs(stepsIn(offset)) <= BeatResult::OnTimeSteps;
}

SampleCount listenLength(const ExpectedBeat& beat, SampleCount offset) {
    const SampleCount wanted = isChord(beat.pitches) ? ChordListen : NoteListen;
    const SampleCount available = std::min(samplesIn(beat.duration * ListenShareOfBeat), Deadline - offset);
    return std::clamp(available, ShortestListen, wanted);
}

} // namespace

void BeatGrader::expect(ExpectedBeat beat) {
    // A beat of unknown length is taken to be long enough.
    beat.duration = beat.duration > 0 ? std::min(beat.duration, 1.0) : 1.0;
    const SampleCount position = samplesIn(beat.seconds);
    _beats.push_back(
        {.expected = std::move(beat), .position = position, .examinedUntil = position - Reach, .struckAt = {}});
}

std::vector<BeatResult> BeatGrader::feed(std::span<const float> samples) {
    std::vector<BeatResult> results;
    _history.append(samples, OnsetDetector::Hop, [&] {
        if (const std::optional<SampleCount> onset = _detector.advance(_history)) {
            std::erase_if(_onsets, [&](SampleCount old) { return old < *onset - OnsetMemory; });
            _onsets.push_back(*onset);
        }
        gradeDueBeats(results);
    });
    return results;
}

void BeatGrader::gradeDueBeats(std::vector<BeatResult>& results) {
    while (!_beats.empty()) {
        OpenBeat& beat = _beats.front();
        examineOnsets(beat);
        const bool onTime = beat.struckAt && isOnTime(*beat.struckAt - beat.position);
        if (!onTime && _history.end() < beat.position + Deadline) {
            return;
        }
        results.push_back(close(beat));
        _beats.pop_front();
    }
}

void BeatGrader::examineOnsets(OpenBeat& beat) const {
    for (const SampleCount onset : _onsets) {
        const SampleCount offset = onset - beat.position;
        if (onset < beat.examinedUntil) {
            continue;
        }
        const SampleCount bestDistance = beat.struckAt ? std::abs(*beat.struckAt - beat.position) : Reach;
        if (offset > bestDistance || _history.end() < onset + listenLength(beat.expected, offset)) {
            return;
        }
        beat.examinedUntil = onset + 1;
        if (isStruck(beat, onset) && (offset < 0 || isOnTime(offset) || !belongsToLaterBeat(onset))) {
            beat.struckAt = onset;
            beat.examinedUntil = onset + std::min(StrokeLength, samplesIn(beat.expected.duration / 2));
        }
    }
}

bool BeatGrader::belongsToLaterBeat(SampleCount onset) const {
    return std::any_of(_beats.begin() + 1, _beats.end(), [&](const OpenBeat& later) {
        return isOnTime(onset - later.position) && isStruck(later, onset);
    });
}

bool BeatGrader::isStruck(const OpenBeat& beat, SampleCount onset) const {
    const std::vector<int>& pitches = beat.expected.pitches;
    const SampleCount length =
        std::clamp(_history.end() - onset, ShortestListen, listenLength(beat.expected, onset - beat.position));
    if (_history.peak(onset, length) < _gate) {
        return false;
    }
    return pitches.empty() || meets(NoteMatch::of(Strike::at(_history, onset, length), pitches),
                                    isChord(pitches) ? ChordDemands : NoteDemands);
}

BeatResult BeatGrader::close(const OpenBeat& beat) {
    if (!beat.struckAt) {
        return {.index = beat.expected.index};
    }
    std::erase_if(_onsets, [&](SampleCount onset) { return onset < beat.examinedUntil && onset >= *beat.struckAt; });
    return {.index = beat.expected.index, .heard = true, .offsetSteps = stepsIn(*beat.struckAt - beat.position)};
}

} // namespace platform::audio
