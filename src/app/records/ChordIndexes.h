// Checks the server's indexes into a list of chords.
#pragma once

#include "base/List.h"
#include "base/Log.h"

#include <span>

namespace app {

/// `indexes` without the bad ones. They count in groups of `groupSize`, which are kept or dropped whole.
inline base::List<int> validChordIndexes(std::span<const int> indexes, int chordCount, size_t groupSize = 1) {
    std::vector<int> valid;
    for (; indexes.size() >= groupSize; indexes = indexes.subspan(groupSize)) {
        const auto group = indexes.first(groupSize);
        if (std::ranges::all_of(group, [&](int index) { return index >= 0 && index < chordCount; }))
            valid.insert(valid.end(), group.begin(), group.end());
        else
            base::logWarning("skipped a chord index outside the score's {} chords", chordCount);
    }
    return valid;
}

} // namespace app
