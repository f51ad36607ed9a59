// Fingerings, difficulty and likeness of chord shapes. The app has string 1 first, the library the lowest string.
#pragma once

#include "base/List.h"
#include "platform/score/chords/Hand.h"

namespace app {

using base::List;

namespace com::brisolt::Chord {

/// The string indexes in it count from the lowest string.
using platform::score::chords::HandCompare;
using platform::score::chords::HandModel;
using enum HandCompare;

/// The fingers that stay down in a change. String indexes count from the lowest string; each list has an item a
/// string, of which the first `containArrLen` or `commArrLen` count.
struct HandChange {
    int isContain = 0, isComm = 0;
    List<int> containIndexArr, containFingerArr;
    int containArrLen = 0;
    List<int> commIndexArr, commFingerArr;
    int commArrLen = 0;
};

struct ChordUtils {
    /// Takes and returns the LOWEST string first; -1 where no finger is set.
    static List<int> calFinger(const List<int>& fretArr);
    /// `calFinger` with string 1 first on both sides.
    static List<int> fingersOf(const List<int>& fretArr);

    /// Either string order, the same for both shapes.
    static HandCompare isEqualHandModel(const List<int>& fretArr1, const List<int>& fingerArr1,
                                        const List<int>& fretArr2, const List<int>& fingerArr2);

    // These take string 1 first.
    static HandModel calHandModel(const List<int>& fretArr, const List<int>& fingerArr);
    /// The chords' indexes, easiest first.
    static List<int> calSortHandArrIndex(const List<List<int>>& fretArrArr, const List<List<int>>& fingerArrArr,
                                         int length, int stringNum);
    /// The numbers k of the changes from row 2k to row 2k + 1, easiest first.
    static List<int> calSortHandChangeArrIndex(const List<List<int>>& fretArrArr, const List<List<int>>& fingerArrArr,
                                               int length, int stringNum);
    static HandChange calHandChange(const List<int>& fretArr, const List<int>& fingerArr, const List<int>& fretArr1,
                                    const List<int>& fingerArr1);
};

} // namespace com::brisolt::Chord

using namespace com::brisolt::Chord;

} // namespace app
