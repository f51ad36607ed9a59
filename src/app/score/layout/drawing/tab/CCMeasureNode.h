// Draws what a measure of tablature has besides its notes: bar lines, stems and beams, and the marks above it.
#pragma once

#include "app/score/layout/drawing/tab/TabDrawer.h"

namespace app {

/// The node's origin lies on the top string.
class CCMeasureNode : public TabDrawer {
public:
    CCMeasureNode(const DrawContext& context, const MeasureRender& measureRender);

    /// `vMode` puts the bar line at the measure's very start. `topicMode` leaves out the number, the tempo and the key;
    /// without it the track's first measure also shows the capo and an unusual tuning.
    engine::Node& drawMeasureNode(bool vMode = true, bool topicMode = false);

    /// How far below the bottom string the stems reach, with their lowest beam.
    static float stemReach(float spaceHeight);
    /// How far above the top string the headings of the track's first measure reach.
    static float headingTop(const DrawContext& context);

private:
    float drawSplit(bool vMode);
    void drawSingle(const BeatRender& beat);
    void drawGroup(Beats group);
    void drawStem(const BeatRender& beat, float top);
    void drawBeatLine(const BeatRender& beat);
    void drawDot(const BeatRender& beat, float x, int beams);
    void drawTuplet(const Tuplet& tuplet);

    void drawMeasureRenderIndex(float x);
    bool hasArcOverBarLine() const;
    void drawHeadings();
    void drawChanges(const MeasureRender& before);
    void drawCapo(base::Vec2 point);
    void drawTuning(base::Vec2 bottomLeft);

    static float stemX(const BeatRender& beat) { return beat.beatOffsetMeasureWidth + radius; }
    float lineY(int string) const { return -spaceHeight * string; }
    /// The lower edge of beam `level`; 0 is at the foot of the stems.
    float beamY(int level) const;
    float stemTop(const BeatRender& beat) const;

    const MeasureRender& _measure;
    const float _stemWidth = std::round(2 * std::sqrt(globalScale));
};

} // namespace app
