// How a beat is to be played, by its marks, and whether a chord shape can be strummed.
#pragma once

#include "app/native/score/MeasureRender.h"

namespace app {

/// `RhythmUtil` offers these under its own name.
struct BeatMarks {
    using Beat = com::brisolt::BGT::structs::BeatRender1;

    static bool isStrokeOrArpeggio(const Beat& beat);
    static bool isArpeggio(const Beat& beat);
    /// These three ask whether any of its notes is.
    static bool isTieBeat(const Beat& beat);
    static bool isStaccatoBeat(const Beat& beat);
    static bool isDeadBeat(const Beat& beat);
    static bool isSlapping(const Beat& beat) { return beat.isSlapping != 0; }

    /// False when an unplayed string (-1) lies between played ones. The first entry, index 0, is not looked at.
    static bool canStroke(const base::List<int>& fretArr);
};

} // namespace app
