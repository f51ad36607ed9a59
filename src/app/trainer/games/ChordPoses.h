// The left hand's input for a chord shape: the trainer's chord steps and the switch panel pose the hands with it.
#pragma once

#include "app/hands/ChordInfor.h"
#include "app/records/ChordNodeInfor.h"

namespace app {

/// Frets and fingers narrowed to bytes, no barre, no capo. An open or muted string with the thumb's number has no
/// finger on it.
ChordInfor toChordInfor(const ChordNodeInfor& chord);

/// The chord with only the fingers on `strings` (string 1 at 0) left down: the others are lifted off their strings,
/// which ring open.
ChordInfor heldFingers(const ChordNodeInfor& chord, const std::vector<int>& strings);

} // namespace app
