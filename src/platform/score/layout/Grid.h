// Where each moment of a score lies across the page: one endless line, or lines of a given width.
#pragma once

#include "platform/score/layout/BarSpace.h"

namespace platform::score {

/// Shared by all tracks. Every x counts from the start of its own line.
class Grid {
public:
    struct Extent {
        float x, width;
    };

    struct Line {
        int firstBar, endBar;
        double naturalWidth, width;
    };

    Grid(const Timeline& timeline, const LayoutRequest& request);

    /// Of a stretch of played bar `bar`; `start` counts from the start of that bar.
    Extent extent(int bar, Ticks start, Ticks length) const;
    /// Of a whole played bar, with the room before its first beat.
    Extent extent(int bar) const;

    const std::vector<Line>& lines() const { return _lines; }
    const Line& lineOf(int bar) const { return _lines[_places[bar].line]; }
    /// Of all lines together.
    float totalWidth() const;

private:
    struct Place {
        size_t line;
        double naturalX;
    };

    void breakLines(double lineWidth);
    void finishLastLine(const LayoutRequest& request);

    std::vector<BarSpace> _spaces;
    std::vector<Line> _lines;
    std::vector<Place> _places;
};

} // namespace platform::score
