// The run of the staff view: whether it plays, where its playhead stands, and how fast it moves there.
#pragma once

#include "app/score/notation/StaffRules.h"

namespace app::com::brisolt::MusicalNotation {

/// The playhead keeps its own unrounded position and time while it runs; only the nodes show them rounded.
struct StaffPlayhead {
    int isRun = 0;
    bool isGameEnd = false;
    float speedValue = 1;
    float curPlayTime = 0;
    /// Of the strip's content, or of the judge line along its line.
    float position = 0;
    PlayheadIndices indices;
    int curLineIndex = 0;
    /// By track, then by beat; and by micro-beat of the current track in a grand staff.
    std::vector<std::vector<float>> beatSpeedArrArr;
    std::vector<float> microBeatSpeedArr;
};

} // namespace app::com::brisolt::MusicalNotation
