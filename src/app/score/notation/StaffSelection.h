// The beat that a tap on the staff view chose, and the marker that shows it.
#pragma once

#include "engine/scene/Node.h"

namespace app::com::brisolt::MusicalNotation {

struct StaffSelection {
    int selectedBeatIndex = -1;
    /// 0 the upper staff, 1 the lower.
    int selectedTrackIndex = -1;
    engine::Ref<engine::Node> selectedNode;
    /// The staff and beat that the marker stands on; choosing them again clears it.
    int markedStaff = -1, markedBeat = -1;
};

} // namespace app::com::brisolt::MusicalNotation
