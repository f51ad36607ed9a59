#include "app/score/layout/drawing/staff/StaffDrawer.h"

namespace app::com::brisolt::MusicalNotation {

float StaffDrawer::above(Beats beats) const {
    float top = staffHeight();
    for (const BeatRender& beat : beats) {
        if (!beat.isEmpty)
            top = std::max({top, yOf(beat.maxPositionIndex + 1), beat.endY});
    }
    return top;
}

float StaffDrawer::below(Beats beats) const {
    float bottom = 0;
    for (const BeatRender& beat : beats) {
        if (!beat.isEmpty)
            bottom = std::min({bottom, yOf(beat.minPositionIndex - 1), beat.endY});
    }
    return bottom;
}

} // namespace app::com::brisolt::MusicalNotation
