// Says for each strum whether it was the expected chord, and how strongly each string sounded.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/analysis/ChordVerdict.h"
#include "platform/audio/analysis/OnsetDetector.h"

namespace platform::audio {

struct ChordReading {
    static constexpr int WrongString = 2;
    static constexpr int FaintString = 3;
    static constexpr int LoudString = 7;

    bool right = false;
    /// For each expected pitch: `FaintString` to `LoudString`, or `WrongString` when the strum lacked it.
    std::vector<int> strengths;
};

/// A strum gets one reading, because the games count wrong readings as wrong strums. Other sounds get none.
class ChordChecker {
public:
    /// Is told, before each verdict, what the looks at the strum measured so far, the newest last, so that other rules
    /// can be tried on them. A new strum starts with a single look.
    using LookWatcher = std::function<void(std::span<const NoteMatch> strumLooks)>;

    explicit ChordChecker(ChordRules rules = {}, LookWatcher watcher = {})
        : _rules(rules), _watcher(std::move(watcher)) {}

    void setGate(float decibels) { _gate = amplitudeOfDecibels(decibels); }

    /// The MIDI pitches of the played strings. A strum that began before this call is not judged.
    void expect(std::vector<int> pitches);

    std::vector<ChordReading> feed(std::span<const float> samples);

private:
    struct Strum {
        SampleCount start = 0;
        SampleCount lastOnset = 0;
        SampleCount nextLook = 0;
        /// What to report if no later look finds the chord.
        std::optional<ChordReading> wrongReading;
        /// What every look so far measured: a string fretted wrong may be heard only in the first ones.
        std::vector<NoteMatch> looks;
    };

    void noteOnset(SampleCount onset);
    std::optional<ChordReading> followStrum();
    std::optional<ChordReading> look();

    SampleHistory _history;
    OnsetDetector _detector;
    std::vector<int> _pitches;
    std::optional<Strum> _strum;
    float _gate = amplitudeOfDecibels(DefaultGateDecibels);
    ChordRules _rules;
    LookWatcher _watcher;
};

} // namespace platform::audio
