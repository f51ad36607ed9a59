// The chords and chord changes of one rhythm pattern or of a whole score, and the order in which they are taught.
#pragma once

#include "app/records/ChordNodeInfor.h"

#include <span>

namespace app {

struct RSTypeChords {
    /// The table of those of `chordsArr` that `chordIndexes` names, all on the first beat of their measure.
    /// `changeIndexes` is a flat list of pairs. A chord or a change with a bad index is logged and left out.
    static RSTypeChords of(const List<ChordNodeInfor>& chordsArr, std::span<const int> chordIndexes,
                           std::span<const int> changeIndexes);

    // The distinct chords.
    List<List<int>> fretArrArr1;
    List<std::string> nameArr1;
    int length1 = 0;
    // The changes: rows 2k and 2k + 1 are change k.
    List<List<int>> fretArrArr2;
    List<std::string> nameArr2;
    int length2 = 0;

    List<List<int>> chordBeatIndexArrArr1; ///< For each chord, the beats of a measure on which it is struck.
    List<List<int>> fingerArrArr1, fingerArrArr2;
    List<int> chordSortedIndex, chordChangeSortedIndex;
};

} // namespace app
