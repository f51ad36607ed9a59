// Draws what a measure of staff notation has besides its main beats: signatures, bar lines, beams and extra voices.
#pragma once

#include "app/score/layout/drawing/staff/StaffDrawer.h"

namespace app::com::brisolt::MusicalNotation {

class MNMeasureNode : public StaffDrawer {
public:
    MNMeasureNode(const DrawContext& context, const MeasureRender& measureRender);

    /// The room that the clef, key and metre need left of x 0, on whichever measure a line may start.
    static float lineHeadWidth(const DrawContext& context);
    /// Empty for an unknown jump.
    static std::string_view jumpString(int flag);

    /// `splitX` is where the bar line goes, from the measure's start, unless a new signature pushes it further left.
    engine::Node& drawMeasureNode(float splitX);

    /// After drawing: the left edge of the clef that opens a line, else 0.
    float clefLeft = 0;

private:
    void drawMeasureRenderIndex(float x);
    float numberFloor() const;
    void drawSplit(float x);

    void drawRhythm(const MeasureBody& measure, Beats beats);
    void drawGroup(Beats group);
    void drawTuplet(const Tuplet& tuplet);
    void drawVoiceArr();

    void drawJump();
    void drawAlternate(float x);
    void drawRepeat(float x);
    void drawEndRepeat(const MeasureRender& repeated, float x);
    void drawRepeatDots(float x);
    void drawWords(std::string_view richText, base::Vec2 position, float pivotX);

    const MeasureRender* neighbour(int step) const {
        return context.track.measureRenderArr.find(_measure.measureRenderIndex + step);
    }
    bool endsLine() const { return !neighbour(1) || neighbour(1)->measureOffsetWidth == 0; }

    const MeasureRender& _measure;
};

} // namespace app::com::brisolt::MusicalNotation
