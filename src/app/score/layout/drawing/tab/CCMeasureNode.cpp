/*
 * Draws the bar lines, time signature and rhythm marks of one measure. Y runs upwards from the top
 * string, so strings, stems and beams lie at negative y. drawMeasureNode sets the sequence: metre,
 * bar lines, single beats and beamed groups, tuplet brackets, then the number and headings unless
 * topic mode omits them. Stems, flags, beams, dots and brackets take their heights from beamY, so
 * a change to stemDepth or beamStep moves them together.
 */
#include "app/score/layout/drawing/tab/CCMeasureNode.h"

#include "app/score/layout/drawing/tab/BeatReading.h"

using namespace engine;

namespace app {

namespace {

// In string spaces.
constexpr float stemDepth = 1.6f, beamStep = 0.4f;

// In plain units, not string spaces. drawGroup multiplies the beam's by the root of globalScale;
// drawSingle uses the flag's as it is.
constexpr float flagThickness = 2, beamThickness = 4;
constexpr float dottedScale = 0.6f, tupleNumScale = 0.8f;
constexpr float metreAlpha = 40 / 255.0f;

} // namespace

// Keeps a reference to measureRender, which must therefore outlive the node.
CCMeasureNode::CCMeasureNode(const DrawContext& context, const MeasureRender& measureRender)
    : TabDrawer(context, measureRender.measureRenderIndex, {measureRender.measureOffsetWidth, 0}),
      _measure(measureRender) {}

Node& CCMeasureNode::drawMeasureNode(bool vMode, bool topicMode) {
    const float height = staveHeight(context);
    if (showsMetre(_measure))
        drawMetre(_measure, {metreLeft, -height / 2}, height, metreAlpha);
    const float barX = drawSplit(vMode);
    for (const Beats group : beamGroups(_measure, context.track.beatRenderArr)) {
        if (group.size() == 1)
            drawSingle(group.front());
        else
            drawGroup(group);
    }
    for (const Tuplet& tuplet : tuplets(_measure, context.track.beatRenderArr))
        drawTuplet(tuplet);
    if (!topicMode) {
        drawMeasureRenderIndex(barX);
        drawHeadings();
    }
    return elementNode;
}

float CCMeasureNode::drawSplit(bool vMode) {
    const auto drawLine = [&](float x) {
        Glyph::bar(elementNode).size(1, staveHeight(context)).pivot(pivots::top).at(x, 0);
    };
    const float x = vMode ? 0 : spacedBarLineX(_measure);
    drawLine(x);
    // A measure opens with its own bar line, so this one needs a closing line only at the track's
    // end, or where the next measure has offset 0 and so begins a new line.
    const MeasureRender* next = context.track.measureRenderArr.find(_measure.measureRenderIndex + 1);
    if (!next || next->measureOffsetWidth == 0)
        drawLine(_measure.measureWidth);
    return x;
}

// Must agree with beamY(0), which lies this far under the bottom string: 48 units for spaces of
// 30.
float CCMeasureNode::stemReach(float spaceHeight) {
    return stemDepth * spaceHeight;
}

// With six strings 30 apart, level 0 lies at -198 and level 1 at -186: higher levels climb towards
// the strings.
float CCMeasureNode::beamY(int level) const {
    return -staveHeight(context) + (level * beamStep - stemDepth) * spaceHeight;
}

float CCMeasureNode::stemTop(const BeatRender& beat) const {
    // restBottom counts from the bottom string; subtracting the stave's height turns that into
    // this node's y, and a beam step more leaves a gap under the rest.
    if (beat.noteRenderArr.empty())
        return restBottom(beat.duration) - staveHeight(context) - beamStep * spaceHeight;
    return lineY(stringsOf(beat).bottom) - spaceHeight / 2;
}

void CCMeasureNode::drawStem(const BeatRender& beat, float top) {
    Glyph::bar(elementNode).size(_stemWidth, top - beamY(0)).pivot(pivots::bottom).at(stemX(beat), beamY(0));
}

void CCMeasureNode::drawSingle(const BeatRender& beat) {
    const float x = stemX(beat);
    // Durations are denominators, so larger means shorter. A half note gets a stub one beam step
    // long, anything shorter a full stem, and a whole note none.
    if (beat.duration == durations::half) {
        drawStem(beat, beamY(1));
    } else if (beat.duration > durations::half) {
        drawStem(beat, stemTop(beat));
        drawBeatLine(beat);
    }
    const int flags = beamCount(beat.duration);
    for (int level = 0; level < flags; ++level)
        Glyph::bar(elementNode,
                   {{x, beamY(level)}, {x + radius * std::sqrt(globalScale), beamY(level) + flagThickness}});
    // Levels count from 0, so level `flags` is the first free one: with flags at 0 and 1, the dot
    // goes to 2.
    drawDot(beat, x + radius * globalScale / 2, flags);
}

void CCMeasureNode::drawGroup(Beats group) {
    const float stub = radius * globalScale;
    const auto drawBeam = [&](int level, float from, float to) {
        const float thickness = beamThickness * std::sqrt(globalScale);
        // Stems are centred on stemX, so half a stem's width more at both ends makes the beam
        // flush with their outer edges.
        Glyph::bar(elementNode,
                   {{from - _stemWidth / 2, beamY(level)}, {to + _stemWidth / 2, beamY(level) + thickness}});
    };
    for (const BeatRender& beat : group) {
        drawStem(beat, stemTop(beat));
        drawBeatLine(beat);
        // Beam 0 runs under the whole group, so the dot never goes below level 1.
        drawDot(beat, stemX(beat) + stub / 2, std::max(beamCount(beat.duration), 1));
    }
    drawBeam(0, stemX(group.front()), stemX(group.back()));
    // Beam 0 is done; a piece's first and last are indices within the group, not the track.
    for (const BeamPiece& piece : secondaryBeams(lengthsOf(group))) {
        drawBeam(piece.level, stemX(group[piece.first]) - piece.reachLeft(stub),
                 stemX(group[piece.last]) + piece.reachRight(stub));
    }
}

/// Joins the notes of a picked chord across the strings that it skips.
void CCMeasureNode::drawBeatLine(const BeatRender& beat) {
    if (hasStrokeFlag(beat))
        return;
    const StringRange strings = stringsOf(beat);
    for (int upper = strings.top, string = upper + 1; string <= strings.bottom; ++string) {
        if (!noteOnString(&beat, string))
            continue;
        // The exchange moves `upper` on at every note found, even when nothing is skipped. Notes
        // on strings 1 and 4 skip two, so the bar is two spaces high and stops half a space short
        // of both notes.
        if (const int skipped = string - std::exchange(upper, string) - 1; skipped > 0) {
            Glyph::bar(elementNode)
                .size(1, skipped * spaceHeight)
                .pivot(pivots::bottom)
                .at(stemX(beat), lineY(string) + spaceHeight / 2);
        }
    }
}

void CCMeasureNode::drawDot(const BeatRender& beat, float x, int beams) {
    if (beat.isDotted || beat.isDoubleDotted) {
        Glyph::pooled(elementNode, beat.isDotted ? pools::dot : pools::doubleDot)
            .scale(dottedScale)
            .pivot(pivots::bottomLeft)
            .at(x, beamY(beams));
    }
}

void CCMeasureNode::drawTuplet(const Tuplet& tuplet) {
    constexpr float tick = 5, line = 1, gap = 3;
    const float left = stemX(tuplet.beats.front()), right = stemX(tuplet.beats.back());
    const float middle = (left + right) / 2;
    const float y = beamY(0) - gap - tick;
    const GlyphRow row{spriteSet.tupletNumSpriteMap, tupleNumScale, Glyph::grey, pivots::center};
    // The number is drawn first because its width decides where the bracket's line breaks.
    const float halfGap = row.drawNum(elementNode, std::to_string(tuplet.number), {middle, y - 1}) / 2 + gap;
    for (const Rect& rect :
         {Rect{{left - line, y}, {left, y + tick}}, Rect{{right, y}, {right + line, y + tick}},
          Rect{{left, y}, {middle - halfGap, y + line}}, Rect{{middle + halfGap, y}, {right, y + line}}})
        Glyph::bar(elementNode, rect).color(Glyph::grey);
}

} // namespace app
