// Says for each beat of a score whether its notes were struck, and how early or late.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/analysis/OnsetDetector.h"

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
/// its pitch, and any other within 350 ms for a note and 410 ms for a chord, which hears out a stroke 220 ms late as
/// long as one on time. An onset serves one beat only.
class BeatGrader {
public:
    void setGate(float decibels) { _gate = amplitudeOfDecibels(decibels); }

    /// The seconds of sound fed so far.
    double now() const { return secondsIn(_history.end()); }

    void expect(ExpectedBeat beat);

    std::vector<BeatResult> feed(std::span<const float> samples);

private:
    struct OpenBeat {
        ExpectedBeat expected;
        SampleCount position = 0;
        /// Onsets before this position are done with.
        SampleCount examinedUntil = 0;
        /// How often the next onset has been looked at.
        int looks = 0;
        /// The nearest onset so far at which the notes were struck.
        std::optional<Onset> stroke;
    };

    void gradeDueBeats(std::vector<BeatResult>& results);
    void examineOnsets(OpenBeat& beat) const;
    bool examine(OpenBeat& beat, const Onset& onset) const;
    bool belongsToLaterBeat(SampleCount onset, SampleCount length) const;
    bool isStruck(const ExpectedBeat& beat, SampleCount onset, SampleCount length) const;
    BeatResult close(const OpenBeat& beat);

    SampleHistory _history;
    OnsetDetector _detector;
    /// The recent onsets that no beat has claimed, ascending.
    std::deque<Onset> _onsets;
    std::deque<OpenBeat> _beats;
    /// Until here the last strings of a slow strum may still come. They are not the next beat played early.
    SampleCount _strumEnd = 0;
    float _gate = amplitudeOfDecibels(DefaultGateDecibels);
};

} // namespace platform::audio
