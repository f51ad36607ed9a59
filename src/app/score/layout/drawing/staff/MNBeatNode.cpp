/*
 * Builds one beat of staff notation under elementNode: heads with their stem, flag, ledger lines,
 * accidentals and dots, or else a rest. The order set by drawBeatNode matters because the parts
 * share _left, _top and _bottom, the edges of what is drawn so far. The accidentals set _left, an
 * arpeggio moves it further out, and only then can grace notes be placed before it. Positions
 * count lines and spaces up from the bottom line, with lines on the even numbers, and yOf turns
 * them into heights.
 */
#include "app/score/layout/drawing/staff/MNBeatNode.h"

#include "platform/score/Codes.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

constexpr std::array voicePartColors{Color::rgb(0x0000FF), Color::rgb(0xFF00FF), Color::rgb(0x00FFFF)};

/// A note's `direction` when its head has moved aside for a neighbour.
constexpr int movedLeft = 1, movedRight = -1;

/// Accidentals closer than this many lines and spaces would touch.
constexpr int accidentalClearance = 6;

Sprite accidentalOf(const NoteRender& note, const MNSpriteSet& sprites) {
    static constexpr std::pair<uint8_t NoteRender::*, Sprite MNSpriteSet::*> signs[] = {
        {&NoteRender::isAsc1, &MNSpriteSet::inflexionAsc},
        {&NoteRender::isDesc1, &MNSpriteSet::inflexionDesc},
        {&NoteRender::isHeavyAsc1, &MNSpriteSet::inflexionHeavyAsc},
        {&NoteRender::isHeavyDesc1, &MNSpriteSet::inflexionHeavyDesc},
        {&NoteRender::isReset1, &MNSpriteSet::inflexionReset}};
    for (const auto& [flag, sprite] : signs) {
        if (note.*flag)
            return sprites.*sprite;
    }
    return {};
}

bool hasMovedHead(const BeatRender1& beat, int side) {
    return std::ranges::count(beat.noteRenderLinearArr, side, &NoteRender::direction) > 0;
}

} // namespace

MNBeatNode::MNBeatNode(const DrawContext& context, const BeatRender& beatRender)
    : StaffDrawer(context, beatRender.beatRenderIndex, {beatRender.beatOffsetWidth, 0}), _beat(beatRender),
      _beats(context.track.beatRenderArr) {}

// Here neighbour() looks in `voice`, so beams are found among that voice's beats alone. The beat
// and the list are both held by reference and must outlive the node.
MNBeatNode::MNBeatNode(const DrawContext& context, const BeatRender& beatRender, const List<BeatRender>& voice,
                       int voiceIndex)
    : StaffDrawer(context, beatRender.beatRenderIndex,
                  {beatRender.beatOffsetMeasureWidth - context.cursorOffsetWidth, 0}),
      _beat(beatRender), _beats(voice), _voiceIndex(voiceIndex) {}

// An empty list of notes that still tests true makes a rest; one that tests false draws neither.
// The pedal comes last, so its mark lands under whatever the effects have stacked below.
Node& MNBeatNode::drawBeatNode() {
    if (!_notes.empty()) {
        drawBeatNoteGroup();
        drawBeatEffect();
        drawGraceRender();
    } else if (_notes) {
        drawRest();
    }
    drawPedal();
    return elementNode;
}

Color MNBeatNode::voiceColor() const {
    const int voice = _voiceIndex.value_or(-1);
    return voice >= 0 && voice < std::ssize(voicePartColors) ? voicePartColors[voice] : Color::black();
}

void MNBeatNode::drawRest() {
    const Sprite sprite = spriteSet.pause(_beat.duration);
    if (!sprite)
        return;
    Glyph rest = glyph(sprite).color(voiceColor());
    const MeasureRender* measure = context.track.measureRenderArr.find(_beat.measureRenderIndex);

    // The default centres the rest on the staff. An extra voice centres its rest on y 0 instead,
    // and the main voice stands its rest on top of the staff when the measure shows other voices,
    // out of their way.
    float bottom = (staffHeight() - rest.height()) / 2;
    if (_voiceIndex)
        bottom = -rest.height() / 2;
    else if (measure && !shownVoices(*measure).empty())
        bottom = staffHeight();
    else if (_beat.duration == durations::half)
        bottom = 2 * spaceHeight;
    else if (_beat.duration == durations::whole || _beat.duration == durations::eighth ||
             _beat.duration == durations::sixteenth)
        bottom = 3 * spaceHeight - rest.height();
    rest.pivot(pivots::bottomLeft).at(0, bottom);
    drawDot(rest.width(), 2.5f * spaceHeight);
}

