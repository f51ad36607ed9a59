// What the chord switch panel says about the change between two chords: how the fingers move, and which finger
// stays down.
#pragma once

#include "app/native/score/ChordUtils.h"
#include "app/records/ChordNodeInfor.h"

#include <string>
#include <vector>

namespace app {

struct SwitchWords {
    /// The opening sentence; empty when the two shapes have nothing to say about each other.
    std::vector<std::string> explanation;
    /// Finger by finger, what stays pressed, with the closing words.
    std::vector<std::string> fingers;
    /// The strings, from 0, of the fingers that stay down: the diagrams mark their dots and the hand keeps them
    /// pressed.
    std::vector<int> markedStrings;
    /// The first of the fingers that stay down.
    int keptFinger = 0;

    /// `change` and `compare` are the chord library's verdicts on going from `first` to the other chord; its string
    /// indexes count from the lowest string.
    static SwitchWords of(const HandChange& change, HandCompare compare, const ChordNodeInfor& first, int stringNum);
};

} // namespace app
