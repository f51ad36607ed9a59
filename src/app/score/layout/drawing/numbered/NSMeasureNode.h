// Draws a measure of numbered notation: its bar lines, underlines and tuplets.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"
#include "app/score/layout/drawing/Rhythm.h"

namespace app {

/// The node's origin lies at the foot of the digits.
class NSMeasureNode : public CCNode {
    static constexpr float headingRow = 25, headingGap = 6;

public:
    NSMeasureNode(const DrawContext& context, const MeasureRender& measureRender);

    /// The height of the underline of eighths at `level` 0, of sixteenths at 1, and so on.
    static float underlineY(int level) { return -4.0f * (level + 0.5f); }

    /// `x` is that of the bar line, which moves left of a sharp or a flat that opens the measure within its line.
    engine::Node& drawMeasureNode(float x = 0);
    /// The score's key over its tempo, from `floor` up, as tablature heads its first measure.
    void drawHeadings(float floor);
    /// How far the headings reach above their `floor`.
    static constexpr float headingsHeight = headingGap + 2 * headingRow;

private:
    void drawSplit(float x);
    void drawGroup(Beats group);
    void drawTuplet(const Tuplet& tuplet);

    const MeasureRender& _measure;
};

} // namespace app
