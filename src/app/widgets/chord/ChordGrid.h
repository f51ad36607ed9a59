// The strings and frets of a chord box, as places measured from the grid's bottom-left corner.
#pragma once

#include "app/widgets/chord/ChordNodeStyleData.h"
#include "app/widgets/chord/ChordShape.h"

namespace app {

struct ChordGrid {
    ChordDirection direction = ChordDirection::Vertical;
    base::Vec2 size{0};
    int stringCount = 0;
    FretWindow window;

    bool isVertical() const { return direction == ChordDirection::Vertical; }
    float stringLength() const { return isVertical() ? size.y : size.x; }
    float stringSpacing() const { return (isVertical() ? size.x : size.y) / std::max(stringCount - 1, 1); }
    float fretSpacing() const { return stringLength() / (window.lineCount - 1); }

    /// The point of a string at a distance from the nut; a negative one lies beyond the nut.
    base::Vec2 pointOn(int string, float fromNut) const {
        const float across = string * stringSpacing();
        return isVertical() ? base::Vec2(size.x - across, size.y - fromNut) : base::Vec2(fromNut, size.y - across);
    }

    /// In the middle of the fret's space.
    base::Vec2 fingerPoint(int string, int fret) const {
        return pointOn(string, (fret - window.baseFret + 0.5f) * fretSpacing());
    }
};

} // namespace app
