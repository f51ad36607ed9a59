// Lists what stands above and below the beats of a track: chord symbols, syllables and spans.
#pragma once

#include "platform/score/records/MeasureRecords.h"

namespace platform::score {

/// Reads the track's beat records. A span that crosses a line break becomes one span on each line.
void writeMarks(raw::TrackRender& record, const Sheet& sheet);

} // namespace platform::score
