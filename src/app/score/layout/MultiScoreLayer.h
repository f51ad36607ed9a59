// The score view: shows one score in any notation and mode, and moves a playhead over it.
#pragma once

#include "app/native/score/BGTParse.h"
#include "app/score/layout/ScoreTypes.h"
#include "app/score/layout/model/IndexRange.h"
#include "engine/scene/Component.h"

namespace app {
struct OrvescoScoreData;
} // namespace app

namespace app::MultiScore {

class ScoreSource;
struct ChordExcavation;
struct ScoreStage;

/// A scene gets one with `<include src="Prefabs/MultiScoreLayer"/>`, and one that loops needs the count-in too.
/// Load a score, call `initUI` and `SetTitle`, then play. Without a score that is set up, nothing does anything.
class MultiScoreLayer : public engine::Component, public ChordMapInputs {
public:
    MultiScoreLayer();
    ~MultiScoreLayer() override;

    // Loading. Each clears the view, and answers false when the score is unreadable or empty.

    /// An `excavateChordIndex` other than -1 names the track whose chords and patterns go into the app state.
    bool initData(const std::string& bgtPath, const std::string& audioPath, int isTieLyrics, bool isStaves, int headNum,
                  int excavateChordIndex);
    bool initScoreStr(const std::string& str, bool isJianpu = false);
    bool initOrvescoData(std::shared_ptr<OrvescoScoreData> data);
    /// Finds the chords again, after a change of the `api_` members.
    void reloadData(int excavateChordIndex);

    // For a score that the caller has parsed. A null handle means the shared score.
    void setBgtRenderPtr(BgtRenderHandle handle);
    void setLastRenderIndex(int index);
    void setBgtInfor(const BgtInfor& bgtInfor, MSRenderPtr msRenderPtr, int trackIndex);

    /// Lays the score out for the node's present size. A `mainTrackIndex` of -1 leaves the choice to the view.
    void initUI(ShowMode showMode, ScoreType scoreType, int mainTrackIndex, bool showJianpu, bool showLyrics,
                bool courseMode);
    /// Rich text. An empty title is hidden, as every title is by `initUI`.
    void SetTitle(const std::string& title);

    // Running. The view makes no sound, except that it restarts the MIDI player with each pass of a loop.

    void Play();
    /// Also cancels the count-in of a loop.
    void Pause();
    /// Back to the start, or to that of the loop.
    void Reset();
    /// From 0 to 1; ignored while running. Only the vertical mode moves its playhead, the others just `CurPlayTime`.
    void SetProgress(float value);
    /// A stopped cursor goes back to the start of a micro-beat that it has reached, to reach it again when it runs.
    void replayFrom(int microBeatIndex);
    void setSpeed(float value) { _speed = value; }
    float speed() const { return _speed; }
    /// The tempo of a measure at the speed it is played at, which a count-in into that measure keeps.
    int playedTempo(const MeasureRender& measure) const;
    void onGameOver();

    /// Both measures are played, and count from 0. For the horizontal mode.
    void setCycleSelectFromTo(int fromMeasure, int toMeasure);
    void clearCycleSelect();

    void startAutoScroll();
    void stopAutoScroll();
    /// Until it is stopped, or reaches the bottom.
    bool isAutoScrolling() const { return _isScrollingMode; }
    /// From 0 to 1.
    void setAutoScrollSpeed(float speed);
    void setEnableScroll(bool enable);

    /// A status of 1 or more is right, 0 wrong, and less is no grade. For the beats in sight, but not on pages.
    void changeBeatNodeColor(int status, int trackIndex, int beatIndex, bool animate);
    void clearBeatColors();

    // The score. Its records are those of the last `initUI`.

    const MusicScoreRender& musicScoreRender() const;
    const BgtInfor& bgtInfor() const;
    MSRenderPtr MusicScoreRenderPtr() const;
    int TrackNum() const;
    int LyricsTrackIndex() const;
    float TotalTime() const;
    /// The main row comes first.
    std::span<const TrackInfor> ShowTrackList() const;
    int CurMainTrackIndex() const;
    float CurPlayTime() const { return _curPlayTime; }
    bool IsRun() const { return _state == State::Running; }
    /// Between the passes of a loop.
    bool isCountingIn() const { return _state == State::CountingIn; }

    // A bad index is logged, and gives an empty record.
    const TrackRender& getTrackRender(int trackIndex) const;
    const BeatRender& getBeatRender(int trackIndex, int beatIndex) const;
    MicroBeatParts getBeatIndexWithMicroBeatIndex(int microBeatIndex) const;

    VoidDelegate onGamePausedDelegate; ///< Also just before `onGameOverDelegate`.
    VoidDelegate onGameOverDelegate;
    CollisionDelegate onMicroBeatCollisionDelegate;
    /// A pass of the loop has ended and the next is counted in, or its count-in is over and it runs.
    VoidDelegate onLoopPassDelegate;

    bool EnableSelectBeat = true;
    /// The height of a bar that lies over the top of the node, which the strip and what stands over it keep clear of.
    float barRoom = 0;
    /// 1 has `initData` give the chord track the rhythm in the scene parameter "grammar".
    int is_unfinished_score = 0;

    static void describe(engine::Schema<MultiScoreLayer> schema);
    void update() override;
    void onDestroy() override;

private:
    enum class State { Idle, Running, CountingIn, Ended };
    /// What lives from one `initUI` to the next.
    struct Shown;

    ScoreStage& stage();
    /// Null unless the score is shown in that view.
    template <class View>
    View* viewAs() const;
    void clearUI();
    void unload();
    bool checkLoaded(std::string_view origin) const;

    void run(float seconds);
    void stop();
    void showPlayhead();
    void onScrollViewChanged();
    void onScrollClick(base::Vec2 point);
    void clearEnd();

    /// Empty while no loop is played.
    IndexRange loopMeasures() const;
    void keepInLoop();
    void restartLoop();
    void onCountedIn();

    void autoScroll(float seconds);

    std::unique_ptr<ScoreSource> _source;
    std::unique_ptr<ChordExcavation> _chords;
    std::unique_ptr<ScoreStage> _stage;
    std::unique_ptr<Shown> _shown;
    int _trainerTrackIndex = 0;

    State _state = State::Idle;
    float _curPlayTime = 0;
    float _speed = 1;

    IndexRange _cycleSelection{0, 0}; ///< It outlasts the loop, so that the next selection knows which end moved.
    bool _cyclePlayEnable = false;

    bool _isScrollingMode = false;
    float _autoScrollSeconds = 1; ///< For the whole height of the content.
};

} // namespace app::MultiScore
