// Turns the staff view into a graded run: it plays the score through MIDI, tells the audio engine which notes each
// beat should hold, colours the beats as the answers come and adds them up in the game score.
#pragma once

#include "app/native/score/GameScoreClass.h"
#include "app/score/notation/MusicalNotationLayer.h"

#include <initializer_list>
#include <map>
#include <span>

namespace app::com::brisolt::MusicalNotation {

using BGT::GameScore;
using BGT::GameScoreUpdateEvent;
/// 0 the upper staff, 1 the lower; the beat's MIDI pitches.
using GameKeyEvent = engine::Callback<void(int hand, int beatIndex, const List<int>& pitchArr)>;
using GameScoreDelegate = engine::Callback<void(const GameScore&)>;

/// Owned by its scene, next to the layer that it drives (`mnLayer`). Call `initUI`, `initData` and `initRender`
/// first, in that order.
class MusicalNotationPractice : public engine::Component {
public:
    static void describe(engine::Schema<MusicalNotationPractice> schema);

    CombineBeatCollisionDelegate OnCombineBeatCollisionEvent;
    GameScoreDelegate onGameScoreUpdateEvent;
    GameScoreDelegate onGameOverEvent;
    ScrollViewChangedDelegate onScrollViewChangedEvent;
    GameKeyEvent onKeyDownEvent;

    void initUI(float baseNoteWidth, float lineSpaceHeight, float trackSpace, int headMeasureNum, bool multipleMode,
                float cursorOffset);
    void initData(const std::string& bgtPath);
    void initRender();

    void Play();
    void Pause();
    void PlayOrPause();
    /// Back to the start with no points, and silent.
    void Reset();
    void SetSpeed(float speed);

    void initMIDIPlayer(bool metronomeOn, bool curTrackOn);
    void TurnMidiTrackOn(int trackIndex, bool isOn);
    void TurnMidiAllTrackOn(bool isOn);
    void TurnMidiMetronomeOn(bool isOn);

    /// A file that does not exist is not added.
    void AddAudioTrackPath(const std::string& filePath);
    void ClearAudioTracks();
    void TurnAudioTrackOn(int trackIndex, bool isOn);

    bool IsMetronomeOn() const { return enableMIDIPlay && isMetronomeOn; }
    bool EnableAudioProcess() const { return enableAudioProcess; }
    void EnableAudioProcess(bool enable) { enableAudioProcess = enable; }
    bool EnableMidiPlay() const { return enableMIDIPlay; }
    void EnableMidiPlay(bool enable) { enableMIDIPlay = enable; }
    bool EnableBackAudioPlay() const { return enableBackAudioPlay; }
    void EnableBackAudioPlay(bool enable);

    const GameScore& curGameScore() const { return _curGameScore; }
    MusicalNotationLayer& layer() const { return *mnLayer; }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    /// The engine's answer for the beats sent under `reserve`; one whose key was never sent carries no beats and is
    /// dropped.
    void dealAudioCallBack(int status, int reserve);

private:
    /// The audio engine's answers all go to the practice made last, while it lives.
    static inline engine::Ref<MusicalNotationPractice> thisPractice;
    static void audioCallBack(int status, int reserve, int isExistEndPoint, int offsetTime, int packageLength,
                              int collisionIndex);

    void OnBeatCollisionEvent(float x, const BeatBatch& batch);
    void OnGameOverEvent();
    void OnGameScoreUpdate(const GameScore& score);
    void resetAudioES();
    /// The backing audio and the MIDI, from the layer's play time.
    void startSound();
    void stopSound();

    /// The mixer's test controls: a slider's handler and value text, and which of the player's operations it calls
    /// on which tracks.
    struct MixerRow {
        std::string_view handler, textField;
        engine::Ref<engine::Node> MusicalNotationPractice::*text;
        void (*operation)(int, float);
        std::initializer_list<int> tracks;
    };
    static constexpr size_t mixerRowCount = 12;
    static std::span<const MixerRow, mixerRowCount> mixerRows();
    void mixer(size_t row, float value);
    template <size_t Row>
    void onMixerSlider(float value) {
        mixer(Row, value);
    }

    engine::Ref<MusicalNotationLayer> mnLayer;
    GameScore _curGameScore;
    bool enableAudioProcess = true;
    bool enableMIDIPlay = true;
    bool enableBackAudioPlay = true;
    bool hasBackAudioFile = false;
    int audioProcessTrackIndex = 0;
    bool isMetronomeOn = false;
    bool _isFirstBeat = false;
    std::map<int, std::string> beatIndexMap;
    engine::Ref<engine::Node> text1, text2, text3, text4, text5, text6, text11, text22, text33, text44, text55, text66;
};

} // namespace app::com::brisolt::MusicalNotation
