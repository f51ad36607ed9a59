// Writes a chord's name over the staff.
#pragma once

#include "app/score/layout/drawing/staff/StaffDrawer.h"

namespace app::com::brisolt::MusicalNotation {

class MNChordNode : public StaffDrawer {
public:
    MNChordNode(const DrawContext& context, const ChordRender& chordRender);

    /// The room that a row of names needs.
    static float getHeight(float spaceHeight) { return spaceHeight + 40; }

    engine::Node& drawChordNode();

private:
    const ChordRender& _chord;
};

} // namespace app::com::brisolt::MusicalNotation
