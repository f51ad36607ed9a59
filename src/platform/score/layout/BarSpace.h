// The room that one played bar needs, and how it shares it among the moments at which beats start.
#pragma once

#include "platform/score/layout/LayoutRequest.h"
#include "platform/score/model/Timeline.h"

namespace platform::score {

/// Columns side by side. Positions count from the start of the bar.
class BarSpace {
public:
    /// One for each bar of the timeline, at its natural width.
    static std::vector<BarSpace> of(const Timeline& timeline, const LayoutRequest& request);

    double width() const { return _lead + _edges.back(); }
    /// Time runs evenly within a column.
    double xAt(Ticks position) const;

private:
    BarSpace(std::vector<Ticks> starts, const std::vector<double>& widths, double lead = 0);

    // Both also have an entry for the end of the bar.
    std::vector<Ticks> _starts;
    std::vector<double> _edges;
    /// Room before the first column, where the bar's signature stands.
    double _lead;
};

} // namespace platform::score
