// A playhead without a picture: it moves along one track by frame time and reports what it passes.
#pragma once

#include "app/core/Singleton.h"
#include "app/native/score/BGTParse.h"

namespace app {

class MusicScorePlayer : public SceneSingleton<MusicScorePlayer> {
public:
    using CollisionDelegate = engine::Callback<void(int beatIndex)>;
    using GameOverDelegate = engine::Callback<void()>;
    using BallUpdateDelegate = engine::Callback<void(float x, int curBeatIndex, float beatSpeed)>;

    /// At most one beat and one tempo mark are reported in a frame.
    CollisionDelegate onBeatCollisionCallback, onTempoCallback;
    /// Not called at the end of a range.
    GameOverDelegate onGameOverCallback;
    BallUpdateDelegate onBallUpdateCallback;
    /// Its `x` is the share of the track that has been played.
    BallUpdateDelegate onProgressUpdateCallback;

    // For callers to read.
    MusicScoreRender musicScoreRender;
    MSRenderPtr musicScoreRenderPtr = nullptr;
    int curTrackIndex = 0;
    float totalWidth = 0;
    float currentX = 0;    ///< In layout units; a play from the top starts at the first beat.
    float curPlayTime = 0; ///< In seconds at the score's own tempo.
    float speedValue = 1;
    int curBeatIndex = 0, curTempoIndex = 0;
    bool isGameEnd = false, isPause = false;

    /// Follow it with `Reset` or `PlayRange`: it leaves the count of beats and tempo marks where it was.
    void SetData(const MusicScoreRender& msRender, int trackIndex, MSRenderPtr msPtr);
    void SetSpeed(float speed) { speedValue = speed; }
    void setTempo(float tempo);

    /// From the start if the last play reached its end.
    void Play();
    /// `callback` is called once, and may start another range.
    void PlayRange(int beatIndex, int beatLength, GameOverDelegate callback);
    void Pause();
    void Resume();
    void Reset();
    bool IsRun() const { return _isRun; }

    void update() override { advance(engine::Time::delta()); }
    /// One frame of that many seconds.
    void advance(float seconds);

private:
    const TrackRender& track() const;
    /// Where a play from the top starts: the first beat.
    float startX() const;
    float beatSpeed() const;
    void move(float seconds);
    void collide();
    void endRange();
    void updateCurTime();

    GameOverDelegate _onBeatRangeOverCallback;
    /// A range also ends where it should when the owner of its callback has gone.
    std::optional<int> _endBeatIndex;
    int _nextBeatIndex = 0, _nextTempoIndex = 0;
    bool _isRun = false;
};

} // namespace app
