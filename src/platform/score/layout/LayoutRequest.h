// What a view asks of a layout.
#pragma once

#include "platform/score/Codes.h"

#include <optional>
#include <vector>

namespace platform::score {

struct LayoutRequest {
    float spaceHeight = 26;
    float baseNoteWidth = 44;
    Spacing spacing = Spacing::Engraved;
    /// The tracks that decide the spacing and have micro-beats: distinct, valid, and at least one.
    std::vector<int> tracks{0};
    /// None lays out one endless line.
    std::optional<float> lineWidth;
    /// Makes the last line as wide as the others; what would just take two lines is squeezed into one.
    bool fillsLastLine = false;
};

} // namespace platform::score
