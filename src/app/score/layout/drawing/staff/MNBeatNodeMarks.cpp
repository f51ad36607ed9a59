/*
 * Adds the marks around a beat whose heads, stem and accidentals are already placed. Many go
 * through stack(), which pushes _top or _bottom outwards, so the order of the calls is the order
 * of those marks from the notes outwards. Marks that have more than their own beat to clear lower
 * _bottom first. Slides into a note and the arpeggio work from _left instead.
 */
#include "app/score/layout/drawing/staff/MNBeatNode.h"

#include "platform/score/Codes.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

using platform::score::noFingerMark;
using platform::score::Slide;

constexpr float smallMark = 0.8f;

} // namespace

// With _top at 60, a gap of 4 and a mark 10 high, the mark stands on 64 and _top becomes 74, so
// the next one stands on 78.
void MNBeatNode::stack(Glyph mark, Side side) {
    const float gap = spaceHeight / 3;
    if (side == Side::Above) {
        mark.pivot(pivots::bottom).at(_headWidth / 2, _top + gap);
        _top += gap + mark.height();
    } else {
        mark.pivot(pivots::top).at(_headWidth / 2, _bottom - gap);
        _bottom -= gap + mark.height();
    }
}

void MNBeatNode::drawBeatEffect() {
    drawSimpleEffects();
    drawArpeggio();
    drawGhost();
    drawTremoloPicking();
    // Extra voices stop here: slides, fingering and dynamics are drawn for the main voice alone.
    if (_voiceIndex)
        return;
    for (const NoteRender& note : _notes)
        drawSlide(note);
    drawHandFlag();
    drawDynamic();
}

void MNBeatNode::drawSimpleEffects() {
    const auto anyNote = [&](uint8_t NoteRender::*flag) { return std::ranges::any_of(_notes, flag); };
    // The first four marks sit opposite the stem, the staccato dot nearest the heads; those from
    // tapping onwards go above, whichever way the stem points.
    const Side atHeads = isStemUp(_beat) ? Side::Below : Side::Above;
    if (anyNote(&NoteRender::isStaccato))
        stack(glyph(spriteSet.dotted), atHeads);
    if (_beat.isTenuto)
        stack(Glyph::bar(elementNode).size(_headWidth, 2), atHeads);
    if (anyNote(&NoteRender::isAccented))
        stack(glyph(spriteSet.accented), atHeads);
    if (anyNote(&NoteRender::isHeavyAccented))
        stack(glyph(spriteSet.heavyAccented), atHeads);
    if (_beat.isTapping)
        stack(glyph(spriteSet.plus, smallMark), Side::Above);
    if (_beat.isBreath)
        stack(glyph(spriteSet.breath, smallMark), Side::Above);
    if (_beat.isRasguedo)
        stack(glyph(spriteSet.rasg, 0.6f), Side::Above);
    if (_beat.Fermata)
        stack(glyph(spriteSet.fermata), Side::Above);
}

void MNBeatNode::drawArpeggio() {
    if (!(_beat.upArpeggio || _beat.downArpeggio) || _notes.size() < 2)
        return;
    const float width = spriteSet.arpeggio.width() * globalScale;
    const float bottom = yOf(_beat.minPositionIndex - 1), top = yOf(_beat.maxPositionIndex + 1);
    // Moved before drawing, so that slides and grace notes, which come later, stay left of the
    // wave.
    _left -= width + spaceHeight / 4;
    glyph(spriteSet.arpeggio).tiled(width, top - bottom, globalScale).pivot(pivots::bottomLeft).at(_left, bottom);
}

void MNBeatNode::drawGhost() {
    for (const NoteRender& note : _notes) {
        if (!note.isGhost)
            continue;
        const float y = yOf(note.positionIndex);
        glyph(spriteSet.ghostL, smallMark).pivot(pivots::right).at(headX(note) - stemWidth, y);
        glyph(spriteSet.ghostR, smallMark).pivot(pivots::left).at(headX(note) + _headWidth + stemWidth, y);
    }
}

