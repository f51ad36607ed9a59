// The chord changes that a rhythm pattern's measure can teach, for the rhythm lesson's exercises and the trainer's
// frame list alike.
#pragma once

#include "app/records/RSTypeChords.h"

#include <array>
#include <vector>

namespace app {

/// Two chord shapes: the one before a change and the one after it.
using ChordPair = std::array<ChordNodeInfor, 2>;

/// One exercise: the two chords in the order they are named, and the beats of the measure on which each comes.
struct ChordChangeExercise {
    ChordPair chords;
    std::array<int, 2> beats{};
};

namespace ChangeExercises {

/// The changes of the table, in its teaching order, that the pattern's measure really plays: each pair of beats on
/// which the two chords come is checked against the chord marks of the measure's own render on `trackIndex`, kept
/// once, and named in the order the beats come. The measure must have been sliced by `RhythmUtil`.
std::vector<ChordChangeExercise> _dealChordChangeData(const RSTypeChords& table, int measureIndex, int trackIndex);

} // namespace ChangeExercises

} // namespace app
