/*
 * Files marker nodes into fixed grids by the numbers they carry and answers look-ups from those
 * grids. Enabling finds the pin, empties the grids, then sorts the active markers below this node
 * into them. A marker that becomes active later is not found until the next enable or a direct
 * call of a sorting method. Look-ups outside the grids give an empty result.
 */
#include "app/hands/PointCtr.h"

#include "base/Log.h"

using namespace engine;

namespace app {

namespace {

// A marker's numbers are authored as floats and read by truncation towards zero.
int whole(float value) {
    // 2.9 reads as 2, and -0.5 as 0.
    return static_cast<int>(value);
}

bool inRange(int value, int end) {
    return value >= 0 && value < end;
}

// Active markers only, in hierarchy order.
template <class T>
std::vector<Ref<T>> activeBelow(Node& root) {
    std::vector<Ref<T>> found;
    for (const Ref<T>& marker : root.componentsInChildren<T>())
        if (marker->node().activeInHierarchy())
            found.push_back(marker);
    return found;
}

} // namespace

void PointCtr::onEnable() {
    _pinNulltrans = node().find("_pinNull");
    // Emptied before sorting, so that nodes from an earlier enable do not linger. The string ends
    // rely on it, as they fill the first free column.
    pointArr = {};
    pizzicatoArr = {};
    lineEndpointArr = {};
    PointSoft(activeBelow<Point>(node()));
    PizzicatoSoft(activeBelow<PizzicatoPoint>(node()));
}

void PointCtr::PointSoft(const std::vector<Ref<Point>>& points) {
    for (const Ref<Point>& marker : points) {
        const int fx = whole(marker->point.x);
        // Strings are authored from 1 but stored from 0, so a y of 1 files under row 0 and a y of
        // 0 is rejected.
        const int row = whole(marker->point.y) - 1;
        if (!inRange(row, stringCount) || (fx != endPointFret && !inRange(fx, rowCount))) {
            base::logWarning("A fret marker at {} has numbers outside the grid: {}, {}", marker->node().path(),
                             marker->point.x, marker->point.y);
            continue;
        }
        if (fx == endPointFret) {
            // The first end met is column 0; any later one of the same string takes column 1.
            auto& ends = lineEndpointArr[row];
            (ends[0] ? ends[1] : ends[0]) = marker->node();
        } else {
            // When two markers carry the same numbers, the later one in hierarchy order stays.
            pointArr[fx][row] = marker->node();
        }
    }
}

void PointCtr::PizzicatoSoft(const std::vector<Ref<PizzicatoPoint>>& points) {
    for (const Ref<PizzicatoPoint>& marker : points) {
        const int string = whole(marker->point.x), sub = whole(marker->point.y);
        if (inRange(string, stringCount) && inRange(sub, 2))
            pizzicatoArr[string][sub] = marker->node();
        else
            base::logWarning("A pluck marker at {} has numbers outside the grid: {}, {}", marker->node().path(),
                             marker->point.x, marker->point.y);
    }
}

Ref<Node> PointCtr::GetPoint(int x, int y) const {
    if (y == stringCount)
        y = 0;
    if (x == -1)
        return _pinNulltrans;
    if (!inRange(x, rowCount) || !inRange(y, stringCount))
        return {};
    return pointArr[x][y];
}

std::optional<PointCtr::LinePoints> PointCtr::GetLinePointPoss(int ChordNum) const {
    if (ChordNum == stringCount)
        ChordNum = 0;
    if (!inRange(ChordNum, stringCount))
        return std::nullopt;
    const auto& ends = lineEndpointArr[ChordNum];
    // A string with just one end marked has no line, so both are needed.
    if (!ends[0] || !ends[1])
        return std::nullopt;
    return LinePoints{ends[0]->worldPosition(), ends[1]->worldPosition()};
}

std::array<Ref<Node>, 2> PointCtr::GetPizzicatoPoint(int x) const {
    if (!inRange(x, stringCount))
        return {};
    return pizzicatoArr[x];
}

REGISTER_COMPONENT(Point);
REGISTER_COMPONENT(PizzicatoPoint);
REGISTER_COMPONENT(PointCtr);

} // namespace app
