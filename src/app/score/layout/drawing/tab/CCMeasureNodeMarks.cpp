#include "app/score/layout/drawing/tab/CCMeasureNode.h"

#include "app/records/Tunings.h"
#include "app/score/layout/drawing/tab/BeatReading.h"
#include "app/score/layout/drawing/tab/CCChordNode.h"
#include "app/score/layout/drawing/tab/Headings.h"

using namespace engine;

namespace app {

namespace {

constexpr float numberScale = 0.6f;

// The headings stand in a column, with the table of tunings beside it.
constexpr float headingX = CCStaveSpriteSet::radius / 2, headingRow = 25, headingGap = 12;
constexpr float tempoY = 102, tuningX = 90, tuningY = 50, tuningWidth = 170;
/// Enough for a tempo or a key.
constexpr float changeWidth = 54;
constexpr float tuningPadding = 6;

/// Whether a chord of the measure's line begins there, counting from the measure's start.
bool hasChordBetween(const DrawContext& context, const MeasureRender& measure, float from, float to) {
    const Beats beats = context.track.beatRenderArr;
    const int first = std::clamp(measure.beatOffsetLength, 0, static_cast<int>(beats.size()));
    for (const BeatRender& beat : beats.subspan(first)) {
        const float x = beat.beatOffsetWidth - measure.measureOffsetWidth;
        if (x < 0 || x > to || (x == 0 && &beat != &beats[first]))
            break;
        if (x >= from && !beat.markName.empty())
            return true;
    }
    return false;
}

/// How high a heading must stand to clear the chords that begin within `width` of the measure's start.
float headingFloor(const DrawContext& context, const MeasureRender& measure, float width) {
    const float chordTop =
        (CCChordNode::getHeight(context.spaceHeight) + headingGap / 2) * CCChordNode::scaleIn(context);
    return hasChordBetween(context, measure, 0, width) ? chordTop : 0;
}

/// Where the headings of a track's first measure stand, above its top string.
struct HeadingPlaces {
    float tempoY;
    std::optional<float> tuningBottom;
};

HeadingPlaces headingPlaces(const DrawContext& context, const MeasureRender& first) {
    const TrackRender& track = context.track;
    HeadingPlaces places{
        std::max(tempoY, headingFloor(context, first, tuningX) + headingRow * (track.capo ? 1.5f : 0.5f))};
    if (needShowTuneArr(track.tuneArr, track.instrument, track.stringNum))
        places.tuningBottom = std::max(tuningY, headingFloor(context, first, tuningX + tuningWidth));
    return places;
}

float tuningTop(float bottom, int strings) {
    return bottom + (strings + 1) / 2 * headingRow + tuningPadding;
}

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

float CCMeasureNode::headingTop(const DrawContext& context) {
    const MeasureRender* first = context.track.measureRenderArr.find(0);
    if (!first)
        return 0;
    const HeadingPlaces places = headingPlaces(context, *first);
    // The key stands a row over the tempo.
    const float keyTop = places.tempoY + 1.5f * headingRow;
    return places.tuningBottom ? std::max(keyTop, tuningTop(*places.tuningBottom, context.track.tuneArr.size()))
                               : keyTop;
}

/// Past the first chord, never above it: there is the line before, in a wrapped score.
void CCMeasureNode::drawChanges(const MeasureRender& before) {
    constexpr float side = CCStaveSpriteSet::chordTableWidth;
    const bool newTempo = before.tempo != _measure.tempo, newKey = before.key != _measure.key;
    const float scale = CCChordNode::scaleIn(context);
    Vec2 point{(radius + side) * scale + headingGap / 2, spaceHeight};

    // Level with the diagrams if the next leaves room, else under them.
    const float end = point.x + (newTempo + newKey) * (changeWidth + headingGap) - headingGap;
    if (context.track.hasChord && !hasChordBetween(context, _measure, 1, end - radius * scale))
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

    const HeadingPlaces places = headingPlaces(context, _measure);
    const float y = places.tempoY;
    headings::drawKey(elementNode, _measure.key, {headingX, y + headingRow});
    headings::drawTempo(elementNode, _measure.tempo, {headingX, y});
    if (track.capo)
        drawCapo({headingX, y - headingRow});
    if (places.tuningBottom)
        drawTuning({tuningX, *places.tuningBottom});
}

void CCMeasureNode::drawCapo(Vec2 point) {
    const SpriteMap& letters = spriteSet.littleLetterSpriteMap;
    // The word's "p" hangs below the line of the digits.
    const float word =
        Glyph::of(elementNode, letters.at("capo")).pivot(pivots::left).at(point - Vec2(0, 2)).width() + 2;
    GlyphRow{letters}.drawNum(elementNode, fmt::format("={}", context.track.capo), point + Vec2(word, 0));
}

void CCMeasureNode::drawTuning(Vec2 bottomLeft) {
    constexpr float nameX = 21;
    const List<uint8_t>& notes = context.track.tuneArr;
    const int rows = (notes.size() + 1) / 2;
    const float top = tuningTop(bottomLeft.y, notes.size());

    float right = bottomLeft.x;
    float x = 0;
    for (int string = 0; string < notes.size(); ++string) {
        if (string % rows == 0)
            x = right + tuningPadding;
        const float y = top - tuningPadding / 2 - (string % rows + 0.5f) * headingRow;
        const Sprite number = spriteIn(spriteSet.strNumSpriteMap, std::to_string(string + 1));
        Glyph::of(elementNode, number).pivot(pivots::left).at(x, y);
        const float width = GlyphRow{spriteSet.littleLetterSpriteMap}.drawNum(
            elementNode, "=" + calTuneName(notes[string]), {x + nameX, y});
        right = std::max(right, x + nameX + width + tuningPadding);
    }
    Glyph::frame(elementNode, {bottomLeft, {right, top}}, 1);
}

} // namespace app
