// Says for each beat of a score whether its notes were struck, and how early or late.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/analysis/OnsetDetector.h"
#include "platform/audio/analysis/StrokeJudge.h"

namespace platform::audio {

struct ExpectedBeat {
    int index = 0;
    /// When the notes should reach the grader, on its own clock: the latency is already added.
    double seconds = 0;
    double duration = 0;
    /// The sounding MIDI pitches. With none, as for a dead strum, any attack counts.
    std::vector<int> pitches;
};

struct BeatResult {
    static constexpr double StepSeconds = 0.025;
    static constexpr int OnTimeSteps = 3;

    int index = 0;
    bool heard = false;
    /// Negative when early.
    int offsetSteps = 0;
};

/// Every beat gets one result, in the order given: a beat played on time before it ends, unless it is too short to tell
/// its pitch, and any other once a stroke at the edge of its reach (220 ms) could be heard out as long as one on time.
/// Onsets close together are one sweep of the hand, and a chord's sweep that struck no string anew within the longest
/// sweep is no stroke. What soon follows a strum without striking the strings anew is that strum's aftermath; so is
/// what soon follows another stroke of the beat that renewed the notes as much, and what follows the last beat's stroke
/// nearer to that beat than to this one. What follows it further on counts only when no stroke on the beat does, but
/// where it struck every note anew it still makes a later stroke that did not its aftermath. Of the rest that sound the
/// notes, the one that renewed them most is the beat's, the nearest among those about as clear. A stroke serves one
/// beat only.
class BeatGrader {
public:
    void setGate(float decibels) { _gate = amplitudeOfDecibels(decibels); }

    /// The seconds of sound fed so far.
    double now() const { return secondsIn(_history.end()); }

    void expect(ExpectedBeat beat);

    std::vector<BeatResult> feed(std::span<const float> samples);

private:
    /// The onsets that one sweep of the hand makes.
    struct Sweep {
        /// When it sounds: its first onset that is at least a fifth as loud as its loudest.
        SampleCount position = 0;
        SampleCount first = 0;
        SampleCount last = 0;
        /// Its sharpest onset, where all its strings ring, and how sharp it was.
        SampleCount sharpest = 0;
        float sharpness = 0;
        /// The level of its loudest onset.
        float level = 0;
    };

    struct Verdict {
        SampleCount position = 0;
        /// Where what the stroke sounds is told: its sweep's sharpest onset.
        SampleCount sharpest = 0;
        /// How often the stroke has been looked at again for lack of a verdict.
        int looks = 0;
        std::optional<bool> struck;
        /// See `Renewal::share`.
        float renewal = 0;
        /// Whether it is on time for the beat.
        bool onBeat = false;
        /// Whether it came soon after the last claimed stroke, and off the beat.
        bool followsStroke = false;
        /// Whether it struck every note that sounds anew, but for one at most: a fair strum may miss a string.
        bool renewsEveryNote = false;
    };

    struct OpenBeat {
        ExpectedBeat expected;
        SampleCount position = 0;
        SampleCount usualLength = 0;
        /// The strokes in reach looked at so far, in order.
        std::vector<Verdict> verdicts;
    };

    struct Claim {
        SampleCount stroke = 0;
        SampleCount beat = 0;
    };

    static bool isInWakeOf(const Verdict& later, const Verdict& earlier);
    /// For each of `verdicts`, whether it may be the beat's stroke: heard, and not what followed another stroke.
    static std::vector<bool> candidatesAmong(std::span<const Verdict> verdicts);
    /// The stroke that a beat takes of those that sounded its notes, or none.
    static const Verdict* strokeOf(const OpenBeat& beat);
    void gradeDueBeats(std::vector<BeatResult>& results);
    void examineStrokes(OpenBeat& beat) const;
    std::vector<Sweep> sweepsFor(const ExpectedBeat& beat) const;
    /// The first verdict on `sweep`, which comes after `earlier`: already settled, as no stroke, where it is aftermath.
    Verdict verdictOn(const Sweep& sweep, std::span<const Sweep> earlier, const OpenBeat& beat) const;
    /// Whether a chord's strings were struck anew anywhere within the longest sweep of a hand from `sweep` on, its
    /// notes as a whole or any one of them, `first` being what its first moments renewed. Strings that only ring on,
    /// under a knock on the body or with their own wobble, were not: that is no stroke, on the beat or off it.
    bool strikesChord(const Sweep& sweep, std::span<const int> pitches, const Renewal& first) const;
    /// Whether `sweep` came so soon after `stroke`, and off the beat, that it must strike the strings anew to count.
    bool followsClosely(const Sweep& sweep, SampleCount stroke, const OpenBeat& beat) const;
    bool judge(OpenBeat& beat, Verdict& verdict) const;
    bool belongsToLaterBeat(SampleCount onset, SampleCount length) const;
    bool isStruck(const OpenBeat& beat, SampleCount onset, SampleCount length) const;
    BeatResult close(const OpenBeat& beat);

    SampleHistory _history;
    OnsetDetector _detector;
    /// The recent onsets that no beat has claimed, ascending.
    std::deque<Onset> _onsets;
    std::deque<OpenBeat> _beats;
    /// Where the last stroke that a beat claimed sounded, and where that beat was.
    std::optional<Claim> _lastClaim;
    /// Until here the strings of the last claimed sweep came. They are not the next beat played early.
    SampleCount _strumEnd = 0;
    float _gate = amplitudeOfDecibels(DefaultGateDecibels);
};

} // namespace platform::audio
