/*
 * Builds a measure's node in layers: opening signs, bar lines, number, beams and extra voices,
 * then jumps, endings and repeats when the context asks for them. MeasureHead comes first because
 * the bar line's x depends on how far left its signs reach, and the number and the repeats are
 * placed from that x. Heights count from the bottom staff line. The bar line between two measures
 * belongs to the right-hand one, so a measure closes its own right edge only where the line ends.
 */
#include "app/score/layout/drawing/staff/MNMeasureNode.h"

#include "app/score/layout/drawing/staff/MeasureHead.h"
#include "engine/graphics/TextMesh.h"
#include "platform/score/Codes.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

constexpr float thickBar = 5;
constexpr float wordsHeight = 30;

} // namespace

MNMeasureNode::MNMeasureNode(const DrawContext& context, const MeasureRender& measureRender)
    : StaffDrawer(context, measureRender.measureRenderIndex, {measureRender.measureOffsetWidth, 0}),
      _measure(measureRender) {}

// Lays out each measure as if it opened a line and keeps the widest result, so a head that reaches
// left to -71.3 gives 72.
float MNMeasureNode::lineHeadWidth(const DrawContext& context) {
    float width = 0;
    DrawContext unindented = context;
    // In vertical mode MeasureHead pads a line's opening out to cursorOffsetWidth, so the real
    // value would hide how much room the signs themselves need.
    unindented.cursorOffsetWidth = 0;
    for (MeasureRender measure : context.track.measureRenderArr) {
        // This is a copy. An offset of 0 makes MeasureHead count the clef and the key, which it
        // otherwise adds only when they change.
        measure.measureOffsetWidth = 0;
        width = std::max(width, -MeasureHead(unindented, measure).left);
    }
    return std::ceil(width);
}

Node& MNMeasureNode::drawMeasureNode(float splitX) {
    const MeasureHead head(context, _measure);
    for (const MeasureHead::Sign& sign : head.signs)
        Glyph::of(elementNode, sign.sprite).scale(sign.scale).pivot(pivots::left).at(sign.position);
    const float barX = head.barLineX(splitX);
    // MeasureHead adds the clef last, and does so whenever a line starts, so here the list is not
    // empty and its back is the clef.
    clefLeft = head.startsLine ? head.signs.back().position.x : 0;

    drawSplit(barX);
    if (endsLine())
        drawSplit(_measure.measureWidth);
    drawMeasureRenderIndex(barX);
    drawRhythm(_measure, context.track.beatRenderArr);
    drawVoiceArr();

    if (context.isNolinear) {
        // At the start of a line barX lies left of the clef and the key, so the marks stand just
        // before the notes instead.
        const float markX = head.startsLine ? -1.2f * spaceHeight : barX;
        if (!context.isCombineTrack) {
            drawJump();
            drawAlternate(markX);
        }
        drawRepeat(markX);
    }
    return elementNode;
}

// Raises the number over a first beat that touches the bar line. A top position of 10 gives 5 +
// 0.8 = 5.8 spaces, against 4 for the staff alone.
float MNMeasureNode::numberFloor() const {
    // A tie crosses the bar line, and a roll stands right beside it.
    const BeatRender* first = context.track.beatRenderArr.find(_measure.beatOffsetLength);
    const bool reachesBarLine =
        first && _measure.measureOffsetWidth > 0 &&
        (first->upArpeggio || first->downArpeggio || std::ranges::any_of(first->noteRenderArr, &NoteRender::isTied));
    return std::max(staffHeight(), reachesBarLine ? yOf(first->maxPositionIndex) + 0.8f * spaceHeight : 0);
}

void MNMeasureNode::drawMeasureRenderIndex(float x) {
    // With a headNum of 1, index 0 is numbered 0. With 2 it would be -1, and gets no number.
    if (const int number = _measure.measureRenderIndex - context.headNum + 1; number >= 0) {
        // Beside the line that joins a grand staff, unless a treble clef stands tall there.
        const bool standsAside =
            _measure.measureOffsetWidth <= 0 && platform::score::Clef(_measure.clef) != platform::score::Clef::Treble;
        const Vec2 pivot = standsAside ? pivots::bottomLeft : pivots::bottom;
        GlyphRow{spriteSet.indexSpriteMap, globalScale * 0.6f, Glyph::grey, pivot}.drawNum(
            elementNode, std::to_string(number), {standsAside ? x + 3 : x, numberFloor() + 5});
    }
}

void MNMeasureNode::drawSplit(float x) {
    Glyph::bar(elementNode).size(1, staffHeight()).pivot(pivots::bottom).at(x, 0);
}

