// The one chord-shape record of the app: diagrams, the hand model, lessons and games all take it.
#pragma once

#include "base/List.h"

#include <string>

namespace app {

using base::List;

/// Its lists have string 1, the thinnest, first. A copy shares them.
struct ChordNodeInfor {
    std::string name;
    int baseFret = 0;
    List<int> fretArr;   ///< -1 not played, 0 open.
    List<int> fingerArr; ///< 0 thumb, 1 index to 4 little finger; means something only on a fretted string.
    List<std::string> toneNameArr;
    int handType = 0;

    const std::string& ToString() const { return name; }
    bool operator==(const ChordNodeInfor&) const = default;
};

} // namespace app
