// The marker points of an instrument, generated under a point container: 20 fret rows of six children with the last
// child of a row string 1, then the pin, two end points and two pluck points per string. `PointCtr` files the markers
// by their numbers and the left hand reads the rows by their order; both come from the one table here.
#pragma once

#include "app/hands/rig/Instrument.h"
#include "engine/scene/Node.h"

namespace app {

struct FretGridLayout {
    static constexpr int rows = 20;       ///< Row r is fret r + 1.
    static constexpr int columns = 6;     ///< Even on the ukulele, whose two missing strings are empty cells.
    static constexpr int markedRows = 18; ///< The rows whose points carry numbers.

    /// The string index that the child at `column` of a row stands for, and the child of a row that stands for a
    /// string.
    static constexpr int stringOfColumn(int column) { return columns - 1 - column; }
    static constexpr int columnOfString(int string) { return columns - 1 - string; }
};

/// Fills `container` (in the instrument's neck space) with the markers of `metrics`.
void buildFretGrid(engine::Node& container, const InstrumentMetrics& metrics);

} // namespace app
