/*
 * Draws what belongs to a whole measure of numbered notation: bar lines, underlines, tuplet arcs
 * and headings, but not the digits. The measure's beats are looked up in the track's list and cut
 * into groups and tuplets by the shared rhythm functions. All x positions count from the measure's
 * start, and each mark is aligned with the middle of a digit. A measure draws the bar line at its
 * start, and the one at its end only where no measure follows on the same line.
 */
#include "app/score/layout/drawing/numbered/NSMeasureNode.h"

#include "app/score/layout/drawing/numbered/NSBeatNode.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "app/score/layout/drawing/tab/Headings.h"

using namespace engine;

namespace app {

namespace {

constexpr float radius = CCStaveSpriteSet::radius;
constexpr float lineThickness = 2;
constexpr float halfDigit = 8;
/// A sharp or a flat reaches out of its digit's cell.
constexpr float signOverhang = 5;

bool hasSign(const NoteRender& note) {
    return note.isAsc || note.isHeavyAsc || note.isDesc || note.isHeavyDesc;
}

float middleOf(const BeatRender& beat) {
    // Digits stand one radius into their beat, as `NSBeatNode` places them.
    return beat.beatOffsetMeasureWidth + radius;
}

} // namespace

NSMeasureNode::NSMeasureNode(const DrawContext& context, const MeasureRender& measureRender)
    : CCNode(context, measureRender.measureRenderIndex, {measureRender.measureOffsetWidth, 0}),
      _measure(measureRender) {}

Node& NSMeasureNode::drawMeasureNode(float x) {
    const BeatRender* first = context.track.beatRenderArr.find(_measure.beatOffsetLength);
    // A sign on the first digit would touch the bar line, so the line moves left to at least -5:
    // -3 becomes -5, while -8 stays. A measure at the start of its line keeps the given x.
    if (_measure.measureOffsetWidth > 0 && first && std::ranges::any_of(first->noteRenderArr, hasSign))
        x = std::min(x, -signOverhang);
    drawSplit(x);
    const MeasureRender* next = context.track.measureRenderArr.find(_measure.measureRenderIndex + 1);
    // An offset of 0 means that the next measure begins a new line and draws its bar line there.
    if (!next || next->measureOffsetWidth == 0)
        drawSplit(_measure.measureWidth);
    for (const Beats group : beamGroups(_measure, context.track.beatRenderArr))
        drawGroup(group);
    for (const Tuplet& tuplet : tuplets(_measure, context.track.beatRenderArr))
        drawTuplet(tuplet);
    return elementNode;
}

void NSMeasureNode::drawHeadings(float floor) {
    constexpr float x = radius / 2;
    headings::drawTempo(elementNode, _measure.tempo, {x, floor + headingGap + headingRow / 2});
    // The key takes the second row, above the tempo: their middles lie 1.5 and 0.5 rows over the
    // gap.
    headings::drawKey(elementNode, _measure.key, {x, floor + headingGap + headingRow * 1.5f});
}

void NSMeasureNode::drawSplit(float x) {
    Glyph::bar(elementNode).size(lineThickness, 2 * radius).at(x, radius).color(Color::black().withAlpha(0.5f));
}

void NSMeasureNode::drawGroup(Beats group) {
    const auto underline = [&](int level, const BeatRender& first, const BeatRender& last) {
        const float y = underlineY(level);
        Glyph::slant(elementNode, {middleOf(first) - halfDigit, y}, {middleOf(last) + halfDigit, y}, lineThickness);
    };
    // A lone beat gets the first underline only from an eighth on. `front` is allowed because
    // `beamGroups` returns no empty groups.
    if (group.size() > 1 || beamCount(group.front().duration) > 0)
        underline(0, group.front(), group.back());
    for (const BeamPiece& piece : secondaryBeams(lengthsOf(group)))
        underline(piece.level, group[piece.first], group[piece.last]);
}

void NSMeasureNode::drawTuplet(const Tuplet& tuplet) {
    const CCStaveSpriteSet& sprites = CCStaveSpriteSet::Instance();
    constexpr float arcHeight = 9, octaveDotRoom = 7;
    // Leaves room for one octave dot even if there is none, so that plain tuplets and those with
    // one dot above a single digit have their arcs at the same height.
    const float y = std::max(NSBeatNode::heightOf(tuplet.beats), 2 * radius + octaveDotRoom);
    const float left = middleOf(tuplet.beats.front()), right = middleOf(tuplet.beats.back());
    const Vec2 crown{(left + right) / 2, y + arcHeight};
    const GlyphRow row{.sprites = sprites.tupletNumSpriteMap, .scale = 0.8f, .pivot = pivots::center};
    const std::string number = std::to_string(tuplet.number);

    Glyph::arc(elementNode, sprites.tileSprite, {left, y}, {right, y}, arcHeight, true);
    // The order matters: the white box covers the crown of the arc, and the number is drawn into
    // that gap last.
    Glyph::pooled(elementNode, pools::noteBackground)
        .size(row.widthOf(number) + 8, radius)
        .at(crown)
        .color(Color::white());
    row.drawNum(elementNode, number, crown);
}

} // namespace app
