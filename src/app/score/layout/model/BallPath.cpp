#include "app/score/layout/model/BallPath.h"

#include "app/score/layout/drawing/tab/CCBeatNode.h"
#include "app/score/layout/model/IndexRange.h"

namespace app::MultiScore {

namespace {

/// How many spaces the ball jumps above the higher of two landings. A short note leaves no time to jump and leap.
float jumpInSpaces(int duration, int stringsCrossed) {
    const bool isHurried = (stringsCrossed >= 3 && duration >= 8) || (stringsCrossed >= 1 && duration >= 32);
    if (isHurried || duration < 1 || duration > 64)
        return 0;
    return 4.0f / static_cast<float>(std::max(duration, 2));
}

} // namespace

BallPath::BallPath(const ScoreLayout& layout)
    : _track(layout.mainTrack()), _row(layout.mainRow()), _spaceHeight(layout.spaceHeight) {}

float BallPath::heightAt(float x) const {
    const int beat = slotAt(_track.beatWidthOffsetArr, x);
    const float distance = x - _track.beatWidthOffsetArr[beat];
    const float width = _track.beatWidthArr[beat];
    if (distance < 0 || x >= _track.totalWidth || width <= 0)
        return landingHeight(_track.beatRenderArr.front());
    return landingHeight(_track.beatRenderArr[beat]) + flightHeight(beat, distance / width);
}

std::vector<float> BallPath::samplesOf(int beat) const {
    constexpr float step = CCBeatNode::BeatBallPathWidth;
    std::vector<float> samples;
    for (float distance = 0; distance + step <= _track.beatWidthArr[beat]; distance += step)
        samples.push_back(heightAt(_track.beatWidthOffsetArr[beat] + distance));
    return samples;
}

int BallPath::topString(const BeatRender& beat) const {
    const List<NoteRender>& notes = beat.noteRenderArr;
    // Staff and numbered rows too: the ball follows the strings that the notes are played on.
    if (beat.isEmpty || notes.empty())
        return 0;
    return std::min(notes.front().index, notes.back().index);
}

float BallPath::landingHeight(const BeatRender& beat) const {
    return _row.trackContentHeight + _spaceHeight * (1 - topString(beat)) -
           (beat.isEmpty ? _spaceHeight / 2 : CCStaveSpriteSet::radius);
}

float BallPath::flightHeight(int beat, float share) const {
    const BeatRender& from = _track.beatRenderArr[beat];
    const BeatRender* to = _track.beatRenderArr.find(beat + 1);
    const int stringsUp = to ? topString(from) - topString(*to) : 0;
    const float jump = jumpInSpaces(from.duration, std::abs(stringsUp));
    const float rise = _spaceHeight * (jump + std::max(stringsUp, 0));
    const float fall = _spaceHeight * (jump + std::max(-stringsUp, 0));

    // One parabola: under the same gravity, the time to cover a height goes with its root.
    const float fromTop = std::lerp(-std::sqrt(rise), std::sqrt(fall), share);
    return rise - fromTop * fromTop;
}

} // namespace app::MultiScore
