/*
 * Adds the playing techniques of a beat to the notes already drawn. Some marks belong to a string,
 * such as arcs, bends and harmonics; the others pile up over the stave through `stackAbove`, which
 * raises the shared `_markY` each time. The order of calls in `drawBeatEffect` is therefore the
 * order of the pile from the bottom up. Several marks reach towards later beats, so they check for
 * the end of the line, the measure or the track.
 */
#include "app/score/layout/drawing/tab/CCBeatNode.h"

#include "platform/score/Codes.h"

using namespace engine;

namespace app {

namespace {

using platform::score::Harmonic;
using platform::score::PickStroke;

constexpr float markScale = 0.8f, arrowScale = 0.7f;
constexpr float strumLineWidth = 2;
constexpr float markGap = 3;

// An arpeggio always rolls. A stroke rolls from 1 up to `rollStroke`; 0 is no stroke, and a larger
// value gives a straight line.
bool isRolled(const BeatRender& beat) {
    const auto isSlow = [](int stroke) { return stroke >= 1 && stroke <= platform::score::rollStroke; };
    return beat.upArpeggio || beat.downArpeggio || isSlow(beat.upStroke) || isSlow(beat.downStroke);
}

// Accepts null, which lets the loop in `drawPalmMute` run off the end of the track.
bool isPalmMuted(const BeatRender* beat) {
    return beat && std::ranges::any_of(beat->noteRenderArr, &NoteRender::isPalmMute);
}

} // namespace

void CCBeatNode::drawBeatEffect() {
    if (_reading.isStrumLine())
        drawArpeggio();
    drawHPS();
    drawAccented();
    drawBend();
    // A beat with a stroke shows neither harmonics nor palm mutes.
    if (!_reading.hasStroke) {
        drawHarmonic();
        drawPalmMute();
    }
    drawPickStroke();
}

// With `_markY` at 60, a mark 10 high stands from 60 to 70, returns 65 and leaves 73 for the next.
// Its scale must be set before the call, as its width and height are read here.
float CCBeatNode::stackAbove(Glyph mark) {
    // A wide mark stays right of the measure's number.
    mark.pivot(pivots::bottomLeft).at(std::max(radius - mark.width() / 2, markGap), _markY);
    const float middle = _markY + mark.height() / 2;
    _markY += mark.height() + markGap;
    return middle;
}

bool CCBeatNode::isStrummedUp() const {
    const MeasureRender* measure = context.track.measureRenderArr.find(_beat.measureRenderIndex);
    // A direction given by the measure for this beat outweighs the beat's own flags: 1 is up, any
    // other value is down.
    if (const int* direction = measure ? measure->directionArr.find(_beat.beatInMeasureIndex) : nullptr)
        return *direction == 1;
    return _reading.shown->upStroke || _reading.shown->upArpeggio;
}

void CCBeatNode::drawArpeggio() {
    const StringRange strings = stringsOf(*_reading.shown);
    const bool up = isStrummedUp();
    const float bottom = stringY(strings.bottom) - 2, top = stringY(strings.top) + 2;

    Glyph arrow = Glyph::of(elementNode, up ? spriteSet.uparrowSprite : spriteSet.downarrowSprite);
    arrow.scale(arrowScale * std::sqrt(globalScale)).colorable();
    // The pivot is the arrow's tip, so the tip lands on the outer end of the strum and the body
    // points back over the strings.
    arrow.pivot(up ? pivots::top : pivots::bottom).at(radius, up ? top : bottom);

    // The line ends inside the arrow, whose tip stays sharp.
    const float inset = arrow.height() * 0.75f;
    const float length = top - bottom - inset;
    const Sprite& wave = spriteSet.arpeggioSprite;
    Glyph line = isRolled(*_reading.shown)
                     ? Glyph::of(elementNode, wave).tiled(wave.width() * arrowScale, length, arrowScale)
                     : Glyph::bar(elementNode).size(strumLineWidth, length);
    line.pivot(pivots::bottom).at(radius, up ? bottom : bottom + inset).colorable();

    if (std::ranges::any_of(_notes, &NoteRender::isStaccato))
        stackAbove(Glyph::of(elementNode, spriteSet.dottedSprite).scale(globalScale));
}

void CCBeatNode::drawHPS() {
    const NoteRender* highest = nullptr;
    const bool wraps = _reading.next && wrapsBetween(_beat, *_reading.next);
    // The arc ends at the next note, or at the node's right edge when that note is on another
    // line.
    const float reach = _beat.beatWidth - (wraps ? radius : 0);
    float letterY = 0;
    for (const NoteRender& note : _notes) {
        if (!legatoTarget(note, _reading.next))
            continue;
        const float top = drawArc(note.index, 0, reach);
        // Every legato note gets an arc, but only the one on the topmost string carries the
        // letter. A smaller index is a higher string.
        if (!highest || note.index < highest->index) {
            highest = &note;
            letterY = top + 1;
        }
    }
    if (!highest)
        return;
    // `highest` is set only for a note with a target, so this second lookup cannot give null. A
    // slide's sign takes precedence over the rising or falling one.
    const bool rises = highest->fret < legatoTarget(*highest, _reading.next)->fret;
    const Sprite& hammer = rises ? spriteSet.hammerOnOrPullOff2Sprite : spriteSet.hammerOnOrPullOff1Sprite;
    Glyph letter = Glyph::of(elementNode, highest->slide ? spriteSet.slideSprite : hammer);
    letter.scale(markScale * std::sqrt(globalScale)).pivot(pivots::bottom).at(radius + reach / 2, letterY);
    // Among the strings, one of them would strike the letter through.
    Glyph::bar(elementNode)
        .size(letter.width() + 4, letter.height())
        .pivot(pivots::bottom)
        .at(radius + reach / 2, letterY)
        .color(Color::white())
        .behind();
}

void CCBeatNode::drawAccented() {
    // The first note with either mark decides for the whole beat, so there is at most one accent.
    const auto marked =
        std::ranges::find_if(_notes, [](const NoteRender& note) { return note.isStaccato || note.isAccented; });
    if (marked != _notes.end() && !marked->isStaccato)
        stackAbove(Glyph::of(elementNode, spriteSet.accented).scale(globalScale * markScale));
}

void CCBeatNode::drawBend() {
    for (const NoteRender& note : _notes) {
        if (note.bendRender.type == 0)
            continue;
        const Sprite curve = spriteIn(spriteSet.bendSpriteMap, std::to_string(note.bendRender.type));
        Glyph::of(elementNode, curve)
            .scale(globalScale)
            .pivot(pivots::bottomLeft)
            .at(radius, stringY(note.index))
            .behind();
    }
}

void CCBeatNode::drawHarmonic() {
    for (const NoteRender& note : _notes) {
        if (!note.harmonic)
            continue;
        const bool natural = Harmonic(note.harmonic) == Harmonic::Natural;
        // The sign ends one unit left of the digits, so a two-digit fret pushes it further out.
        Glyph::of(elementNode, natural ? spriteSet.harmonic1Sprite : spriteSet.harmonic2Sprite)
            .scale(markScale * globalScale)
            .pivot(pivots::right)
            .at(radius - halfWidthOf(note) - 1, stringY(note.index));
    }
}

void CCBeatNode::drawPalmMute() {
    // Only the first beat of a muted run draws. If beats 1 to 3 of a measure are muted, beat 1
    // draws the mark and the line, and beats 2 and 3 return here. A new measure starts a new run.
    if (!isPalmMuted(&_beat) || (_beat.beatInMeasureIndex > 0 && isPalmMuted(_reading.previous)))
        return;
    Glyph mark = Glyph::of(elementNode, spriteSet.palmMuteSprite).scale(globalScale * markScale);
    const float y = stackAbove(mark);

    const BeatRender* last = &_beat;
    for (const BeatRender* beat = _reading.next; isPalmMuted(beat) && beat->beatInMeasureIndex > 0;
         beat = context.track.beatRenderArr.find(beat->beatRenderIndex + 1))
        last = beat;
    if (last == &_beat)
        return;
    // `stackAbove` has placed the mark by now, so its position can be read back.
    const float start = mark.node().anchoredPosition().x + mark.width() + 5;
    // Offsets are turned into this node's x. With beats at 100 and 220 and a radius of 20 the line
    // ends at 150, half a radius past the last note at 140.
    const float end = last->beatOffsetWidth - _beat.beatOffsetWidth + 1.5f * radius;
    Glyph::of(elementNode, spriteSet.dottedLine)
        .tiled(end - start, spriteSet.dottedLine.height(), 1)
        .pivot(pivots::left)
        .at(start, y)
        .color(Color::rgb(0xFF0000));
}

void CCBeatNode::drawPickStroke() {
    // Zero means no pick stroke; any other value that is not `Up` is drawn as down.
    if (!_beat.pickStroke)
        return;
    const bool up = PickStroke(_beat.pickStroke) == PickStroke::Up;
    stackAbove(Glyph::of(elementNode, up ? spriteSet.pickUp : spriteSet.pickDown).scale(markScale * globalScale));
}

} // namespace app
