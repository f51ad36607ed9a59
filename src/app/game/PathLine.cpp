/*
 * Draws the ball's path as line nodes, one per segment, and switches them so that at most one is
 * active. `build` fills `_points` and `_segments` in step, so one index serves both. During play
 * `SetBallLine` compares the ball's x with the start of the segment at `drawpathindex`, has
 * `SetDrawPathForIndex` show it and moves the index on. The index therefore usually stands one
 * past the segment on show, which `ShowOrHidePath` allows for.
 */
#include "app/game/PathLine.h"

#include "app/game/BallPath.h"
#include "engine/world/LineRenderer3D.h"

#include <fmt/format.h>

namespace app {

using namespace engine;

namespace {

constexpr float lookBehind = BallPath::segmentLookBehind;
constexpr float lineWidth = 5;

} // namespace

void PathLine::build(const std::vector<std::vector<glm::vec3>>& segments, const Ref<Node>& parent, Color colour) {
    // Clears the old nodes first, since the loop below only appends to `_segments`.
    destroy();
    _points = segments;
    for (size_t i = 0; i < segments.size(); ++i) {
        Node& node = Node::create(fmt::format("Path{}", i), parent, NodeKind::Plain);
        auto& line = node.addComponent<LineRenderer3D>();
        line.worldSpace = false;
        line.width = lineWidth;
        line.color = colour;
        line.points.assign(segments[i].begin(), segments[i].end());
        // Starts hidden, until `SetDrawPathForIndex` picks it.
        node.setActive(false);
        _segments.push_back(&node);
    }
    drawpathindex = 0;
}

void PathLine::destroy() {
    for (const Ref<Node>& segment : _segments) {
        if (segment)
            segment->destroy();
    }
    _segments.clear();
    _points.clear();
    drawpathindex = 0;
}

void PathLine::setColour(Color colour) {
    for (const Ref<Node>& segment : _segments) {
        if (segment)
            segment->component<LineRenderer3D>()->color = colour;
    }
}

void PathLine::SetDrawPathForIndex(int index, float ballX, bool stopped) {
    if (stopped || _segments.empty())
        return;
    const int last = segmentCount() - 1;
    // Once the last segment starts more than `lookBehind` behind the ball, it wins over the index
    // passed in.
    int target = index;
    if (!_points[last].empty() && _points[last].front().x < ballX - lookBehind)
        target = last;
    target = std::clamp(target, 0, last);
    for (int i = 0; i <= last; ++i) {
        if (_segments[i])
            _segments[i]->setActive(i == target);
    }
}

void PathLine::SetBallLine(float ballX, bool stopped, bool dragging) {
    if (drawpathindex < 0 || drawpathindex >= segmentCount())
        return;
    const auto& first = _points[drawpathindex];
    // An index equal to the segment count has returned above, so `_points` is read within its
    // bounds.
    if (!first.empty() && first.front().x < ballX - lookBehind) {
        SetDrawPathForIndex(drawpathindex, ballX, stopped);
        ++drawpathindex;
    } else if (dragging) {
        GetBallPathListIndex(ballX);
        SetDrawPathForIndex(drawpathindex, ballX, stopped);
    }
}

void PathLine::ShowOrHidePath(bool stopped, float ballX) {
    // Steps back to the segment last shown; the floor of 0 covers a start before any switch.
    if (!stopped)
        return SetDrawPathForIndex(std::max(drawpathindex - 1, 0), ballX, false);
    for (const Ref<Node>& segment : _segments) {
        if (segment)
            segment->setActive(false);
    }
}

void PathLine::GetBallPathListIndex(float ballX) {
    // With no segment found for this x, the index keeps its value.
    if (const int index = BallPath::segmentIndex(_points, ballX); index >= 0)
        drawpathindex = index;
}

} // namespace app