void MNBeatNode::drawBeatNoteGroup() {
    if (_beat.duration > durations::whole)
        drawStem(stemX(_beat), _beat.startY, _beat.endY);
    if (!isBeamed())
        drawFlag(_beat, stemX(_beat), _beat.endY, 1);
    drawLedgerLines(_beat, 0, 1);
    drawHeads();
    // Moved heads push their surroundings outwards: with heads 10 wide, one moved left starts the
    // accidentals at -10, and one moved right starts the dots at 20 instead of 10.
    _left = drawAccidentals(_beat, hasMovedHead(_beat, movedLeft) ? -_headWidth : 0, 1);

    // The dots of a chord share this x. Setting the lowest bit of a position lifts a line into the
    // space above it: 4 becomes 5, -2 becomes -1, and 5 stays.
    const float dotX = _headWidth * (hasMovedHead(_beat, movedRight) ? 2 : 1);
    // A dot never stands on a line.
    for (const NoteRender& note : _notes)
        drawDot(dotX, yOf(note.positionIndex | 1));
}

// Walks outwards both ways while groupNum stays the same, passing over empty beats. In a group of
// note, rest, note the first is beamed to the third; a note grouped only with rests keeps its
// flag.
bool MNBeatNode::isBeamed() const {
    for (const int step : {-1, 1}) {
        const BeatRender* other = nullptr;
        for (int distance = step; (other = neighbour(distance)) && other->groupNum == _beat.groupNum;
             distance += step) {
            if (!other->isEmpty)
                return true;
        }
    }
    return false;
}

void MNBeatNode::drawLedgerLines(const BeatRender1& beat, float x, float scale) {
    const float width = headWidth(beat) * scale;
    const auto drawLine = [&](int position) {
        Glyph::bar(elementNode).size(1.5f * width, 1).at(x + width / 2, yOf(position));
    };
    // Only even positions get a line: a lowest note at -5 draws lines at -2 and -4, and a highest
    // note at topLine + 1 needs none.
    for (int position = topLine + 2; position <= beat.maxPositionIndex; position += 2)
        drawLine(position);
    for (int position = -2; position >= beat.minPositionIndex; position -= 2)
        drawLine(position);
}

// A moved head overlaps the others by the stem's width, so that heads on both sides touch the same
// stem.
float MNBeatNode::headX(const NoteRender& note) const {
    const float aside = _headWidth - stemWidth;
    return note.direction == movedLeft ? -aside : note.direction == movedRight ? aside : 0;
}

void MNBeatNode::drawHeads() {
    const Sprite& harmonic = _beat.duration <= durations::half ? spriteSet.harmonic1 : spriteSet.harmonic;
    for (const NoteRender& note : _notes) {
        const bool isHarmonic = platform::score::Harmonic(note.harmonic) == platform::score::Harmonic::Natural;
        glyph(isHarmonic ? harmonic : spriteSet.noteHead(_beat.duration))
            .pivot(pivots::left)
            .at(headX(note), yOf(note.positionIndex))
            .color(voiceColor())
            .colorable();
        if (!_voiceIndex)
            drawTies(note);
    }
}

/// A tie belongs to its second note; at the end of a line the first draws its beginning.
void MNBeatNode::drawTies(const NoteRender& note) {
    const auto drawTie = [&](float from, float to, bool above) {
        const float y = yOf(note.positionIndex) + (above ? 0.3f : -0.3f) * spaceHeight;
        Glyph::arc(elementNode, spriteSet.tile, {from, y}, {to, y}, spriteSet.tile.height() * globalScale, above);
    };
    // The previous beat starts its own beatWidth to the left of this one: with a head 10 wide in a
    // beat 60 wide, the tie starts at -50. After a line break that beat is elsewhere, so only a
    // stub one space long is drawn.
    if (const BeatRender* previous = neighbour(-1); note.isTied && noteOnString(previous, note.index)) {
        const float start = wrapsBetween(*previous, _beat) ? -spaceHeight : headWidth(*previous) - previous->beatWidth;
        drawTie(start, 0, !isStemUp(*previous));
    }
    // The first half of a broken tie takes its side from this beat's stem, as the second half does
    // from its previous beat, so both curve the same way.
    const NoteRender* sequel = noteOnString(neighbour(1), note.index);
    if (sequel && sequel->isTied && wrapsBetween(_beat, *neighbour(1)))
        drawTie(_headWidth, _beat.beatWidth, !isStemUp(_beat));
}

