// The flight of the ball that bounces from beat to beat of an endless line.
#pragma once

#include "app/score/layout/model/ScoreLayout.h"

namespace app::MultiScore {

/// Heights count from half a space below the main row. Only on tablature does the ball follow the strings.
class BallPath {
public:
    /// The layout must outlive the path.
    explicit BallPath(const ScoreLayout& layout);

    /// Outside the music the ball rests where it starts.
    float heightAt(float x) const;
    /// The heights along one beat, as `CCBeatNode::drawBallPath` takes them.
    std::vector<float> samplesOf(int beat) const;

private:
    int topString(const BeatRender& beat) const;
    float landingHeight(const BeatRender& beat) const;
    /// Above its landing, when that share of the beat has passed.
    float flightHeight(int beat, float share) const;

    const TrackRender& _track;
    const TrackInfor& _row;
    float _spaceHeight;
};

} // namespace app::MultiScore