void MNBeatNode::drawTremoloPicking() {
    const auto picked = std::ranges::find_if(_notes, &NoteRender::isTremoloPicking);
    if (picked == _notes.end())
        return;
    const std::array strokes{&spriteSet.tremolo1, &spriteSet.tremolo2, &spriteSet.tremolo3};
    const float y = isStemUp(_beat) ? yOf(_beat.maxPositionIndex) + 1.75f * spaceHeight
                                    : yOf(_beat.minPositionIndex) - 1.75f * spaceHeight;
    // isTremoloPicking holds a duration rather than a plain flag. Its beam count picks the sprite,
    // clamped so that 0 still gives tremolo1 and 5 gives tremolo3.
    glyph(*strokes[std::clamp(beamCount(picked->isTremoloPicking), 1, 3) - 1], smallMark)
        .at(_beat.duration == durations::whole ? _headWidth / 2 : stemX(_beat), y);
}

void MNBeatNode::drawSlide(const NoteRender& note) {
    const float gap = spaceHeight / 4;
    const Vec2 before{_left - gap, yOf(note.positionIndex)}, after{_headWidth + gap, before.y};
    const auto drawLine = [&](Vec2 from, Vec2 to) { Glyph::slant(elementNode, from, to, 2); };
    const Vec2 rise{spaceHeight, spaceHeight}, fall{spaceHeight, -spaceHeight};
    switch (Slide(note.slide)) {
    case Slide::Shift:
    case Slide::Legato:
        if (const BeatRender* next = neighbour(1); next && !next->noteRenderLinearArr.empty()) {
            const auto distance = [&](const NoteRender& other) {
                return std::abs(other.positionIndex - note.positionIndex);
            };
            // Aims at the nearest head of the next beat: from position 4, with heads at 1 and 6,
            // the line goes to 6. Of two equally near, the first in the list wins.
            const int target = std::ranges::min_element(next->noteRenderLinearArr, {}, distance)->positionIndex;
            drawLine(after, {_beat.beatWidth - gap, yOf(target)});
        }
        break;
    case Slide::FromAbove: return drawLine(before - fall, before);
    case Slide::FromBelow: return drawLine(before - rise, before);
    case Slide::OutUp: return drawLine(after, after + rise);
    case Slide::OutDown: return drawLine(after, after + fall);
    case Slide::None: break;
    }
}

void MNBeatNode::drawHandFlag() {
    std::vector<int> fingers;
    bool rightHand = false;
    for (const NoteRender& note : _notes) {
        if (note.fingerArr.size() < 2)
            continue;
        // A first entry of noFingerMark means that the finger stands in the second entry and
        // belongs to the right hand.
        rightHand = note.fingerArr[0] == noFingerMark;
        fingers.push_back(note.fingerArr[rightHand ? 1 : 0]);
    }
    const bool isAbove = !context.isCombineTrack && (rightHand || context.combineTrackIndex != -1);
    // Either way the digits read from the lowest note upwards.
    if (!isAbove && !fingers.empty()) {
        // stack() works outwards from the beat, so under it the highest note's digit has to come
        // first: 1, 2, 4 is stacked as 4, 2, 1.
        std::ranges::reverse(fingers);
        _bottom = std::min(_bottom, belowSlurs({&_beat, 1}));
    }
    for (const int finger : fingers) {
        if (const Sprite digit = spriteIn(spriteSet.indexSpriteMap, std::to_string(finger + 1)))
            stack(glyph(digit, smallMark), isAbove ? Side::Above : Side::Below);
    }
}

void MNBeatNode::drawDynamic() {
    const auto level = newDynamic(_beat);
    if (!level)
        return;
    _bottom = std::min(_bottom, belowSlurs({&_beat, 1}));
    // Clears the whole of each extra voice shown in the measure, not just the part under this
    // beat.
    if (const MeasureRender* measure = context.track.measureRenderArr.find(_beat.measureRenderIndex)) {
        for (const Voice& voice : shownVoices(*measure))
            _bottom = std::min(_bottom, below(voice.record.beatRenderArr));
    }
    stack(glyph(spriteSet.dynamic(*level)), Side::Below);
}

void MNBeatNode::drawPedal() {
    if (!_beat.isPedalStart && !_beat.isPedalStop)
        return;
    // Keeps the mark at least a space under the staff, even for a rest or for high notes that
    // leave _bottom higher.
    _bottom = std::min(_bottom, -spaceHeight);
    stack(glyph(_beat.isPedalStart ? spriteSet.pedalStart : spriteSet.pedalStop), Side::Below);
}

} // namespace app::com::brisolt::MusicalNotation
