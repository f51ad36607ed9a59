// Tells each measure of a track how it is played, and counts the kinds.
#pragma once

#include "platform/score/RawRecords.h"
#include "platform/score/analysis/Patterns.h"

namespace platform::score {

/// A measure's type and rhythm are named by the first measure that has them, or -1.
void writeTextures(raw::TrackRender& record, const analysis::TrackPatterns& patterns);

} // namespace platform::score
