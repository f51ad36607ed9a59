// The chord sheet's accompaniment: a drum loop, and over it the song's chords, one to each step of a strum rhythm.
#pragma once

#include "app/native/score/BGTSubset.h"
#include "app/sounds/MidiUtil.h"

#include <thread>

namespace app {

/// It keeps time on a thread of its own, so that a slow frame does not make it stumble. Call it from the UI thread.
class StreamMidiPlayer : public engine::Object {
public:
    using ChordPlayDelegate = engine::Callback<void(int chordIndex)>;

    /// Called on the loop thread, with the player locked. Set it before playing.
    ChordPlayDelegate chordPlayCallback;

    /// Adds a drum track to the note player for each track of the stream.
    explicit StreamMidiPlayer(const BGTSubset::StreamMidi& midi);
    ~StreamMidiPlayer() override { Stop(); }

    /// While paused. Tracks beyond those of the first stream are silent.
    void changeStreamMidi(const BGTSubset::StreamMidi& midi);
    void setStrumRhythm(const BGTSubset::StrumRhythm& strumRhythm, const List<ChordNodeInfor>& chordInfors);
    void setChords(const List<ChordNodeInfor>& chordInfors);
    void SetPlayTempo(int tempo);
    /// 2 is half the pace.
    void SetPlaySpeed(float speed);

    void Play();
    /// Also damps what it struck.
    void Pause();
    void Reset();
    /// For good: ends the thread and takes the drum tracks away.
    void Stop();

    static double GetTimeStamp() { return engine::Time::steadySeconds(); }

private:
    struct Step {
        double beats;
        bool isRest;
    };
    struct DrumPlace {
        int beatIndex = 0;
        double cycleStart = 0;
    };

    void addDrumTracks();
    void startLoop();
    /// Plays what is due: at most one beat of each drum track, and one step.
    void pass();
    void playDrums(int track, double now);
    void playBeatRhythm(double now);
    void rewind();

    std::mutex _mutex; ///< Guards all that follows.
    BGTSubset::StreamMidi _streamMidi;
    std::vector<Step> _steps;
    List<ChordNodeInfor> _playChords;
    engine::Ref<MidiUtil> _sounds;
    int _firstTrack = 0, _addedTracks = 0;
    int _playTempo = 120;
    float _playSpeed = 1;

    bool _isRunning = false, _isStopped = false;
    double _playedTime = 0, _beginTime = 0, _nextStepTime = 0;
    std::vector<DrumPlace> _drumPlaces;
    size_t _stepsPlayed = 0;
    int _chordsStruck = 0;
    bool _chordsStruckSincePlay = false;

    std::jthread _midiThread;
};

} // namespace app
