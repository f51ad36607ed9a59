// Writes a chord's name over numbered notation, or in a row of its own.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"

namespace app {

class NSChordNode : public CCNode {
public:
    /// The name stands on `contentHeight`.
    NSChordNode(const DrawContext& context, const ChordRender& chordRender, float contentHeight = 0);

    /// The room that a row of names needs.
    static float getHeight(float spaceHeight) { return spaceHeight + 40; }

    engine::Node& drawChordNode();

private:
    const ChordRender& _chord;
};

} // namespace app
