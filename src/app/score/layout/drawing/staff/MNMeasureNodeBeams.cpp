/*
 * Joins stems with beams, brackets tuplets and adds the extra voices. drawRhythm serves the main
 * voice and, through drawVoiceArr, the shown extra ones, so all follow the same rules. Beams and
 * brackets are read off a Slope. drawGroup runs it through the outer stem ends and does not adjust
 * the stems between, so their ends must already lie on that line.
 */
#include "app/score/layout/drawing/staff/MNMeasureNode.h"

#include "app/score/layout/drawing/staff/MNBeatNode.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

// In staff spaces.
constexpr float beamThickness = 0.5f, beamStep = 0.8f, hookHeight = 0.5f;

/// A straight line, asked for its points by their x.
struct Slope {
    Vec2 from, to;

    Vec2 at(float x) const {
        // Ends that share an x would divide by zero, so they give the first y. An x outside the
        // ends extends the line, which drawGroup needs for the half stem width it adds on both
        // sides.
        return {x, to.x > from.x ? std::lerp(from.y, to.y, (x - from.x) / (to.x - from.x)) : from.y};
    }
};

} // namespace

void MNMeasureNode::drawRhythm(const MeasureBody& measure, Beats beats) {
    for (const Beats group : beamGroups(measure, beats)) {
        // Outer rests are cut off first, so a note left alone gets no beam.
        if (const Beats beamed = withoutOuterRests(group); beamed.size() > 1)
            drawGroup(beamed);
    }
    for (const Tuplet& tuplet : tuplets(measure, beats))
        drawTuplet(tuplet);
}

void MNMeasureNode::drawGroup(Beats group) {
    const BeatRender &first = group.front(), &last = group.back();
    // The stem side and the head width of the first beat serve for the whole group.
    const auto xOf = [&](const BeatRender& beat) { return beat.beatOffsetMeasureWidth + stemX(first); };
    const Slope stemEnds{{xOf(first), first.endY}, {xOf(last), last.endY}};
    const auto drawBeam = [&](int level, float from, float to) {
        // This is the depth of the beam's middle. With spaces of 10, level 0 lies 1.5 inside the
        // stem ends and level 1 lies 9.5 inside.
        const float depth = (level * beamStep + beamThickness / 2) * spaceHeight - 1;
        const Vec2 inwards{0, isStemUp(first) ? -depth : depth};
        Glyph::slant(elementNode, stemEnds.at(from - stemWidth / 2) + inwards,
                     stemEnds.at(to + stemWidth / 2) + inwards, beamThickness * spaceHeight);
    };

    drawBeam(0, xOf(first), xOf(last));
    // Only the first beam passes over a rest.
    std::vector<int> lengths;
    // Counting a rest as an eighth keeps the shorter values' beams from crossing it.
    for (const BeatRender& beat : group)
        lengths.push_back(beat.isEmpty ? durations::eighth : beat.duration);
    const float stub = headWidth(first) * 0.8f;
    for (const BeamPiece& piece : secondaryBeams(lengths))
        drawBeam(piece.level, xOf(group[piece.first]) - piece.reachLeft(stub),
                 xOf(group[piece.last]) + piece.reachRight(stub));
}

void MNMeasureNode::drawTuplet(const Tuplet& tuplet) {
    const BeatRender &first = tuplet.beats.front(), &last = tuplet.beats.back();
    const bool followsStems = std::ranges::all_of(
        tuplet.beats, [&](const BeatRender& beat) { return !beat.isEmpty && beat.groupNum == first.groupNum; });
    const float top = above(tuplet.beats), bottom = below(tuplet.beats);
    // A bracket that cannot follow the stems takes the side where the notes stick out less, and
    // above on a tie. On a staff 40 high, a top of 55 and a bottom of -10 compare 15 with 10, so
    // it goes below.
    const bool isAbove = followsStems ? isStemUp(first) : top - staffHeight() <= -bottom;
    const Vec2 outwards{0, isAbove ? spaceHeight : -spaceHeight};
    const auto endAt = [&](const BeatRender& beat, float x) {
        return Vec2(beat.beatOffsetMeasureWidth + x, followsStems ? beat.endY
                                                     : isAbove    ? top
                                                                  : bottom) +
               outwards * 0.9f;
    };
    const Slope bracket{endAt(first, followsStems ? stemX(first) : 0),
                        endAt(last, followsStems ? stemX(last) : headWidth(last))};

    const GlyphRow row{.sprites = spriteSet.indexSpriteMap, .scale = globalScale * 0.8f, .pivot = pivots::center};
    const float middle = (bracket.from.x + bracket.to.x) / 2;
    const float halfGap = row.drawNum(elementNode, std::to_string(tuplet.number), bracket.at(middle)) / 2 + 3;
    for (const auto& [end, inner] :
         {std::pair(bracket.from, middle - halfGap), std::pair(bracket.to, middle + halfGap)}) {
        Glyph::slant(elementNode, end, bracket.at(inner), 1);
        // Shifting by half its height makes the hook run from the bracket's end towards the notes.
        Glyph::bar(elementNode).size(1, hookHeight * spaceHeight).at(end - outwards * hookHeight / 2.0f);
    }
}

void MNMeasureNode::drawVoiceArr() {
    for (const auto& [voice, voiceIndex] : shownVoices(_measure)) {
        for (const BeatRender& beat : voice.beatRenderArr)
            MNBeatNode(context, beat, voice.beatRenderArr, voiceIndex).drawBeatNode().setParent(elementNode);
        drawRhythm(voice, voice.beatRenderArr);
    }
}

} // namespace app::com::brisolt::MusicalNotation
