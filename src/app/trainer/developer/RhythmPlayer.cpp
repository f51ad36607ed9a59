/*
 * Plays the beats of one track by the clock. BeatLoop holds the timing state and has no lock of
 * its own; RhythmPlayer guards it with _mutex, which the public controls and the thread's loop
 * both take. The loop asks advance for passed beats about every 10 milliseconds and posts them to
 * the main queue. SetData supplies the beats, and Play sets them going.
 */
#include "app/trainer/developer/RhythmPlayer.h"

#include "base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"

namespace app::AITrainer {

void BeatLoop::setBeats(std::vector<float> beatTimeOffsetArr, float allTime) {
    _beatTimeOffsetArr = std::move(beatTimeOffsetArr);
    _allTime = allTime;
    // Going back to 0 keeps _nextBeat inside the new list, which may be shorter; advance indexes
    // with it unchecked.
    _nextBeat = 0;
}

void BeatLoop::play(double now) {
    _beginTime = now;
    _running = true;
}

void BeatLoop::pause(double now) {
    // A second pause adds nothing, as _beginTime would be counted twice otherwise. Play at 10,
    // pause at 12 and play at 20 make 3 seconds of played time at 21.
    if (!_running)
        return;
    _running = false;
    _playedTime += now - _beginTime;
}

void BeatLoop::reset() {
    _running = false;
    _playedTime = _beginTime = 0;
    _nextBeat = 0;
}

std::vector<int> BeatLoop::advance(double now) {
    std::vector<int> passed;
    const int beatLength = static_cast<int>(_beatTimeOffsetArr.size());
    if (!_running || beatLength == 0)
        return passed;
    const double t = now - _beginTime + _playedTime;
    // A beat a tick at most, as the loop of the lesson did; a late tick catches up over the next ones.
    if (t > _beatTimeOffsetArr[_nextBeat] / _playSpeed) {
        passed.push_back(_nextBeat++);
        if (_nextBeat >= beatLength) {
            base::logInfo("play end track 0");
            _nextBeat = 0;
            _beginTime = now;
            _playedTime = 0;
        }
    }
    if (t > _allTime / _playSpeed + 0.01) {
        _running = false;
        base::logInfo("play stop running");
    }
    return passed;
}

// The thread uses the mutex, the beats and the condition at once, so midiThread must stay the last
// member declared: members are constructed in that order.
RhythmPlayer::RhythmPlayer() : midiThread([this] { loop(); }) {}

RhythmPlayer::~RhythmPlayer() {
    {
        // The flag changes under the lock so that the loop cannot miss it between its test and its
        // wait. The lock must be released before join, since the loop needs it to finish.
        const std::lock_guard lock(_mutex);
        _quit = true;
    }
    _wake.notify_all();
    midiThread.join();
}

double RhythmPlayer::GetTimeStamp() {
    return engine::Time::steadySeconds();
}

void RhythmPlayer::SetData(const MusicScoreRender& msRender, int trackIndex, NotePlayDelegate callback) {
    const TrackRender* track = msRender.trackRenderArr.find(trackIndex);
    if (!track)
        base::logError("RhythmPlayer: the score has no track {}", trackIndex);
    // Callback and beats change under one lock, so a beat of the old track is not posted with the
    // new callback. A missing track leaves no beats and a tempo of 0.
    const std::lock_guard lock(_mutex);
    beatPlayCallback = std::move(callback);
    bgtTempo = track && !track->measureRenderArr.empty() ? track->measureRenderArr[0].tempo : 0;
    _beats.setBeats(track ? track->beatTimeOffsetArr.toVector() : std::vector<float>(), msRender.totalTime);
}

void RhythmPlayer::Play() {
    const std::lock_guard lock(_mutex);
    _beats.play(GetTimeStamp());
}

void RhythmPlayer::Pause() {
    const std::lock_guard lock(_mutex);
    _beats.pause(GetTimeStamp());
}

void RhythmPlayer::Reset() {
    const std::lock_guard lock(_mutex);
    _beats.reset();
}

void RhythmPlayer::setPlaySpeed(float speed) {
    const std::lock_guard lock(_mutex);
    _beats.setSpeed(speed);
}

bool RhythmPlayer::isRunning() const {
    const std::lock_guard lock(_mutex);
    return _beats.isRunning();
}

void RhythmPlayer::loop() {
    std::unique_lock lock(_mutex);
    while (!_quit) {
        for (const int beat : _beats.advance(GetTimeStamp())) {
            // Posted with a copy of the callback, not called here: the lock is held, and a
            // callback that called Pause would block on it.
            if (beatPlayCallback)
                engine::MainQueue::post([callback = beatPlayCallback, beat] { callback(beat); });
        }
        // Waiting releases the lock, which gives the public methods their turn; _quit ends the
        // wait early.
        _wake.wait_for(lock, std::chrono::milliseconds(tickMilliseconds), [this] { return _quit; });
    }
}

} // namespace app::AITrainer
