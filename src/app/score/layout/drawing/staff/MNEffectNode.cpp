/*
 * Draws a mark that stretches over a run of beats, with x 0 at the start of the span and
 * _span.width as its length. drawEffectNode picks the method by kind. Labels, dashed lines and
 * waves lie at the height that spanY gives, while the hairpin and the slur find theirs from the
 * beats they cover.
 */
#include "app/score/layout/drawing/staff/MNEffectNode.h"

#include "platform/score/Codes.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

using platform::score::Hairpin;
using platform::score::OctaveShift;
using platform::score::Vibrato;

// The end index is inclusive: 4 to 6 gives three beats. _beats is built from _span, so _span must
// stay declared before it.
MNEffectNode::MNEffectNode(const DrawContext& context, SpanKind kind, const SpanRender& effectRender, int effectIndex)
    : StaffDrawer(context, fmt::format("{}{}", infoOf(kind).name, effectIndex), {effectRender.offsetWidth, 0}),
      _kind(kind), _span(effectRender), _beats(beatsIn(context.track.beatRenderArr, _span.beatRenderStartIndex,
                                                       _span.beatRenderEndIndex - _span.beatRenderStartIndex + 1)) {}

Node& MNEffectNode::drawEffectNode() {
    // The drawing methods read _beats.front() and _beats.back() unchecked, so an empty run has to
    // stop here.
    if (_span.value == 0 || _beats.empty())
        return elementNode;
    switch (_kind) {
    case SpanKind::OctaveAB: drawOctaveABRender(); break;
    case SpanKind::Crescendo: drawCrescendoRender(); break;
    case SpanKind::LetRing: drawLabelledLine(spriteSet.letRing, pivots::center); break;
    case SpanKind::Vibrato: drawVibratoRender(); break;
    case SpanKind::Trill: drawTrillRender(); break;
    case SpanKind::Torus: drawTorusRender(); break;
    }
    return elementNode;
}

void MNEffectNode::drawOctaveABRender() {
    switch (OctaveShift(_span.value)) {
    case OctaveShift::Down: return drawLabelledLine(spriteSet.octave8vb, pivots::top);
    case OctaveShift::TwoUp: return drawLabelledLine(spriteSet.octave15ma, pivots::top);
    case OctaveShift::TwoDown: return drawLabelledLine(spriteSet.octave15mb, pivots::top);
    default: return drawLabelledLine(spriteSet.octave8va, pivots::top);
    }
}

void MNEffectNode::drawLabelledLine(const Sprite& label, Vec2 hookPivot) {
    const float y = spanY();
    const float start = glyph(label, 0.8f).pivot(pivots::left).at(0, y).width() + spaceHeight / 3;
    const float end = endOfLastHead();
    // A span of no width, or one that its label already fills, shows the label alone.
    if (_span.width == 0 || end <= start)
        return;
    const Sprite& dash = spriteSet.extendLine;
    Glyph::of(elementNode, dash).tiled(end - start, dash.height(), 1).pivot(pivots::left).at(start, y);
    Glyph::bar(elementNode).size(1, spaceHeight * 0.7f).pivot(hookPivot).at(end, y);
}

void MNEffectNode::drawCrescendoRender() {
    const float y = belowSlurs(_beats) - spaceHeight;
    // Between the dynamics at its ends.
    const bool endsOnDynamic = _beats.size() > 1 && newDynamic(_beats.back());
    float point = newDynamic(_beats.front()) ? 2.6f * spaceHeight : 0;
    // With spaces of 10, a span 100 wide that ends on a new dynamic in a beat 30 wide gets its
    // mouth at 100 - 30 - 10 = 60. In a short span the mouth is held one space past the point, so
    // the two ends cannot cross.
    float mouth =
        std::max(_span.width - (endsOnDynamic ? _beats.back().beatWidth : 0) - spaceHeight, point + spaceHeight);
    // Only the ends trade places, so the same two strokes then close instead of opening.
    if (Hairpin(_span.value) != Hairpin::Crescendo)
        std::swap(point, mouth);
    for (const float opening : {-0.45f, 0.45f})
        Glyph::slant(elementNode, {point, y}, {mouth, y + opening * spaceHeight}, 1.3f);
}

void MNEffectNode::drawWave(const Sprite& wave, float from, float to, float y) {
    if (to > from)
        glyph(wave).tiled(to - from, wave.height() * globalScale, globalScale).pivot(pivots::left).at(from, y);
}

void MNEffectNode::drawVibratoRender() {
    const Sprite& wave = Vibrato(_span.value) == Vibrato::Slight ? spriteSet.vibrato1 : spriteSet.vibrato2;
    drawWave(wave, 0, _span.width - spaceHeight / 2, spanY());
}

void MNEffectNode::drawTrillRender() {
    const float y = spanY();
    const float start = glyph(spriteSet.tr).pivot(pivots::left).at(0, y).width();
    if (_span.width != 0)
        drawWave(spriteSet.tr2, start, endOfLastHead(), y);
}

/// The slur ends on the beat after the span, on the side away from the first stem.
void MNEffectNode::drawTorusRender() {
    const BeatRender& first = _beats.front();
    const BeatRender* after = context.track.beatRenderArr.find(_beats.back().beatRenderIndex + 1);
    // Without a following beat that has notes on the same line, the slur runs to the span's end,
    // level with the last beat.
    const bool reachesNext = after && !after->isEmpty && !wrapsBetween(_beats.back(), *after);
    const BeatRender& last = reachesNext ? *after : _beats.back();
    const bool isAbove = !isStemUp(first);
    const float outwards = isAbove ? 1 : -1;
    const auto edgeOf = [&](const BeatRender& beat) {
        const float head =
            yOf(isAbove ? beat.maxPositionIndex : beat.minPositionIndex) + outwards * 0.75f * spaceHeight;
        const float stem = beat.endY + outwards * 0.4f * spaceHeight;
        return Vec2(beat.beatOffsetWidth - _span.offsetWidth + headWidth(beat) / 2,
                    isAbove ? std::max(head, stem) : std::min(head, stem));
    };
    const Vec2 from = edgeOf(first);
    const Vec2 to = reachesNext ? edgeOf(last) : Vec2(_span.width, edgeOf(last).y);

    // As deep as it takes to clear the beats in between.
    float height = spriteSet.tile.height() * globalScale;
    // Treats the slur as a parabola, whose depth at a share t of its width is 4t(1 - t) of its
    // height. A beat halfway along that sticks out 12 needs 12 / 1 + 2 = 14. Near the ends the
    // divisor is held at 0.5, or a small overhang would demand a huge arc.
    for (const BeatRender& beat : _beats.subspan(1)) {
        const Vec2 edge = edgeOf(beat);
        const float along = (edge.x - from.x) / (to.x - from.x);
        const float depthThere = std::max(4 * along * (1 - along), 0.5f);
        if (!beat.isEmpty && along > 0 && along < 1)
            height = std::max(height, outwards * (edge.y - std::lerp(from.y, to.y, along)) / depthThere + 2);
    }
    // The sprite whose natural height is nearest needs the least stretching.
    const auto distance = [&](const Sprite* arc) { return std::abs(arc->height() * globalScale - height); };
    const Sprite* arc =
        std::ranges::min({&spriteSet.tile, &spriteSet.tile50, &spriteSet.tile80, &spriteSet.tile120}, {}, distance);
    Glyph::arc(elementNode, *arc, from, to, height, isAbove);
}

} // namespace app::com::brisolt::MusicalNotation