float MNBeatNode::drawAccidentals(const BeatRender1& beat, float x, float scale) {
    const float gap = spaceHeight / 6;
    float left = x, columnX = x;
    std::optional<int> lastPosition;
    // From the top, each in the column nearest the heads unless the one before is in its way.
    for (const NoteRender& note : beat.noteRenderLinearArr | std::views::reverse) {
        const Sprite sign = accidentalOf(note, spriteSet);
        if (!sign)
            continue;
        // Only the last sign placed is compared. With x 0, a gap of 2 and signs 8 wide, notes at
        // 9, 5 and -1 go to columns -2, -12 and -2: 9 and 5 are 4 apart and crowd, while 5 and -1
        // are 6 apart, which is enough.
        const bool crowded = lastPosition && std::abs(*lastPosition - note.positionIndex) < accidentalClearance;
        columnX = (crowded ? left : x) - gap * scale;
        left = std::min(left,
                        columnX - glyph(sign, scale).pivot(pivots::right).at(columnX, yOf(note.positionIndex)).width());
        lastPosition = note.positionIndex;
    }
    return left;
}

void MNBeatNode::drawStem(float x, float from, float to) {
    Glyph::bar(elementNode).size(stemWidth, std::abs(to - from)).at(x, (from + to) / 2);
}

void MNBeatNode::drawFlag(const BeatRender1& beat, float x, float stemEnd, float scale) {
    const bool up = isStemUp(beat);
    const Sprite flag = spriteSet.noteTail(beat.duration, up);
    if (!flag)
        return;
    // Each flag after the second lengthens the stem.
    const float extra = std::max(beamCount(beat.duration) - 2, 0) * 0.75f * spaceHeight * scale;
    // Three flags lengthen the stem by 0.75 of a space and four by 1.5, in the direction it
    // already points; the flag then hangs from the new end.
    const float end = stemEnd + (up ? extra : -extra);
    if (extra > 0)
        drawStem(x, stemEnd, end);
    glyph(flag, scale).pivot(up ? pivots::topLeft : pivots::bottomLeft).at(x, end);
}

void MNBeatNode::drawDot(float x, float y) {
    if (_beat.isDotted || _beat.isDoubleDotted)
        glyph(_beat.isDotted ? spriteSet.dotted : spriteSet.doubleDotted)
            .pivot(pivots::left)
            .at(x + spaceHeight / 4, y);
}

void MNBeatNode::drawGraceRender() {
    constexpr float scale = 0.6f;
    if (!_beat.graceRender)
        return;
    const BeatRender1& grace = _beat.graceRender.front();
    if (grace.noteRenderLinearArr.empty())
        return;
    // A transition on any note puts the grace at the end of the beat; otherwise it goes left of
    // _left, which by now includes accidentals and arpeggio. In a beat 80 wide, with a grace head
    // 6 wide and spaces of 10, the first case gives x = 80 - 6 - 6 = 68.
    const bool follows =
        std::ranges::any_of(_notes, [](const NoteRender& note) { return note.graceRender.transition; });
    const bool up = isStemUp(grace);
    const float width = headWidth(grace) * scale;
    const float x = (follows ? _beat.beatWidth : _left) - width - spaceHeight * 0.6f;

    drawLedgerLines(grace, x, scale);
    for (const NoteRender& note : grace.noteRenderLinearArr) {
        glyph(spriteSet.noteHead(grace.duration), scale)
            .pivot(pivots::left)
            .at(x + headX(note) * scale, yOf(note.positionIndex));
    }
    drawAccidentals(grace, x, scale);

    const float lowest = yOf(grace.minPositionIndex), highest = yOf(grace.maxPositionIndex);
    if (grace.duration > durations::whole) {
        const float stem = up ? x + width - stemWidth / 2 : x + stemWidth / 2;
        const float reach = (up ? 2.2f : -2.2f) * spaceHeight;
        const float start = up ? lowest : highest, end = (up ? highest : lowest) + reach;
        drawStem(stem, start, end);
        drawFlag(grace, stem, end, scale);
        Glyph::slant(elementNode, {stem - width * 0.6f, end - reach * 0.7f}, {stem + width * 0.8f, end - reach * 0.25f},
                     1.5f);
    }

    // The slur lies on the side away from the grace's stem and runs from left to right, so its
    // ends swap when the grace follows the note.
    const float drop = (up ? -0.6f : 0.6f) * spaceHeight;
    const Vec2 graceEnd{x + width / 2, (up ? lowest : highest) + drop};
    const Vec2 noteEnd{_headWidth / 2, yOf(up ? _beat.minPositionIndex : _beat.maxPositionIndex) + drop * 1.2f};
    Glyph::arc(elementNode, spriteSet.tile, follows ? noteEnd : graceEnd, follows ? graceEnd : noteEnd,
               spriteSet.tile.height() * globalScale * scale, !up);
}

} // namespace app::com::brisolt::MusicalNotation
