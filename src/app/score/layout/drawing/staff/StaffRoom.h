// How far the notes and marks of staff notation reach beyond the staff.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"
#include "app/score/layout/drawing/Rhythm.h"
#include "app/score/layout/drawing/SpanKinds.h"

namespace app::com::brisolt::MusicalNotation {

/// Heights count from the bottom line, and never lie inside the staff.
struct StaffRoom {
    /// Just clear of the heads and stems of these beats.
    static StaffRoom ofNotes(Beats beats, float spaceHeight);
    /// Enough for a whole track with its clef, marks, spans and chord names: what its row should reserve.
    static StaffRoom ofTrack(const TrackRender& track, float spaceHeight);
    /// The middle of a span that stands above the staff: clear of its notes, and of the spans stacked under it.
    static float spanY(const TrackRender& track, SpanKind kind, const SpanRender& span, float spaceHeight);

    float top, bottom;
};

} // namespace app::com::brisolt::MusicalNotation
