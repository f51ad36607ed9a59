#include "app/score/services/MusicScorePlayer.h"

#include "base/Log.h"

namespace app {
namespace {

/// How far the playhead must be past a mark to report it.
constexpr float collisionMargin = 0.01f;

} // namespace

void MusicScorePlayer::SetData(const MusicScoreRender& msRender, int trackIndex, MSRenderPtr msPtr) {
    if (!msRender.trackRenderArr.hasIndex(trackIndex))
        base::logError("MusicScorePlayer: the score has no track {}", trackIndex);
    musicScoreRender = msRender;
    musicScoreRenderPtr = msPtr;
    curTrackIndex = trackIndex;
    totalWidth = track().totalWidth;
    currentX = startX();
    isPause = false;
}

void MusicScorePlayer::setTempo(float tempo) {
    if (musicScoreRender.tempo > 0)
        speedValue = tempo / musicScoreRender.tempo;
}

void MusicScorePlayer::Play() {
    _onBeatRangeOverCallback = nullptr;
    _endBeatIndex.reset();
    if (isGameEnd)
        Reset();
    _isRun = true;
    isPause = false;
}

void MusicScorePlayer::PlayRange(int beatIndex, int beatLength, GameOverDelegate callback) {
    const float* startX = track().beatWidthOffsetArr.find(beatIndex);
    if (!startX)
        base::logError("MusicScorePlayer: the track has no beat {}", beatIndex);
    _endBeatIndex = callback ? std::optional(beatIndex + beatLength - 1) : std::nullopt;
    _onBeatRangeOverCallback = std::move(callback);
    curBeatIndex = _nextBeatIndex = beatIndex;
    currentX = startX ? *startX : totalWidth;
    updateCurTime();
    isGameEnd = isPause = false;
    _isRun = true;
}

void MusicScorePlayer::Pause() {
    isPause = isPause || _isRun;
    _isRun = false;
}

void MusicScorePlayer::Resume() {
    _isRun = _isRun || isPause;
    isPause = false;
}

void MusicScorePlayer::Reset() {
    _isRun = isPause = isGameEnd = false;
    curBeatIndex = _nextBeatIndex = curTempoIndex = _nextTempoIndex = 0;
    currentX = startX();
    updateCurTime();
}

void MusicScorePlayer::advance(float seconds) {
    if (!_isRun)
        return;
    move(seconds);
    collide();
    updateCurTime();
    onBallUpdateCallback(currentX, curBeatIndex, beatSpeed());
    onProgressUpdateCallback(totalWidth > 0 ? currentX / totalWidth : 0, 0, 0);
}

const TrackRender& MusicScorePlayer::track() const {
    static const TrackRender none;
    const TrackRender* found = musicScoreRender.trackRenderArr.find(curTrackIndex);
    return found ? *found : none;
}

float MusicScorePlayer::startX() const {
    // The head of the stave, with its clef and time, is no time of the music: crossed at the first beat's pace, it
    // would hold up each pass of a measure played over and over.
    const float* first = track().beatWidthOffsetArr.find(0);
    return first ? std::clamp(*first, 0.0f, totalWidth) : 0;
}

float MusicScorePlayer::beatSpeed() const {
    const BeatRender* beat = track().beatRenderArr.find(curBeatIndex);
    return beat && beat->beatTime > 0 ? beat->beatWidth / beat->beatTime : 0;
}

void MusicScorePlayer::move(float seconds) {
    const float speed = beatSpeed() * speedValue;
    if (speed > 0) {
        currentX += speed * seconds;
    } else {
        // A beat that takes no time is passed at once.
        const BeatRender* next = track().beatRenderArr.find(curBeatIndex + 1);
        currentX = next ? std::max(currentX, next->beatOffsetWidth + 2 * collisionMargin) : totalWidth;
    }
    if (currentX < totalWidth)
        return;
    if (_endBeatIndex)
        return endRange();
    base::logInfo("GameOver");
    // The part of the frame that lies past the end belongs to a pass that the listener starts again at once: dropped,
    // each pass of a looped measure would be held up by a frame.
    const float overrun = speed > 0 ? (currentX - totalWidth) / speed : 0;
    _isRun = false;
    isGameEnd = true;
    onGameOverCallback();
    if (_isRun && !isGameEnd && overrun > 0)
        currentX += beatSpeed() * speedValue * overrun;
}

void MusicScorePlayer::collide() {
    const float reach = currentX - collisionMargin;
    if (const BeatRender* beat = track().beatRenderArr.find(_nextBeatIndex); beat && reach > beat->beatOffsetWidth) {
        if (_endBeatIndex && beat->beatRenderIndex > *_endBeatIndex)
            return endRange();
        // Counted first, so that a listener that restarts the play is not overruled.
        curBeatIndex = _nextBeatIndex++;
        onBeatCollisionCallback(beat->beatRenderIndex);
    }
    if (const float* mark = track().tempoWidthOffsetArr.find(_nextTempoIndex); mark && reach > *mark) {
        curTempoIndex = _nextTempoIndex++;
        onTempoCallback(curTempoIndex);
    }
}

void MusicScorePlayer::endRange() {
    isGameEnd = true;
    _isRun = false;
    _endBeatIndex.reset();
    std::exchange(_onBeatRangeOverCallback, nullptr)();
}

void MusicScorePlayer::updateCurTime() {
    const BeatRender* beat = track().beatRenderArr.find(curBeatIndex);
    curPlayTime = beat ? beat->beatOffsetTime : 0;
    if (const float speed = beatSpeed(); speed > 0)
        curPlayTime += (std::abs(currentX) - beat->beatOffsetWidth) / speed;
}

} // namespace app
