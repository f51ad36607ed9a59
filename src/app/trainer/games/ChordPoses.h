// The left hand's input for a chord shape: the trainer's chord steps and the switch panel pose the hands with it.
#pragma once

#include "app/hands/ChordInfor.h"
#include "app/records/ChordNodeInfor.h"

namespace app {

/// Frets and fingers narrowed to bytes, no barre, no capo. An open or muted string with the thumb's number has no
/// finger on it.
ChordInfor toChordInfor(const ChordNodeInfor& chord);

} // namespace app
