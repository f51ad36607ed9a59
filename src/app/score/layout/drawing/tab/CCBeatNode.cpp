/*
 * Builds the tablature of one beat from a `BeatReading` made in the constructor. A rest gets just
 * its sign; otherwise frets, ties and the box of a dead strum come first, and the techniques
 * follow. A strum line is left out of the note group because the techniques draw it. Notes come
 * from the beat the reading shows, which may be the one before, while widths and offsets come from
 * the beat itself. In the node, x = `radius` is the middle of the notes and y = 0 the bottom
 * string.
 */
#include "app/score/layout/drawing/tab/CCBeatNode.h"

using namespace engine;

namespace app {

namespace {

constexpr int ukuleleStrings = 4;
constexpr float chordToneSize = 22, ukuleleToneScale = 0.8f;
constexpr float arcScale = 0.6f;
constexpr float boxLine = 2;

} // namespace

// `_notes` refers into `_reading`, so `_reading` must stay declared before it. The beats are held
// by reference and must outlive the node. `_markY` starts just over half a space above the top
// string and rises with each stacked mark.
CCBeatNode::CCBeatNode(const DrawContext& context, const BeatRender& beatRender)
    : TabDrawer(context, beatRender.beatRenderIndex, {beatRender.beatOffsetWidth, -staveHeight(context)}),
      _beat(beatRender), _reading(beatRender, context.track.beatRenderArr), _notes(_reading.shown->noteRenderArr),
      _markY(stringY(0) + spaceHeight * 0.55f) {}

Node& CCBeatNode::drawBeatNode() {
    if (_notes.empty()) {
        drawRest();
    } else {
        drawBeatNoteGroup();
        drawBeatEffect();
    }
    return elementNode;
}

void CCBeatNode::drawRest() {
    const Sprite& sprite = restSprite(_beat.duration);
    float x = radius;
    // A rest through the whole measure, such as the bar before the first note, would stand on the faint time
    // signature. It has no stem to keep it over its beat, so it moves past.
    const MeasureRender* measure = context.track.measureRenderArr.find(_beat.measureRenderIndex);
    if (measure && _beat.beatInMeasureIndex == 0 && _beat.duration == durations::whole) {
        // The metre's end is counted from the measure, the node from its beat: an end at 40 with
        // the beat 10 into the measure lies at 30 here. The rest's left edge then clears it by
        // half a radius.
        const float intoMeasure = _beat.beatOffsetWidth - measure->measureOffsetWidth;
        const float metreEnd = this->metreEnd(*measure) - intoMeasure;
        if (metreEnd > 0)
            x = std::max(x, metreEnd + radius / 2 + sprite.width() * globalScale / 2);
    }
    Glyph::of(elementNode, sprite).scale(globalScale).pivot(pivots::bottom).at(x, restBottom(_beat.duration));
}

void CCBeatNode::drawBeatNoteGroup() {
    if (!_reading.isStrumLine()) {
        for (const NoteRender& note : _notes)
            drawFretNum(note);
    }
    drawTies();
    // The box needs a stroke and every note dead; a single sounding note rules it out.
    if (_reading.hasStroke && std::ranges::all_of(_notes, &NoteRender::isDead))
        drawDeadStrumBox();
    drawTiesToNextLine();
}

void CCBeatNode::drawFretNum(const NoteRender& note) {
    const float y = stringY(note.index);
    // Dead notes are kept out of this branch, so they get their own sign even on a chord's string.
    if (!note.isDead && _reading.isChordTone(note)) {
        const float size =
            chordToneSize * globalScale * (context.track.stringNum == ukuleleStrings ? ukuleleToneScale : 1);
        Glyph::pooled(elementNode, pools::chordTone).size(size, size).at(radius, y).colorable();
        return;
    }

    // The disc blanks out the string; two digits need a wider one, which must spare the bar line.
    const float halfWidth = halfWidthOf(note);
    Glyph::pooled(elementNode, pools::noteBackground)
        .size(std::min(std::max(2.3f * halfWidth, spaceHeight), 2 * radius - 2), spaceHeight)
        .color(Color::white())
        .at(radius, y);
    if (note.isDead) {
        Glyph::of(elementNode, spriteSet.dead1Sprite).scale(globalScale).at(radius, y).colorable();
        return;
    }
    float x = radius - halfWidth;
    // Each digit has its own pool and starts where the last one ended, so fret 12 is a 1 and then
    // a 2, centred on the note as a pair.
    for (const char digit : std::to_string(std::abs(note.fret))) {
        Glyph glyph = Glyph::pooled(elementNode, std::string(pools::fretDigit) + digit);
        x += glyph.scale(globalScale).pivot(pivots::left).at(x, y).colorable().width();
    }
}

float CCBeatNode::halfWidthOf(const NoteRender& note) const {
    return GlyphRow{spriteSet.noteNumSpriteMap, globalScale}.widthOf(std::to_string(note.fret)) / 2;
}

float CCBeatNode::drawArc(int string, float from, float to) {
    const float y = stringY(string) + radius * globalScale;
    // The height follows the square root of the scale: at four times the scale an arc is only
    // twice as high.
    const float height = spriteSet.tileSprite.height() * arcScale * std::sqrt(globalScale);
    Glyph::arc(elementNode, spriteSet.tileSprite, {radius + from, y}, {radius + to, y}, height, true);
    return y + height;
}

void CCBeatNode::drawTies() {
    const BeatRender* previous = _reading.previous;
    if (!previous)
        return;
    // Within a line the arc starts at the previous note, one beat width back. After a line break
    // it starts at the node's left edge, as the other half belongs to the line above.
    const float reach = wrapsBetween(*previous, _beat) ? radius : previous->beatWidth;
    // A held strum gets one arc on its top string. The reading only moves to the previous beat
    // when both flags are set, so the loop below sees this beat's own notes.
    if (_reading.hasStroke && _reading.isMatchTie) {
        drawArc(stringsOf(*_reading.shown).top, -reach, 0);
        return;
    }
    for (const NoteRender& note : _notes) {
        if (note.isTied && noteOnString(previous, note.index))
            drawArc(note.index, -reach, 0);
    }
}

// The later beat of a tie normally draws it. Only across a line break does this beat add its half,
// from the note to the node's right edge.
void CCBeatNode::drawTiesToNextLine() {
    if (!_reading.next || !wrapsBetween(_beat, *_reading.next))
        return;
    for (const NoteRender& note : _reading.next->noteRenderArr) {
        const bool isShown = !_reading.hasStroke || note.index == stringsOf(_beat).top;
        if (note.isTied && isShown && noteOnString(&_beat, note.index))
            drawArc(note.index, 0, _beat.beatWidth - radius);
    }
}

void CCBeatNode::drawDeadStrumBox() {
    // The bottom string has the larger index but the smaller height, so it gives the box its lower
    // corner.
    const StringRange strings = stringsOf(*_reading.shown);
    const float margin = radius * globalScale * 0.8f;
    const Rect box{{radius - margin, stringY(strings.bottom) - margin},
                   {radius + margin, stringY(strings.top) + margin}};
    Glyph::frame(elementNode, box, boxLine * globalScale);
}

void CCBeatNode::drawTimeSignature(float x) {
    const MeasureRender* measure = context.track.measureRenderArr.find(_beat.measureRenderIndex);
    if (_beat.beatInMeasureIndex != 0 || !measure || !showsMetre(*measure))
        return;
    constexpr float heightShare = 0.6f, alpha = 34 / 255.0f;
    const float height = spaceHeight * context.track.stringNum;
    // `x` counts only for the track's first beat; later measures start from their bar line.
    const float start = _reading.previous ? spacedBarLineX(*measure) : x;
    drawMetre(*measure, {start + radius, staveHeight(context) / 2}, height * heightShare, alpha);
}

void CCBeatNode::drawSelected(Color color) {
    Glyph::bar(elementNode)
        .size(10, 50)
        .at(radius, spaceHeight * context.track.stringNum / 2)
        .color(color.withAlpha(0.4f));
}

void CCBeatNode::drawBallPath(std::span<const float> ballYArr) {
    // Sample 3 stands at x = 12, with its height counted from the bottom string.
    for (size_t step = 0; step < ballYArr.size(); ++step)
        Glyph::bar(elementNode).size(2, 2).at(step * BeatBallPathWidth, ballYArr[step]).color(Color::rgb(0xFF0000));
}

} // namespace app
