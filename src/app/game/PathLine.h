// The drawn stretch of the ball's path: the arcs ahead of the ball as a thin line over the board, one overlapping
// segment at a time, hidden while the game stands still.
#pragma once

#include "engine/scene/Node.h"

#include <glm/vec3.hpp>
#include <vector>

namespace app {

class PathLine {
public:
    /// Replaces the segments by new ones, named "Path0", "Path1", ..., under `parent`.
    void build(const std::vector<std::vector<glm::vec3>>& segments, const engine::Ref<engine::Node>& parent,
               engine::Color colour);
    void destroy();

    /// The segment the ball is on, from the ball's path point x; the others hidden. Nothing while stopped.
    void SetDrawPathForIndex(int index, float ballX, bool stopped);
    /// Shows the next segment once the ball has come far enough into it.
    void SetBallLine(float ballX, bool stopped, bool dragging);
    /// Every segment hidden while stopped; the ball's own shown again when it plays.
    void ShowOrHidePath(bool stopped, float ballX);
    /// After a seek: the segment ahead of the ball.
    void GetBallPathListIndex(float ballX);
    void setColour(engine::Color colour);

    int drawpathindex = 0;
    int segmentCount() const { return static_cast<int>(_segments.size()); }

private:
    std::vector<std::vector<glm::vec3>> _points;
    std::vector<engine::Ref<engine::Node>> _segments;
};

} // namespace app