// In a flag of two digits the units choose where to jump back to and the tens where that leads: 23
// joins the D.S.S. of 3 to the Double Coda of 2.
std::string_view MNMeasureNode::jumpString(int flag) {
    static const std::map<int, std::string_view> names{{1, "Da Capo"},
                                                       {2, "Da Segno"},
                                                       {3, "Da Segno Segno"},
                                                       {4, "Da Coda"},
                                                       {5, "Da Double Coda"},
                                                       {11, "D.C. al Coda"},
                                                       {12, "D.S. al Coda"},
                                                       {13, "D.S.S. al Coda"},
                                                       {21, "D.C. al Double Coda"},
                                                       {22, "D.S. al Double Coda"},
                                                       {23, "D.S.S. al Double Coda"},
                                                       {31, "D.C. al Fine"},
                                                       {32, "D.S. al Fine"},
                                                       {33, "D.S.S. al Fine"}};
    const auto found = names.find(flag);
    return found != names.end() ? found->second : "";
}

/// `position` is at the foot of the words.
void MNMeasureNode::drawWords(std::string_view richText, Vec2 position, float pivotX) {
    TextMesh& text = drawText(elementNode, pools::lyrics, std::string(richText), position + Vec2(0, wordsHeight));
    text.setRichText(true);
    // The node is placed by its middle. With x 100 and a width of 80, a pivotX of 0 puts it at
    // 140, so the words start at x, and 1 puts it at 60, so they end there.
    text.node().setAnchoredX(position.x + text.layout().bounds().width() * (0.5f - pivotX));
}

void MNMeasureNode::drawJump() {
    constexpr float gap = 5;
    Vec2 atStart{0, 6 * spaceHeight};
    Vec2 atEnd{_measure.measureWidth - 2 * spaceHeight, 6 * spaceHeight};
    for (const int flag : _measure.jumpStartArr) {
        const bool isFine = platform::score::Mark(flag) == platform::score::Mark::Fine;
        Vec2& point = isFine ? atEnd : atStart;
        // Each drawn mark raises its own pile, so the next one clears it. An unknown flag has no
        // sprite and leaves the pile as it was.
        if (const Sprite sprite = spriteSet.jumpSprite(flag))
            point.y += glyph(sprite).pivot(isFine ? pivots::bottomRight : pivots::bottomLeft).at(point).height() + gap;
    }
    // The words go on top of any Fine, because atEnd keeps the height reached in the loop above.
    for (const int flag : _measure.jumpEndArr) {
        drawWords(fmt::format("<i>{}</i>", jumpString(flag)), atEnd, 1);
        atEnd.y += wordsHeight;
    }
}

void MNMeasureNode::drawAlternate(float x) {
    if (_measure.alternateNumArr.empty())
        return;
    std::string passes;
    for (const int pass : _measure.alternateNumArr)
        passes += fmt::format("{}. ", pass);
    const float y = 6 * spaceHeight, top = y + wordsHeight;
    drawWords(passes, {x + 5, y}, 0);
    Glyph::bar(elementNode, {{x, y}, {x + 1, top}});
    Glyph::bar(elementNode, {{x, top}, {x + _measure.measureWidth - 10, top + 1}});
}

void MNMeasureNode::drawRepeatDots(float x) {
    for (const int space : {3, 5})
        glyph(spriteSet.dotted).at(x, yOf(space));
}

void MNMeasureNode::drawRepeat(float x) {
    if (_measure.isBeginRepeat) {
        // From x 0 the thick bar spans 2 to 7, the thin one stands at 10 and the dots at 16.
        Glyph::bar(elementNode, {{x + 2, 0}, {x + 2 + thickBar, staffHeight()}});
        drawSplit(x + thickBar + 5);
        drawRepeatDots(x + thickBar + 11);
    }
    // An end shares the bar line of the next measure, unless that is on another line.
    if (const MeasureRender* before = neighbour(-1); before && _measure.measureOffsetWidth > 0)
        drawEndRepeat(*before, x);
    if (endsLine())
        drawEndRepeat(_measure, _measure.measureWidth);
}

void MNMeasureNode::drawEndRepeat(const MeasureRender& repeated, float x) {
    constexpr int usualPasses = 2;
    // Below 1 no repeat ends here. 1 and 2 give the bare sign, and 3 adds "3x".
    if (repeated.endRepeatNum < 1)
        return;
    drawRepeatDots(x - 7);
    Glyph::bar(elementNode, {{x + 2, 0}, {x + 2 + thickBar, staffHeight()}});
    if (repeated.endRepeatNum > usualPasses)
        drawWords(fmt::format("<b>{}x</b>", repeated.endRepeatNum), {x - spaceHeight, staffHeight() + 2}, 1);
}

} // namespace app::com::brisolt::MusicalNotation
