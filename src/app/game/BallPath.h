// The ball's way along the track: arcs between its landing points sampled on one grid of time, the stretches of it
// that are drawn, and where the ball stands for a track position.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace app {

class BallPath {
public:
    static constexpr float pathDetTime = 0.005f;  ///< Seconds between samples.
    static constexpr float highestArc = 2;        ///< A long jump is flattened to rise no more than this.
    static constexpr float drawnSampleStride = 4; ///< Every fourth sample is drawn.
    static constexpr float ballPatScreenFactor = 1000;
    /// A drawn segment is shown once the ball is this close behind its first point.
    static constexpr float segmentLookBehind = 7;

    /// Samples the jumps between consecutive `landings` at `speed` x units a second, from a start point at (0, 0,
    /// `middleZ`). A sample stands at every multiple of `pathDetTime` of song time (x / speed), so the ball is on a
    /// landing point within half a step of its beat. A landing that does not lie ahead of the last one is passed over.
    static BallPath of(const std::vector<glm::vec3>& landings, float speed, float middleZ);

    /// Height of the arc above the straight line from P0 to P1, `t` seconds into a jump of `flight` seconds.
    static float arcHeight(const glm::vec3& p0, const glm::vec3& p1, float flight, float t);

    /// Every `sample`-th point.
    static std::vector<glm::vec3> calDrawPathArr(const std::vector<glm::vec3>& points, int sample);
    /// Overlapping windows of two strides each, stepping one stride; point 0 is in none.
    static std::vector<std::vector<glm::vec3>> calDrawPathArrs(const std::vector<glm::vec3>& points, int sample);
    /// The drawn segments of this path at `speed`.
    std::vector<std::vector<glm::vec3>> drawnSegments(float speed) const;

    /// The ball's point after moving forward from `index` to track position `x`: the nearer of the two points around
    /// x, the later one on a tie. Never goes back.
    int step(int index, float x) const;
    /// The point where the ball stands at `x` after a seek: the last point at or before x. -1 for an empty path.
    int place(float x) const;
    /// The first segment after the first whose start lies ahead of x - `segmentLookBehind`; -1 when there is none.
    static int segmentIndex(const std::vector<std::vector<glm::vec3>>& segments, float x);

    std::vector<glm::vec3> points;
};

} // namespace app
