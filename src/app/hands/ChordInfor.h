// The chord that the hands are asked to hold: what the left hand reads, and the fields its callers fill beside.
#pragma once

#include "base/List.h"

#include <cstdint>
#include <string>

namespace app {

using base::List;

/// A value record: a copy shares its lists. Both per-string lists have string 1, the thinnest, first, and are 6 long
/// for a guitar and 4 for a ukulele.
struct ChordInfor {
    std::string name;
    uint8_t baseFret = 0;
    List<int8_t> fretArr;   ///< -1 not played, 0 open, 1 to 20 the fret pressed (absolute, with no capo added).
    List<int8_t> fingerArr; ///< -1 none, 0 thumb, 1 index to 4 little finger.
    uint8_t barreNum = 0;
    List<uint8_t> barreFretArr;
    List<uint8_t> barreStartArr;
    List<uint8_t> barreEndArr;
    uint8_t capo = 0;
    int8_t addKey = 0;
    int32_t handType = 0; ///< The shape's number in the chord library: 0 to 21 or 31 to 33.

    int stringCount() const { return fretArr.size(); }
    int fretAt(int string) const { return fretArr.hasIndex(string) ? fretArr[string] : -1; }
    int fingerAt(int string) const { return fingerArr.hasIndex(string) ? fingerArr[string] : -1; }
    /// A string that a finger (thumb included) holds down at a fret: the only kind that the pose steps read.
    bool isPressed(int string) const {
        const int finger = fingerAt(string);
        return fretAt(string) > 0 && finger >= 0 && finger <= 4;
    }
};

} // namespace app
