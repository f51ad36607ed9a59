#include "platform/score/layout/Grid.h"

#include <algorithm>
#include <limits>

namespace platform::score {
namespace {

/// How far a line may be squeezed to take one more bar.
constexpr double tightestScale = 0.85;

} // namespace

Grid::Grid(const Timeline& timeline, const LayoutRequest& request) : _spaces(BarSpace::of(timeline, request)) {
    breakLines(request.lineWidth ? *request.lineWidth : std::numeric_limits<double>::infinity());
    finishLastLine(request);
    _places.reserve(_spaces.size());
    for (size_t line = 0; line < _lines.size(); ++line) {
        double x = 0;
        for (int bar = _lines[line].firstBar; bar < _lines[line].endBar; ++bar) {
            _places.push_back({line, x});
            x += _spaces[bar].width();
        }
    }
}

void Grid::breakLines(double lineWidth) {
    // A bar joins a line when that leaves the line less squeezed than it would otherwise be stretched.
    const auto takes = [&](const Line& line, double barWidth) {
        const double scale = lineWidth / (line.naturalWidth + barWidth);
        return scale >= tightestScale && scale >= line.naturalWidth / lineWidth;
    };
    for (int bar = 0; bar < std::ssize(_spaces); ++bar) {
        if (_lines.empty() || !takes(_lines.back(), _spaces[bar].width()))
            _lines.push_back({bar, bar, 0, lineWidth});
        _lines.back().endBar = bar + 1;
        _lines.back().naturalWidth += _spaces[bar].width();
    }
}

void Grid::finishLastLine(const LayoutRequest& request) {
    Line& last = _lines.back();
    if (!request.lineWidth) {
        last.width = last.naturalWidth;
    } else if (!request.fillsLastLine) {
        // A playhead that reaches the full width looks for a next line instead of the end of the score.
        const double margin = std::min(request.baseNoteWidth / 2.0, last.width / 2);
        last.width = std::min(last.naturalWidth, last.width - margin);
    } else if (_lines.size() == 2) {
        _lines.front().endBar = last.endBar;
        _lines.front().naturalWidth += last.naturalWidth;
        _lines.pop_back();
    }
}

Grid::Extent Grid::extent(int bar, Ticks start, Ticks length) const {
    const Line& line = lineOf(bar);
    const double scale = line.width / line.naturalWidth;
    const double left = _spaces[bar].xAt(start);
    const double right = _spaces[bar].xAt(start + length);
    return {static_cast<float>((_places[bar].naturalX + left) * scale), static_cast<float>((right - left) * scale)};
}

Grid::Extent Grid::extent(int bar) const {
    const Line& line = lineOf(bar);
    const double scale = line.width / line.naturalWidth;
    return {static_cast<float>(_places[bar].naturalX * scale), static_cast<float>(_spaces[bar].width() * scale)};
}

float Grid::totalWidth() const {
    double width = 0;
    for (const Line& line : _lines)
        width += line.width;
    return static_cast<float>(width);
}

} // namespace platform::score
