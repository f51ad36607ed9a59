// Chords for the hands' tests, written string 1 first.
#pragma once

#include "app/hands/ChordInfor.h"

#include <vector>

namespace app {

inline ChordInfor chordOf(std::vector<int8_t> frets, std::vector<int8_t> fingers, int handType = 0) {
    ChordInfor chord;
    chord.fretArr = List<int8_t>(frets);
    chord.fingerArr = List<int8_t>(fingers);
    chord.handType = handType;
    return chord;
}

} // namespace app
