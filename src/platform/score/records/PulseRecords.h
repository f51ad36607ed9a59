// The lists that all tracks of a layout share: its lines, its micro-beats and its metronome ticks.
#pragma once

#include "platform/score/records/MeasureRecords.h"

namespace platform::score {

/// A track record with nothing but these lists and its total width, from which every track's starts.
raw::TrackRender pulseRecord(const Sheet& sheet);

} // namespace platform::score
