// Draws a chord over tablature: its diagram, and its name above that.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"

namespace app {

/// The part of the neck that a diagram shows.
struct ChordWindow {
    int topFret = 1;
    int rows = 3;

    static ChordWindow of(std::span<const int8_t> frets, int baseFret);
    bool operator==(const ChordWindow&) const = default;
};

/// The node's origin lies on the top string.
class CCChordNode : public CCNode {
public:
    CCChordNode(const DrawContext& context, const ChordRender& chordRender);

    /// The room that chords need above the stave at full size.
    static float getHeight(float spaceHeight);
    /// Chords are smaller in a wrapped score; the node scales itself.
    static float scaleIn(const DrawContext& context) { return context.verticalMode ? 0.75f : 1; }

    bool showFingerColor = false;

    /// A chord that no grid can hold has only its name.
    engine::Node& drawChordNode();

private:
    void layoutChordTable(base::Vec2 topLeft);
    base::Color colorOfFinger(int string) const;

    const ChordRender& _chord;
};

} // namespace app
