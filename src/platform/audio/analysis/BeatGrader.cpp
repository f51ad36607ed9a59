#include "platform/audio/analysis/BeatGrader.h"

#include "platform/audio/analysis/NoteMatch.h"
#include "platform/audio/analysis/StrokeJudge.h"

namespace platform::audio {
namespace {

/// How far from its beat a note still counts.
constexpr SampleCount Reach = samplesIn(0.22);
constexpr SampleCount OnsetMemory = samplesIn(1.5);

/// Onsets this soon after a struck one are further strings of the same stroke, unless the beat is short.
constexpr SampleCount NoteSpread = samplesIn(0.1);
constexpr SampleCount ChordSpread = samplesIn(0.34);
constexpr double SpreadShareOfBeat = 0.6;

/// An onset this much sharper is a stroke of its own, however soon it comes.
constexpr float NewStrokeFactor = 2.5f;

/// A stroke is heard out for this share of its beat at most, and looked at again at this interval until then.
constexpr double ListenShareOfBeat = 0.9;
constexpr SampleCount LookInterval = samplesIn(0.045);
constexpr int FurtherNoteLooks = 1;
constexpr int FurtherChordLooks = 4;

int stepsIn(SampleCount offset) {
    return static_cast<int>(std::lround(secondsIn(offset) / BeatResult::StepSeconds));
}

bool isOnTime(SampleCount offset) {
    return std::abs(stepsIn(offset)) <= BeatResult::OnTimeSteps;
}

bool continuesStroke(const Onset& onset, const Onset& stroke, const ExpectedBeat& beat) {
    const SampleCount spread =
        std::min(isChord(beat.pitches) ? ChordSpread : NoteSpread, samplesIn(beat.duration * SpreadShareOfBeat));
    const SampleCount distance = onset.position - stroke.position;
    return distance >= 0 && distance < spread && onset.strength <= NewStrokeFactor * stroke.strength;
}

/// When the result is due: a stroke at the edge of the reach is heard out as long as one on time.
SampleCount deadlineOf(const ExpectedBeat& beat) {
    return Reach + usualStrokeLength(beat.pitches);
}

/// The most that is heard of a stroke `offset` after its beat.
SampleCount longestStroke(const ExpectedBeat& beat, SampleCount offset) {
    const SampleCount wanted =
        usualStrokeLength(beat.pitches) + (isChord(beat.pitches) ? FurtherChordLooks : FurtherNoteLooks) * LookInterval;
    const SampleCount available = std::min(samplesIn(beat.duration * ListenShareOfBeat), deadlineOf(beat) - offset);
    return std::clamp(available, Stroke::ShortestLength, wanted);
}

} // namespace

void BeatGrader::expect(ExpectedBeat beat) {
    // A beat of unknown length is taken to be long enough.
    beat.duration = beat.duration > 0 ? std::min(beat.duration, 1.0) : 1.0;
    const SampleCount position = samplesIn(beat.seconds);
    _beats.push_back(
        {.expected = std::move(beat), .position = position, .examinedUntil = position - Reach, .stroke = {}});
}

std::vector<BeatResult> BeatGrader::feed(std::span<const float> samples) {
    std::vector<BeatResult> results;
    _history.append(samples, OnsetDetector::Hop, [&] {
        if (const std::optional<Onset> onset = _detector.advance(_history)) {
            std::erase_if(_onsets, [&](const Onset& old) { return old.position < onset->position - OnsetMemory; });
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
        const bool onTime = beat.stroke && isOnTime(beat.stroke->position - beat.position);
        if (!onTime && _history.end() < beat.position + deadlineOf(beat.expected)) {
            return;
        }
        results.push_back(close(beat));
        _beats.pop_front();
    }
}

void BeatGrader::examineOnsets(OpenBeat& beat) const {
    for (const Onset& onset : _onsets) {
        if (onset.position < beat.examinedUntil) {
            continue;
        }
        if (!examine(beat, onset)) {
            return;
        }
        beat.examinedUntil = onset.position + 1;
        beat.looks = 0;
    }
}

/// Answers false while more sound is needed.
bool BeatGrader::examine(OpenBeat& beat, const Onset& onset) const {
    const SampleCount offset = onset.position - beat.position;
    const SampleCount bestDistance = beat.stroke ? std::abs(beat.stroke->position - beat.position) : Reach;
    const bool leftOver = !isOnTime(offset) && offset < 0 && onset.position < _strumEnd;
    if (offset > bestDistance || leftOver || (beat.stroke && continuesStroke(onset, *beat.stroke, beat.expected))) {
        return true;
    }
    const SampleCount longest = longestStroke(beat.expected, offset);
    for (;; ++beat.looks) {
        const SampleCount length =
            std::min(usualStrokeLength(beat.expected.pitches) + beat.looks * LookInterval, longest);
        if (_history.end() < onset.position + length) {
            return false;
        }
        const bool struck = isStruck(beat.expected, onset.position, length);
        if (struck && (offset < 0 || isOnTime(offset) || !belongsToLaterBeat(onset.position, length))) {
            beat.stroke = onset;
        }
        if (struck || length == longest) {
            return true;
        }
    }
}

bool BeatGrader::belongsToLaterBeat(SampleCount onset, SampleCount length) const {
    return std::any_of(_beats.begin() + 1, _beats.end(), [&](const OpenBeat& later) {
        return isOnTime(onset - later.position) && isStruck(later.expected, onset, length);
    });
}

bool BeatGrader::isStruck(const ExpectedBeat& beat, SampleCount onset, SampleCount length) const {
    return _history.peak(onset, length) >= _gate &&
           (beat.pitches.empty() || soundsNotes(_history, {onset, onset + length}, beat.pitches));
}

BeatResult BeatGrader::close(const OpenBeat& beat) {
    if (!beat.stroke) {
        return {.index = beat.expected.index};
    }
    const size_t claimed =
        std::erase_if(_onsets, [&](const Onset& onset) { return continuesStroke(onset, *beat.stroke, beat.expected); });
    const bool slowStrum = claimed > 1 && isChord(beat.expected.pitches);
    _strumEnd = beat.stroke->position + (slowStrum ? ChordSpread : 0);
    return {.index = beat.expected.index, .heard = true, .offsetSteps = stepsIn(beat.stroke->position - beat.position)};
}

} // namespace platform::audio
