// The chord changes that a rhythm pattern's measure can teach, shared by the lesson frames and the rhythm lesson.
#pragma once

#include "app/records/RSTypeChords.h"

#include <array>

namespace app {

/// Two chord shapes: the one before a change and the one after it.
using ChordPair = std::array<ChordNodeInfor, 2>;

struct RhythmChordChanges {
    /// The changes of the table, in its teaching order, that the pattern's measure really plays: each pair of beats
    /// on which the two chords come is checked against the chord marks of the measure's own render, kept once, and
    /// given in the order the beats come. The measure must have been sliced by `RhythmUtil`.
    static List<ChordPair> dealChordChangeData(const RSTypeChords& table, int measureIndex);
};

} // namespace app
