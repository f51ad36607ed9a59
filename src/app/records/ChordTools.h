// Stateless operations on chord names and shapes. Fret and finger lists have string 1 first.
#pragma once

#include "app/records/ChordNodeInfor.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace app {

/// A finger that lies on several strings.
struct CrossFinger {
    int crossNum = 0;      ///< On how many.
    int crossFringer = -1; ///< -1 when there is no barre.
    int crossFret = 0;
    int crossStart = -1, crossEnd = -1; ///< String indexes.
};

struct ChordTools {
    static std::string getToneName(int pitch);
    /// Digits only; the empty text counts.
    static bool IsInteger(std::string_view text);
    /// Drops a trailing position: "C(3)" gives "C".
    static std::string dealChordNameDisplay(std::string_view name);

    /// The keys of the voice prompts that say how to finger a shape. `keyOfText` finds the prompt of a string or a
    /// fret by its text.
    static std::vector<std::string> getChordFingerText(const List<int>& fretArr, const List<int>& fingerArr,
                                                       const std::function<std::string(const std::string&)>& keyOfText);
    static CrossFinger findCrossFinger(const List<int>& fretArr, const List<int>& fingerArr);

    static bool isEqualsChordNodeInfor(const ChordNodeInfor& a, const ChordNodeInfor& b);
    /// False when either is absent.
    static bool isEqualsFret(const List<int>& a, const List<int>& b);
    /// -1 when it is not there.
    static int findFretIndex(std::span<const List<int>> fretArrArr, const List<int>& fretArr);

    /// How far the lowest fretted string of the first shape lies below that of the second.
    static int calHandMoveString(const List<int>& fretArr1, const List<int>& fretArr2);
    /// How far the highest fret of the first shape lies above that of the second.
    static int calHandMoveFret(const List<int>& fretArr1, const List<int>& fretArr2);
};

} // namespace app
