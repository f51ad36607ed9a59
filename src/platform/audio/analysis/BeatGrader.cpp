#include "platform/audio/analysis/BeatGrader.h"

#include "platform/audio/analysis/NoteMatch.h"
#include "platform/audio/analysis/StrokeJudge.h"

namespace platform::audio {
namespace {

/// How far from its beat a note still counts.
constexpr SampleCount Reach = samplesIn(0.22);
constexpr SampleCount OnsetMemory = samplesIn(1.5);

/// A hand sweeps six strings in 20 to 60 ms and a slow one in up to 120, so onsets this close one after another are
/// one sweep, up to the longest. A short beat gets a share of itself, for its strokes come that close.
constexpr SampleCount SweepGap = samplesIn(0.07);
constexpr double SweepGapShareOfBeat = 0.25;
constexpr SampleCount LongestSweep = samplesIn(0.15);
/// The strings of one sweep rise alike; an onset this many times as sharp as all before it in the sweep is the hand
/// striking again.
constexpr float NewStrikeSharpness = 2;
/// The onset detector names an onset this long after it, so a sweep is whole this long after it can take no more.
constexpr SampleCount DetectionDelay = samplesIn(0.04);

/// A sweep sounds from its first onset that is at least this share as loud as its loudest (14 dB under it): a string
/// brushed on the way in is not yet the strum, but one that rings at a fraction of the rest is. How sharply the
/// spectrum rises says how new a sound is, not how loud: strings that join a ringing one rise more sharply than the
/// first string did, and timing by sharpness graded such a strum late.
constexpr float AudibleShareOfSweep = 0.2f;

/// A string that buzzes, the hand's second touch or the body's swell come within this time of a strum, and sound its
/// notes on. Off the beat, such a sweep is taken for a stroke only if the notes were struck anew at it (`MinRenewal`).
constexpr SampleCount AftermathLength = samplesIn(0.3);
/// A fair strum may miss a string and still strike the chord.
constexpr int MostNotesLeftRinging = 1;
/// A hand strikes the strings of a chord one after another over up to the longest sweep, so a sweep is looked at for
/// what it renewed from each of these steps on within that time: half a look apart, every moment is in two looks.
constexpr SampleCount RenewalStep = Stroke::ShortestLength / 2;
constexpr SampleCount LastRenewalLook = LongestSweep - LongestSweep % RenewalStep;
/// Strokes that renewed the notes within this share of the clearest one are as good, and the nearest of them wins.
constexpr float EvenRenewal = 0.1f;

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

SampleCount sweepGapOf(const ExpectedBeat& beat) {
    return std::min(SweepGap, samplesIn(beat.duration * SweepGapShareOfBeat));
}

/// The most that is heard of a stroke on time.
SampleCount fullLook(const ExpectedBeat& beat, SampleCount usualLength) {
    const SampleCount wanted =
        usualLength + (isChord(beat.pitches) ? FurtherChordLooks : FurtherNoteLooks) * LookInterval;
    return std::max(Stroke::ShortestLength, std::min(wanted, samplesIn(beat.duration * ListenShareOfBeat)));
}

/// When the result is due: a stroke at the edge of the reach is heard out as long as one on time.
SampleCount deadlineOf(const ExpectedBeat& beat, SampleCount usualLength) {
    return Reach + fullLook(beat, usualLength);
}

/// The most that is heard of a stroke `offset` after its beat.
SampleCount longestStroke(const ExpectedBeat& beat, SampleCount usualLength, SampleCount offset) {
    return std::clamp(deadlineOf(beat, usualLength) - offset, Stroke::ShortestLength, fullLook(beat, usualLength));
}

} // namespace

void BeatGrader::expect(ExpectedBeat beat) {
    // A beat of unknown length is taken to be long enough.
    beat.duration = beat.duration > 0 ? std::min(beat.duration, 1.0) : 1.0;
    const SampleCount position = samplesIn(beat.seconds);
    const SampleCount usualLength = usualStrokeLength(beat.pitches, beat.duration);
    _beats.push_back({.expected = std::move(beat), .position = position, .usualLength = usualLength, .verdicts = {}});
}

std::vector<BeatResult> BeatGrader::feed(std::span<const float> samples) {
    std::vector<BeatResult> results;
    _history.append(samples, OnsetDetector::Hop, [&] {
        if (const std::optional<Onset> onset = _detector.advance(_history); onset && onset->position >= _strumEnd) {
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
        examineStrokes(beat);
        const Verdict* stroke = strokeOf(beat);
        const bool onTime = stroke && isOnTime(stroke->position - beat.position);
        if (!onTime && _history.end() < beat.position + deadlineOf(beat.expected, beat.usualLength)) {
            return;
        }
        results.push_back(close(beat));
        _beats.pop_front();
    }
}

std::vector<BeatGrader::Sweep> BeatGrader::sweepsFor(const ExpectedBeat& beat) const {
    std::vector<Sweep> sweeps;
    for (const Onset& onset : _onsets) {
        Sweep* sweep = sweeps.empty() ? nullptr : &sweeps.back();
        if (sweep && onset.position - sweep->last < sweepGapOf(beat) && onset.position - sweep->first < LongestSweep &&
            onset.strength < NewStrikeSharpness * sweep->sharpness) {
            sweep->last = onset.position;
            if (onset.strength > sweep->sharpness) {
                sweep->sharpness = onset.strength;
                sweep->sharpest = onset.position;
            }
            sweep->level = std::max(sweep->level, onset.level);
        } else {
            sweeps.push_back({.position = onset.position,
                              .first = onset.position,
                              .last = onset.position,
                              .sharpest = onset.position,
                              .sharpness = onset.strength,
                              .level = onset.level});
        }
    }
    for (Sweep& sweep : sweeps) {
        sweep.position = std::ranges::find_if(_onsets, [&](const Onset& onset) {
                             return onset.position >= sweep.first && onset.level >= AudibleShareOfSweep * sweep.level;
                         })->position;
    }
    return sweeps;
}

bool BeatGrader::followsClosely(const Sweep& sweep, SampleCount stroke, const OpenBeat& beat) const {
    return isChord(beat.expected.pitches) && sweep.position > stroke && sweep.position < stroke + AftermathLength &&
           !isOnTime(sweep.position - beat.position);
}

void BeatGrader::examineStrokes(OpenBeat& beat) const {
    const std::vector<Sweep> sweeps = sweepsFor(beat.expected);
    for (auto sweep = sweeps.begin(); sweep != sweeps.end(); ++sweep) {
        const SampleCount offset = sweep->position - beat.position;
        if (offset < -Reach) {
            continue;
        }
        const SampleCount whole = std::min(sweep->last + sweepGapOf(beat.expected), sweep->first + LongestSweep);
        const SampleCount renewalHeard =
            isChord(beat.expected.pitches) ? sweep->position + LastRenewalLook + Stroke::ShortestLength : 0;
        if (offset > Reach || _history.end() < std::max(whole + DetectionDelay, renewalHeard)) {
            return;
        }
        auto verdict = std::ranges::find(beat.verdicts, sweep->position, &Verdict::position);
        if (verdict == beat.verdicts.end()) {
            verdict = beat.verdicts.insert(verdict, verdictOn(*sweep, {sweeps.begin(), sweep}, beat));
        }
        if (!verdict->struck && !judge(beat, *verdict)) {
            return;
        }
    }
}

BeatGrader::Verdict BeatGrader::verdictOn(const Sweep& sweep, std::span<const Sweep> earlier,
                                          const OpenBeat& beat) const {
    const std::vector<int>& pitches = beat.expected.pitches;
    const Renewal renewal = pitches.empty() ? Renewal{} : renewalOf(_history, sweep.position, pitches);
    const bool follows = _lastClaim && followsClosely(sweep, _lastClaim->stroke, beat);
    // Nearer to the last beat than to this one, it is more of what was played for that beat.
    const bool nearerLastBeat = follows && sweep.position - _lastClaim->beat < beat.position - sweep.position;
    // Soon after the last claimed stroke or an earlier sweep, it must strike the notes anew to be a stroke of its own:
    // renew a fair share of their sound, or every one of them but one at most. The hand strumming again strikes every
    // string; what follows a strum strikes some.
    const bool followsSweep =
        std::ranges::any_of(earlier, [&](const Sweep& other) { return followsClosely(sweep, other.position, beat); });
    const bool renewsEveryNote = renewal.notesLeftRinging <= MostNotesLeftRinging;
    // The detector measures each rise over a frame that reaches half its length past the onset, so the strings that
    // made the rise may be struck up to that much after the sweep's timing, where the first look still holds mostly
    // what rang before them. Looked at there too, the sweep must strike every note but one and renew the notes as a
    // whole: a strum does both, and a second event gains little from the second chance.
    const auto struckLater = [&] {
        const Renewal later = renewalOf(_history, sweep.position + OnsetDetector::FrameLength / 2, pitches);
        return later.share >= MinRenewal && later.notesLeftRinging <= MostNotesLeftRinging;
    };
    const bool struckAnew =
        renewal.share >= MinRenewal || renewsEveryNote || ((follows || followsSweep) && struckLater());
    const bool aftermath =
        nearerLastBeat || ((follows || followsSweep) && !struckAnew) || !strikesChord(sweep, pitches, renewal);
    return {.position = sweep.position,
            .sharpest = sweep.sharpest,
            .looks = 0,
            .struck = aftermath ? std::optional(false) : std::nullopt,
            .renewal = renewal.share,
            .onBeat = isOnTime(sweep.position - beat.position),
            .followsStroke = follows,
            .renewsEveryNote = renewsEveryNote};
}

bool BeatGrader::strikesChord(const Sweep& sweep, std::span<const int> pitches, const Renewal& first) const {
    const auto struck = [](const Renewal& renewal) { return renewal.share >= MinRenewal || renewal.notesStruck > 0; };
    if (!isChord(pitches) || struck(first)) {
        return true;
    }
    for (SampleCount delay = RenewalStep; delay <= LastRenewalLook; delay += RenewalStep) {
        if (struck(renewalOf(_history, sweep.position + delay, pitches))) {
            return true;
        }
    }
    return false;
}

/// Answers false while more sound is needed.
bool BeatGrader::judge(OpenBeat& beat, Verdict& verdict) const {
    // What sounds is told at the sweep's sharpest onset, where all its strings ring.
    const SampleCount offset = verdict.position - beat.position;
    const SampleCount longest = longestStroke(beat.expected, beat.usualLength, verdict.sharpest - beat.position);
    for (;; ++verdict.looks) {
        const SampleCount length = std::min(beat.usualLength + verdict.looks * LookInterval, longest);
        if (_history.end() < verdict.sharpest + length) {
            return false;
        }
        const bool struck = isStruck(beat, verdict.sharpest, length);
        if (struck || length == longest) {
            verdict.struck =
                struck && (offset < 0 || isOnTime(offset) || !belongsToLaterBeat(verdict.sharpest, length));
            return true;
        }
    }
}

bool BeatGrader::belongsToLaterBeat(SampleCount onset, SampleCount length) const {
    return std::any_of(_beats.begin() + 1, _beats.end(), [&](const OpenBeat& later) {
        return isOnTime(onset - later.position) && isStruck(later, onset, length);
    });
}

bool BeatGrader::isStruck(const OpenBeat& beat, SampleCount onset, SampleCount length) const {
    return _history.peak(onset, length) >= _gate &&
           (beat.expected.pitches.empty() ||
            soundsNotes(_history, {onset, onset + length}, beat.expected.pitches, beat.usualLength));
}

/// A strum's second event comes after it: a stroke soon after another that renewed the notes about as much is that
/// one's aftermath.
bool BeatGrader::isInWakeOf(const Verdict& later, const Verdict& earlier) {
    return later.position - earlier.position < AftermathLength && earlier.renewal >= later.renewal - EvenRenewal;
}

std::vector<bool> BeatGrader::candidatesAmong(std::span<const Verdict> verdicts) {
    const auto heard = [](const Verdict& verdict) { return verdict.struck.value_or(false); };
    // A stroke held back for following the last one may be that strum's second event, or a strum come early; the ones
    // on the recordings that renewed every note were strums. So where it did, it makes a later stroke that left notes
    // ringing its aftermath, and a later one that struck every note too is a strum of its own.
    std::vector<bool> inHeldBackWake;
    for (size_t index = 0; index < verdicts.size(); ++index) {
        const Verdict& verdict = verdicts[index];
        inHeldBackWake.push_back(!verdict.renewsEveryNote &&
                                 std::ranges::any_of(verdicts.first(index), [&](const Verdict& earlier) {
                                     return heard(earlier) && earlier.followsStroke && earlier.renewsEveryNote &&
                                            isInWakeOf(verdict, earlier);
                                 }));
    }
    // What follows the last beat's stroke closely may be that strum's second event, which comes just before the next
    // strum when that is on the beat, so it yields to a stroke on the beat. Off the beat, either may be the strum.
    bool strokeOnBeat = false;
    for (size_t index = 0; index < verdicts.size(); ++index) {
        strokeOnBeat |= heard(verdicts[index]) && verdicts[index].onBeat && !inHeldBackWake[index];
    }
    std::vector<bool> candidates;
    for (size_t index = 0; index < verdicts.size(); ++index) {
        const Verdict& verdict = verdicts[index];
        bool inWakeOfCandidate = false;
        for (size_t earlier = 0; earlier < index; ++earlier) {
            inWakeOfCandidate |= candidates[earlier] && isInWakeOf(verdict, verdicts[earlier]);
        }
        candidates.push_back(heard(verdict) && !(strokeOnBeat && verdict.followsStroke) && !inHeldBackWake[index] &&
                             !inWakeOfCandidate);
    }
    return candidates;
}

const BeatGrader::Verdict* BeatGrader::strokeOf(const OpenBeat& beat) {
    const std::vector<Verdict>& verdicts = beat.verdicts;
    const std::vector<bool> candidates = candidatesAmong(verdicts);
    float clearest = 0;
    for (size_t index = 0; index < verdicts.size(); ++index) {
        clearest = candidates[index] ? std::max(clearest, verdicts[index].renewal) : clearest;
    }
    const auto distance = [&](const Verdict& verdict) { return std::abs(verdict.position - beat.position); };
    const Verdict* chosen = nullptr;
    for (size_t index = 0; index < verdicts.size(); ++index) {
        const Verdict& verdict = verdicts[index];
        const bool even = candidates[index] && verdict.renewal >= clearest - EvenRenewal;
        if (even && (!chosen || distance(verdict) < distance(*chosen))) {
            chosen = &verdict;
        }
    }
    return chosen;
}

BeatResult BeatGrader::close(const OpenBeat& beat) {
    const Verdict* stroke = strokeOf(beat);
    if (!stroke) {
        return {.index = beat.expected.index};
    }
    const std::vector<Sweep> sweeps = sweepsFor(beat.expected);
    const auto sweep = std::ranges::find(sweeps, stroke->position, &Sweep::position);
    _lastClaim = {.stroke = stroke->position, .beat = beat.position};
    // Nothing before the stroke can be a later beat's, nor can the strings of its own sweep.
    _strumEnd = (sweep != sweeps.end() ? sweep->last : stroke->position) + 1;
    std::erase_if(_onsets, [&](const Onset& onset) { return onset.position < _strumEnd; });
    return {.index = beat.expected.index, .heard = true, .offsetSteps = stepsIn(stroke->position - beat.position)};
}

} // namespace platform::audio
