// A beat player that loops over one laid-out track: a thread of its own follows the clock and hands each beat's index
// to a callback on the UI thread, starting again from the first beat after the last.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "engine/core/Callback.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace app::AITrainer {

using NotePlayDelegate = engine::Callback<void(int beatIndex)>;

/// When the beats fall, without a clock or a thread: `advance` says which beats a moment has passed. Times are the
/// clock's seconds.
class BeatLoop {
public:
    void setBeats(std::vector<float> beatTimeOffsetArr, float allTime);
    void setSpeed(float speed) { _playSpeed = speed > 0 ? speed : 1; }
    void play(double now);
    void pause(double now);
    void reset();
    bool isRunning() const { return _running; }
    /// The beats passed by `now` since the last call, in order; a track without beats gives none.
    std::vector<int> advance(double now);

private:
    std::vector<float> _beatTimeOffsetArr;
    float _allTime = 0;
    float _playSpeed = 1;
    double _playedTime = 0, _beginTime = 0;
    bool _running = false;
    int _nextBeat = 0;
};

/// Its thread runs from creation until the player goes; the beat callbacks run on the UI thread.
class RhythmPlayer {
public:
    RhythmPlayer();
    ~RhythmPlayer();
    RhythmPlayer(const RhythmPlayer&) = delete;
    RhythmPlayer& operator=(const RhythmPlayer&) = delete;

    void SetData(const MusicScoreRender& msRender, int trackIndex, NotePlayDelegate callback);
    void Play();
    void Pause();
    void Reset();
    void setPlaySpeed(float speed);
    bool isRunning() const;
    int BgtTempo() const { return bgtTempo; }
    /// The clock the player follows: the engine's, so that a driver moves it with its frames.
    static double GetTimeStamp();

    static constexpr int tickMilliseconds = 10;

private:
    void loop();

    NotePlayDelegate beatPlayCallback;
    int bgtTempo = 0;

    mutable std::mutex _mutex;
    BeatLoop _beats;
    std::condition_variable _wake;
    bool _quit = false;
    std::thread midiThread;
};

} // namespace app::AITrainer
