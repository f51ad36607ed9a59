/*
 * Turns a chord record into the hand model's byte-sized pose, whole or with only some fingers left
 * down. Both functions work on a fresh copy, so the record stays as it was.
 */
#include "app/trainer/games/ChordPoses.h"

#include <algorithm>

namespace app {

ChordInfor toChordInfor(const ChordNodeInfor& chord) {
    const auto narrowed = [](const List<int>& values) {
        return List<int8_t>::made(values.size(), [&](int8_t& value, int i) { value = static_cast<int8_t>(values[i]); });
    };
    ChordInfor infor{.baseFret = static_cast<uint8_t>(chord.baseFret),
                     .fretArr = narrowed(chord.fretArr),
                     .fingerArr = narrowed(chord.fingerArr),
                     .handType = chord.handType};
    // Finger 0 counts only on a pressed string: with fret 0 it becomes -1, with fret 3 it stays 0.
    for (int string = 0; string < infor.fingerArr.size(); ++string)
        if (infor.fingerArr[string] == 0 && infor.fretAt(string) <= 0)
            infor.fingerArr[string] = -1;
    return infor;
}

ChordInfor heldFingers(const ChordNodeInfor& chord, const std::vector<int>& strings) {
    ChordInfor infor = toChordInfor(chord);
    for (int string = 0; string < infor.fretArr.size(); ++string)
        if (infor.fretArr[string] > 0 && std::ranges::find(strings, string) == strings.end()) {
            // A negative fret never gets here, so it keeps its value.
            infor.fretArr[string] = 0;
            if (infor.fingerArr.hasIndex(string))
                infor.fingerArr[string] = -1;
        }
    return infor;
}

} // namespace app
