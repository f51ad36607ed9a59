// Turns a score view into a practice: keeps the sound in step with its cursor, and grades what the microphone hears.
#pragma once

#include "app/native/score/GameScoreClass.h"
#include "app/score/layout/MultiScoreLayer.h"
#include "app/score/practice/BackingTrack.h"
#include "app/score/practice/ExpectedNotes.h"

namespace app {

/// It goes on the node of the view: `<include src="Prefabs/MultiScoreLayer" with="MultiScorePractice"/>`. The view's
/// cursor is the only clock; every `Play` starts the sound anew from it. One practice is live at a time.
class MultiScorePractice : public engine::Component {
public:
    using PractiveGameOverDelegate = engine::Callback<void(const GameScore& gameScore)>;
    using AudioCallbackDelegate = engine::Callback<void(int microBeatIndex, int status)>;
    using ExpectedBeatDelegate = engine::Callback<void(const ExpectedNotes::AudioEvent& event)>;

    static inline engine::Ref<MultiScorePractice> msPractice;

    static void describe(engine::Schema<MultiScorePractice> schema);

    MultiScore::MultiScoreLayer& msLayer() const { return node().require<MultiScore::MultiScoreLayer>(); }
    float TotalTime() const { return msLayer().TotalTime(); }

    // Loading. False means that the score is unreadable.

    bool initData(const std::string& bgtPath, const std::string& audioPath, int isTieLyrics, bool isStaves, int headNum,
                  int excavateChordIndex);
    bool initOrvescoData(std::shared_ptr<OrvescoScoreData> data) { return msLayer().initOrvescoData(std::move(data)); }
    void initUI(MultiScore::ShowMode showMode, MultiScore::ScoreType scoreType, int mainTrackIndex, bool showJianpu,
                bool showLyrics, bool courseMode);
    void setTitle(const std::string& title) { msLayer().SetTitle(title); }

    // Running.

    void Play();
    /// The cursor steps back to the first beat that is still being listened for, if any.
    void Pause();
    /// Pauses a running cursor so that `Resume`, which ignores any other pause, lets it go on.
    void setPause();
    void Resume();
    void Reset();
    void SetProgress(float value) { msLayer().SetProgress(value); }
    /// 1 is the score's own tempo.
    void SetSpeed(float value);
    void SetTempo(int tempo) { SetSpeed(speedOf(tempo)); }

    // The MIDI player.

    /// After `initUI`. Without `tuneAllOn`, `curTrackOn` lets the shown tracks sound.
    void initMIDIPlayer(bool metronomeOn, bool curTrackOn, bool tuneAllOn);
    void freeMidiPlayer();
    /// These three leave the cursor alone. A negative time is the cursor's.
    void _playMIDI(float startTime);
    void _stopMIDI();
    void _setMidiTempo(int tempo);
    /// Mutes every track but these.
    void playOnlyTracks(std::span<const int> trackIndexes);
    void turnOnMetronome() { _turnMetronomeOn(true); }
    void turnOffMetronome() { _turnMetronomeOn(false); }
    void _turnMetronomeOn(bool flag);
    bool isMetronomeOn() const { return _isMetronomeOn; }

    // The backing track.

    /// A sound file that plays along with the score and follows its cursor; a missing file adds none.
    void addAudioTrackName(const std::string& audioPath) { _backingTrack.load(audioPath, TotalTime()); }
    void clearAllTracks() { _backingTrack.clear(); }
    bool hasBackAudioFile() const { return _backingTrack.hasFile(); }

    // The audio engine.

    /// Has the engine's results come here, and turns recognition on.
    void startAudioProcess();
    void stopAudioProcess();
    void setBackAudioEnable(bool enable);
    void turnAudioTrackOn(int trackIndex, bool isOn);

    MultiScore::VoidDelegate onGamePausedDelegate;
    PractiveGameOverDelegate onGameOverDelegate, onGameScoreUpdateDelegate;
    AudioCallbackDelegate onAudioCallbackDelegate;
    /// Each beat that the engine is told to listen for, as it comes due.
    ExpectedBeatDelegate onExpectedBeatDelegate;

    /// Whether the practice makes and frees the audio engine itself.
    bool needInitAudioProcess = true;
    bool enableMIDIPlay = true;
    /// Whether the playing is graded.
    bool EnableAudioProcess = true;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void initAudioProcess();
    void freeAudioProcess();
    float speedOf(int tempo) const;
    void stopSound();

    void OnGamePaused();
    void OnLoopPass();
    void OnGameOver();
    void OnMicroBeatCollisionDelegate(int microBeatIndex, const List<int>& datas);
    void audioCallBack(int status, int index, int isExistEndPoint, int offsetTime, int, int);
    void dealAudioCallBack(int status, int index);
    void OnGameScoreUpdate(const GameScore& gameScore);

    BackingTrack _backingTrack;
    ExpectedNotes _expectedNotes;
    GameScore _curGameScore;
    bool _isMetronomeOn = false;
    bool _isPause = false;
};

} // namespace app
