#include "app/score/layout/drawing/tab/CCMeasureNode.h"

#include "app/records/Tunings.h"
#include "app/score/layout/drawing/tab/BeatReading.h"
#include "app/score/layout/drawing/tab/CCChordNode.h"
#include "app/score/layout/drawing/tab/Headings.h"

namespace app {

namespace {

constexpr float numberScale = 0.6f;

// The headings stand in a column, with the table of tunings beside it.
constexpr float headingX = CCStaveSpriteSet::radius / 2, headingRow = 25, headingGap = 12;
constexpr float tempoY = 102, tuningX = 90, tuningY = 50, tuningWidth = 170;
/// Enough for a tempo or a key.
constexpr float changeWidth = 54;

} // namespace

void CCMeasureNode::drawMeasureRenderIndex(float x) {
    const int number = _measure.measureRenderIndex - context.headNum + 1;
    if (number < 0)
        return;
    // It ends at the bar line, clear of the first beat's marks.
    const GlyphRow row{spriteSet.measureNumSpriteMap, globalScale * numberScale, Glyph::grey, pivots::bottomRight};
    const float y = radius * globalScale * 0.8f + 2 + (hasArcOverBarLine() ? 0.6f * spaceHeight : 0);
    row.drawNum(elementNode, std::to_string(number), {x + 2, y});
}

bool CCMeasureNode::hasArcOverBarLine() const {
    const List<BeatRender>& beats = context.track.beatRenderArr;
    const BeatRender* first = beats.find(_measure.beatOffsetLength);
    const NoteRender* from = noteOnString(beats.find(_measure.beatOffsetLength - 1), 0);
    const NoteRender* to = noteOnString(first, 0);
    return from && to && (to->isTied || legatoTarget(*from, first));
}

bool CCMeasureNode::hasChordBetween(float from, float to) const {
    const Beats beats = context.track.beatRenderArr;
    const int first = std::clamp(_measure.beatOffsetLength, 0, static_cast<int>(beats.size()));
    for (const BeatRender& beat : beats.subspan(first)) {
        const float x = beat.beatOffsetWidth - _measure.measureOffsetWidth;
        if (x < 0 || x > to || (x == 0 && &beat != &beats[first]))
            break;
        if (x >= from && !beat.markName.empty())
            return true;
    }
    return false;
}

float CCMeasureNode::headingFloor(float width) const {
    const float chordTop = (CCChordNode::getHeight(spaceHeight) + headingGap / 2) * CCChordNode::scaleIn(context);
    return hasChordBetween(0, width) ? chordTop : 0;
}

/// Past the first chord, never above it: there is the line before, in a wrapped score.
void CCMeasureNode::drawChanges(const MeasureRender& before) {
    constexpr float side = CCStaveSpriteSet::chordTableWidth;
    const bool newTempo = before.tempo != _measure.tempo, newKey = before.key != _measure.key;
    const float scale = CCChordNode::scaleIn(context);
    Vec2 point{(radius + side) * scale + headingGap / 2, spaceHeight};

    // Level with the diagrams if the next leaves room, else under them.
    const float end = point.x + (newTempo + newKey) * (changeWidth + headingGap) - headingGap;
    if (context.track.hasChord && !hasChordBetween(1, end - radius * scale))
        point.y = (radius + spaceHeight + side / 2) * scale;

    if (newTempo)
        point.x += headings::drawTempo(elementNode, _measure.tempo, point) + headingGap;
    if (newKey)
        headings::drawKey(elementNode, _measure.key, point);
}

void CCMeasureNode::drawHeadings() {
    const TrackRender& track = context.track;
    if (const MeasureRender* before = track.measureRenderArr.find(_measure.measureRenderIndex - 1))
        return drawChanges(*before);

    const float y = std::max(tempoY, headingFloor(tuningX) + headingRow * (track.capo ? 1.5f : 0.5f));
    headings::drawKey(elementNode, _measure.key, {headingX, y + headingRow});
    headings::drawTempo(elementNode, _measure.tempo, {headingX, y});
    if (track.capo)
        drawCapo({headingX, y - headingRow});
    if (needShowTuneArr(track.tuneArr, track.instrument, track.stringNum))
        drawTuning({tuningX, std::max(tuningY, headingFloor(tuningX + tuningWidth))});
}

void CCMeasureNode::drawCapo(Vec2 point) {
    const SpriteMap& letters = spriteSet.littleLetterSpriteMap;
    // The word's "p" hangs below the line of the digits.
    const float word =
        Glyph::of(elementNode, letters.at("capo")).pivot(pivots::left).at(point - Vec2(0, 2)).width() + 2;
    GlyphRow{letters}.drawNum(elementNode, fmt::format("={}", context.track.capo), point + Vec2(word, 0));
}

void CCMeasureNode::drawTuning(Vec2 bottomLeft) {
    constexpr float padding = 6, nameX = 21;
    const List<uint8_t>& notes = context.track.tuneArr;
    const int rows = (notes.size() + 1) / 2;
    const float top = bottomLeft.y + rows * headingRow + padding;

    float right = bottomLeft.x;
    float x = 0;
    for (int string = 0; string < notes.size(); ++string) {
        if (string % rows == 0)
            x = right + padding;
        const float y = top - padding / 2 - (string % rows + 0.5f) * headingRow;
        const Sprite number = spriteIn(spriteSet.strNumSpriteMap, std::to_string(string + 1));
        Glyph::of(elementNode, number).pivot(pivots::left).at(x, y);
        const float width = GlyphRow{spriteSet.littleLetterSpriteMap}.drawNum(
            elementNode, "=" + calTuneName(notes[string]), {x + nameX, y});
        right = std::max(right, x + nameX + width + padding);
    }
    Glyph::frame(elementNode, {bottomLeft, {right, top}}, 1);
}

} // namespace app
