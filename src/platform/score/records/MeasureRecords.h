// Writes the measures of one track, with their beats and extra voices, in played order.
#pragma once

#include "platform/score/layout/Grid.h"
#include "platform/score/records/BeatRecords.h"

#include <functional>

namespace platform::score {

/// What all the records of one layout are made from, and in.
struct Sheet {
    const Timeline& timeline;
    const LayoutRequest& request;
    const Grid& grid;
    Arena& arena;
    /// The measures' own lists, apart from those of their beats, so that a pass over the measures after the layout
    /// reads them side by side rather than a few bytes in each stretch of a long score's memory.
    Arena& measureArena;
};

/// Fills the track's beat and measure lists, and their widths and times. `written` sees each measure's share of the
/// track's beats as soon as they are written.
void writeMeasures(raw::TrackRender& record, const Sheet& sheet, int track,
                   const std::function<void(std::span<const raw::BeatRender>)>& written = {});

} // namespace platform::score
