#include "app/game/BallPath.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace app {

float BallPath::arcHeight(const glm::vec3& p0, const glm::vec3& p1, float flight, float t) {
    const float dx = p1.x - p0.x, dy = p1.y - p0.y;
    // The longer the jump, the higher the arc: a level one falls with the pull that its own length gives.
    const float g = std::abs(dx) >= std::abs(dy) ? glm::distance(p0, p1) / (flight * flight * -0.5f)
                                                 : -1.4142135f * dx / (flight * flight * 0.5f);
    const float apex = (flight * 0.5f) * (flight * 0.5f) * (g * -0.5f);
    const float factor = apex > highestArc ? highestArc / apex : 1;
    return factor * -0.5f * g * t * (flight - t);
}

BallPath BallPath::of(const std::vector<glm::vec3>& landings, float speed, float middleZ) {
    BallPath path;
    path.points.emplace_back(0, 0, middleZ);
    if (speed <= 0)
        return path;
    if (landings.empty())
        return path;
    glm::vec3 p0 = landings.front();
    for (size_t i = 1; i < landings.size(); ++i) {
        const glm::vec3 p1 = landings[i];
        const double start = p0.x / speed, end = p1.x / speed;
        const float flight = static_cast<float>(end - start);
        // A landing that does not lie ahead leaves the ball no time to fly there; it goes on from where it is.
        if (!(flight > 0))
            continue;
        // The samples of every jump lie on one grid: step n stands at n x pathDetTime seconds, and each jump takes
        // those after its start up to its end, so that a step on a landing belongs to the jump that arrives there.
        const auto stepAt = [](double seconds) {
            return static_cast<long long>(std::floor(seconds / pathDetTime + 1e-6));
        };
        for (long long n = stepAt(start) + 1, last = stepAt(end); n <= last; ++n) {
            const double time = n * static_cast<double>(pathDetTime);
            const float t = std::clamp(static_cast<float>(time - start), 0.0f, flight);
            glm::vec3 point = p0 + (p1 - p0) * (t / flight);
            point.y += arcHeight(p0, p1, flight, t);
            path.points.push_back(point);
        }
        p0 = p1;
    }
    return path;
}

std::vector<glm::vec3> BallPath::calDrawPathArr(const std::vector<glm::vec3>& points, int sample) {
    std::vector<glm::vec3> kept;
    sample = std::max(sample, 1);
    kept.reserve(points.size() / sample + 1);
    for (size_t i = 0; i < points.size(); i += sample)
        kept.push_back(points[i]);
    return kept;
}

std::vector<std::vector<glm::vec3>> BallPath::calDrawPathArrs(const std::vector<glm::vec3>& points, int sample) {
    sample = std::max(sample, 1);
    const int count = static_cast<int>(points.size());
    std::vector<std::vector<glm::vec3>> segments(count / sample + 1);
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        for (int j = std::max(sample * (i - 1), 1); j < std::min(sample * (i + 1), count); ++j)
            segments[i].push_back(points[j]);
    }
    return segments;
}

std::vector<std::vector<glm::vec3>> BallPath::drawnSegments(float speed) const {
    const int stride = speed > 0 ? static_cast<int>(ballPatScreenFactor / speed) : 1;
    return calDrawPathArrs(calDrawPathArr(points, static_cast<int>(drawnSampleStride)), stride);
}

int BallPath::step(int index, float x) const {
    const int last = static_cast<int>(points.size()) - 1;
    if (index < 0 || index > last)
        return index;
    while (index < last && x >= points[index + 1].x)
        ++index;
    if (index < last && x > points[index].x) {
        const float toNext = points[index + 1].x - x, fromThis = x - points[index].x;
        return toNext <= fromThis ? index + 1 : index;
    }
    return index;
}

int BallPath::place(float x) const {
    if (points.empty())
        return -1;
    // The path ascends in x, so the point is the last one that does not lie beyond x.
    const auto after = std::upper_bound(points.begin(), points.end(), x,
                                        [](float value, const glm::vec3& point) { return value < point.x; });
    return std::max(0, static_cast<int>(after - points.begin()) - 1);
}

int BallPath::segmentIndex(const std::vector<std::vector<glm::vec3>>& segments, float x) {
    for (size_t i = 1; i < segments.size(); ++i) {
        if (!segments[i].empty() && segments[i].front().x > x - segmentLookBehind)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace app
