// Feeds the microphone to the tuner, the chord check and the beat grader, and words their results as messages.
#pragma once

#include "engine/audio/Sound.h"
#include "platform/audio/EchoSuppressor.h"
#include "platform/audio/analysis/BeatGrader.h"
#include "platform/audio/analysis/ChordChecker.h"
#include "platform/audio/analysis/PitchTracker.h"

#include <string>

namespace platform::audio {

struct Message {
    std::string method;
    std::string payload;
};

/// `hear` runs on the microphone's thread, the rest on the UI thread. Times are on the audio system's clock.
class Recognizer {
public:
    void setGate(float decibels);
    void setEchoDelay(double seconds) { _echoDelay = seconds; }
    void setBeatDelay(double seconds) { _beatDelay = seconds; }
    void suppressEcho(bool on);

    void enableTuner(bool on);
    void enableChords(bool on);
    void enableBeats(bool on);
    void expectChord(std::vector<int> pitches);
    void expectBeat(ExpectedBeat beat);

    void hear(std::span<const float> block, double time);
    std::vector<Message> takeMessages();

private:
    void analyse(std::span<const float> block);

    std::mutex _mutex;
    float _gate = DefaultGateDecibels;
    double _echoDelay = 0;
    double _beatDelay = 0;
    std::unique_ptr<EchoSuppressor> _echo;
    engine::Resampler _resampler{engine::MixRate, AnalysisRate};

    size_t _heardFrames = 0;
    SampleCount _analysedSamples = 0;
    /// The time at which the stream would have begun, had it run unbroken up to the latest block.
    double _streamStart = 0;

    std::optional<PitchTracker> _tuner;
    std::optional<ChordChecker> _chords;
    std::optional<BeatGrader> _beats;
    std::vector<int> _chordPitches;
    std::vector<ExpectedBeat> _newBeats;
    std::vector<Message> _messages;
};

} // namespace platform::audio
