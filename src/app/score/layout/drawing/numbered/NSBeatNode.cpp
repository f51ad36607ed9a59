/*
 * Draws a beat as a stack of digits from the origin upwards, lowest note first. `drawNum` places
 * one digit with its sign and octave dots and returns the height for the next, and the final
 * height is where a tie ends. Halves and wholes are then lengthened by dashes, shorter values by
 * dots. `heightOf` computes the same stacking without drawing, so a change to the spacing in one
 * must be made in the other.
 */
#include "app/score/layout/drawing/numbered/NSBeatNode.h"

#include "app/score/layout/drawing/numbered/NSMeasureNode.h"

#include <cmath>

using namespace engine;

namespace app {

namespace {

constexpr float radius = CCStaveSpriteSet::radius;
constexpr float digitScale = 0.8f, dotScale = 0.6f;
/// A digit stands in the middle of a cell of this height.
constexpr float cellHeight = 2 * radius;
constexpr float dotStep = 7;
constexpr int highestDigit = 9;

/// The quarters of a half or whole note, one digit and a dash for each after the first. A whole rest fills its bar,
/// whatever the bar's time: a count-in before a song in three beats rests for three.
int quartersOf(const BeatRender& beat) {
    // A bar of 3/4 or 6/8 gives 3 quarters. The result is at least 1, so a very short bar still
    // shows its digit, and a denominator of 0 falls through to the plain count.
    if (beat.noteRenderArr.empty() && beat.duration == durations::whole && beat.denominator > 0)
        return std::max<int>(std::lround(4.0 * beat.numerator / beat.denominator), 1);
    const int plain = beat.duration == durations::whole ? 4 : 2;
    // A dotted half counts 2 + 1 = 3 quarters, a dotted whole 4 + 2 = 6 and a double dotted whole
    // 4 + 2 + 1 = 7.
    return plain + (beat.isDotted || beat.isDoubleDotted ? plain / 2 : 0) + (beat.isDoubleDotted ? 1 : 0);
}

} // namespace

NSBeatNode::NSBeatNode(const DrawContext& context, const BeatRender& beatRender)
    : CCNode(context, beatRender.beatRenderIndex, {beatRender.beatOffsetWidth, 0}), _beat(beatRender) {}

float NSBeatNode::heightOf(Beats beats) {
    float tallest = cellHeight;
    for (const BeatRender& beat : beats) {
        float height = 0;
        int lowestOctave = 0;
        for (const NoteRender& note : beat.noteRenderArr) {
            height += cellHeight + std::abs(note.octave) * dotStep;
            // Octaves -1 and 0 add up to two cells and one dot step; the lowest octave then takes
            // that step off again, which leaves two cells.
            lowestOctave = std::min<int>(lowestOctave, note.octave);
        }
        // The dots of the lowest note hang under the origin.
        tallest = std::max(tallest, height + lowestOctave * dotStep);
    }
    return tallest;
}

Node& NSBeatNode::drawBeatNode(std::optional<float> barLine) {
    // A copy: the other rows share the beat's own list. A rest is the digit 0.
    std::vector<NoteRender> notes = _beat.noteRenderArr.toVector();
    if (notes.empty())
        notes.emplace_back();
    // Lower octaves come first, then lower digits, because `drawNum` stacks upwards and treats the
    // note at height 0 as the lowest.
    std::ranges::stable_sort(notes, {}, [](const NoteRender& note) { return std::pair(note.octave, note.numbered); });

    float y = 0;
    for (const NoteRender& note : notes)
        y = drawNum(note, y);
    if (_beat.duration < durations::quarter)
        drawDashes(std::min(_beat.beatWidth, barLine.value_or(_beat.beatWidth)));
    else
        drawDotted();
    drawTie(y);
    return elementNode;
}

float NSBeatNode::drawNum(const NoteRender& note, float y) {
    // Above another digit, the dots of a low note need room under their own digit: octave -2
    // raises it by 14, and the dots hang at 13 and 6 above the digit below.
    if (note.octave < 0 && y > 0) {
        y -= note.octave * dotStep;
        drawOctaveDots(note.octave, y - 1);
    } else if (note.octave < 0) {
        // The lowest digit stays at the origin. Its dots start one level past the beat's last
        // underline, so they do not run into the lines.
        drawOctaveDots(note.octave, NSMeasureNode::underlineY(beamCount(_beat.duration)) - 1);
    } else {
        drawOctaveDots(note.octave, y + cellHeight + 1);
    }

    // Each digit pool holds a single character, so larger numbers are held at 9.
    const std::string pool = fmt::format("{}{}", pools::numberedDigit, std::min<int>(note.numbered, highestDigit));
    const float width = Glyph::pooled(elementNode, pool).scale(digitScale).at(radius, y + radius).width();
    const bool sharp = note.isAsc || note.isHeavyAsc;
    if (sharp || note.isDesc || note.isHeavyDesc) {
        // A sharp wins if a note is marked both ways, and the heavy forms show the same sign as
        // the simple ones.
        Glyph::of(elementNode, _sprites.littleLetterSpriteMap.at(sharp ? "#" : "b"), pools::sprite)
            .pivot(pivots::right)
            .at(radius - width / 2, y + cellHeight - 6);
    }
    // Only dots above the digit take room from the next note; those below were allowed for before
    // it was drawn.
    return y + cellHeight + std::max<int>(note.octave, 0) * dotStep;
}

void NSBeatNode::drawOctaveDots(int octave, float y) {
    // The step takes the sign of the octave, so dots run up from `y` for high notes and down for
    // low ones. Octave 0 draws none.
    for (int dot = 0; dot < std::abs(octave); ++dot)
        Glyph::pooled(elementNode, pools::dot).scale(dotScale).at(radius, y + dot * std::copysign(dotStep, octave));
}

void NSBeatNode::drawDashes(float room) {
    const int dashes = quartersOf(_beat) - 1;
    // With a room of 8.5 radii a whole note has 3 dashes and a step of 2 radii, so they stand at
    // 3, 5 and 7 radii. Where the step is small, a dash shrinks to 0.6 of it and gaps remain.
    const float step = (room - radius / 2) / (dashes + 1);
    for (int dash = 1; dash <= dashes; ++dash)
        Glyph::bar(elementNode).size(std::min(radius, step * 0.6f), 2).at(radius + step * dash, radius);
}

void NSBeatNode::drawDotted() {
    if (_beat.isDotted || _beat.isDoubleDotted) {
        Glyph::pooled(elementNode, _beat.isDoubleDotted ? pools::doubleDot : pools::dot)
            .scale(dotScale)
            .pivot(pivots::left)
            .at(radius + 11, radius);
    }
}

void NSBeatNode::drawTie(float y) {
    const BeatRender* previous = context.track.beatRenderArr.find(_beat.beatRenderIndex - 1);
    const auto isHeld = [&](const NoteRender& note) { return note.isTied && noteOnString(previous, note.index); };
    // Without a previous beat no note counts as held, so `previous` is not null below this return.
    if (std::ranges::none_of(_beat.noteRenderArr, isHeld))
        return;
    // Positions count from this beat's origin, so the digit of the previous beat lies one of its
    // widths to the left. After a line wrap it is out of reach, and the arc starts at this beat's
    // left edge.
    const Vec2 from =
        wrapsBetween(*previous, _beat) ? Vec2(0, y) : Vec2(radius - previous->beatWidth, heightOf({previous, 1}));
    const Sprite& tie = _sprites.tileSprite;
    Glyph::arc(elementNode, tie, from, {radius, y}, tie.height() * 0.6f, true);
}

} // namespace app
