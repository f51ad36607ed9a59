// Draws one beat of numbered notation: its digits with their dots and signs, its dashes and its ties.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"
#include "app/score/layout/drawing/Rhythm.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"

#include <optional>

namespace app {

/// The node's origin lies at the foot of the lowest digit.
class NSBeatNode : public CCNode {
public:
    NSBeatNode(const DrawContext& context, const BeatRender& beatRender);

    /// From the origin to the top of the tallest beat's digits and octave dots.
    static float heightOf(Beats beats);

    /// A bar line that stands `barLine` from the beat's start, before its end, closes the room of its dashes.
    engine::Node& drawBeatNode(std::optional<float> barLine = std::nullopt);

private:
    /// Returns the height at which the next note may stand.
    float drawNum(const NoteRender& note, float y);
    void drawOctaveDots(int octave, float y);
    void drawDashes(float room);
    void drawDotted();
    void drawTie(float y);

    const CCStaveSpriteSet& _sprites = CCStaveSpriteSet::Instance();
    const BeatRender& _beat;
};

} // namespace app
