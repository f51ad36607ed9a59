/*
 * Derives the look of notes and strokes from the beat data: colour, fret text, technique labels,
 * stroke sign and digit depth. findPreChord() supplies the chord shape that isChordTone() compares
 * a note with, and that answer is what fretText() and noteColour() take as their chordTone flag.
 * The functions keep no state of their own, but noteColour() writes the fingers it picks back into
 * the beat.
 */
#include "app/game/NoteLook.h"

#include "app/game/TrackLayout.h"
#include "base/Numbers.h"

#include <algorithm>

namespace app::NoteLook {

// Indexed by the depth that chordDigitDepth() returns, which it checks against these sizes; a
// table that changes length changes that limit too.
const std::array<float, 4> stringnum4zArr = {5.2f, 3.65f, 2.1f, 0.65f};
const std::array<float, 6> stringnum6zArr = {5.4f, 4.5f, 3.5f, 2.45f, 1.4f, 0.45f};

std::optional<ChordShape> findPreChord(const List<BeatRender>& beats, int beatIndex) {
    const BeatRender* beat = beats.find(beatIndex);
    if (!beat)
        return std::nullopt;
    // A shape of the beat's own wins over an earlier one.
    if (beat->fretArr)
        return ChordShape{beat->fretArr, beat->fingerArr};
    // The first beat of a measure has nothing before it to take over, as a shape does not carry
    // across the bar line.
    if (beat->beatInMeasureIndex == 0)
        return std::nullopt;
    // Back to the first beat of the measure, and no further.
    for (int i = beatIndex - 1; i >= 0; --i) {
        const BeatRender& earlier = beats[i];
        if (earlier.measureRenderIndex != beat->measureRenderIndex)
            break;
        if (earlier.fretArr)
            return ChordShape{earlier.fretArr, earlier.fingerArr};
        if (earlier.beatInMeasureIndex == 0)
            break;
    }
    return std::nullopt;
}

// True when the beat's measure is listed in chordFretMeasures and the shape in force holds exactly
// this fret on this string. A string outside the shape counts as no match.
bool isChordTone(const List<BeatRender>& beats, int beatIndex, int string, int fret,
                 const std::vector<int>& chordFretMeasures) {
    const BeatRender* beat = beats.find(beatIndex);
    if (!beat || std::ranges::find(chordFretMeasures, beat->measureInforIndex) == chordFretMeasures.end())
        return false;
    const auto shape = findPreChord(beats, beatIndex);
    return shape && shape->frets.hasIndex(string) && shape->frets[string] == fret;
}

std::string fretText(int fret, bool chordTone) {
    if (chordTone)
        return std::string(chordToneMarker);
    // Fret 0 is written as "0"; a negative fret shows nothing.
    return fret >= 0 ? base::toText(fret) : "";
}

// Chord tones come first, then missing notes and frets of 0 or below, which take the open string's
// colour. Other notes are coloured by finger, and one without a finger gets a random one.
Color noteColour(BeatRender& beat, int k, bool chordTone, std::mt19937& random) {
    if (chordTone)
        return chordColorArr[1];
    const NoteRender* note = beat.noteRenderArr.find(k);
    if (!note || note->fret <= 0)
        return fingerColorArr[openString];
    if (!beat.fingerArr) {
        beat.fingerArr = List<int8_t>::ofSize(beat.noteRenderArr.size());
        // Negative means that no finger is chosen yet, so each entry is drawn when its note is
        // first coloured.
        std::ranges::fill(beat.fingerArr, int8_t{-2});
    }
    int8_t* finger = beat.fingerArr.find(k);
    if (!finger)
        return fingerColorArr[openString];
    // The pick from 0 to 4 is stored in the beat, so the note keeps its colour when it is drawn
    // again.
    if (*finger < 0)
        *finger = static_cast<int8_t>(std::uniform_int_distribution<int>(0, 4)(random));
    return *finger < static_cast<int>(fingerColorArr.size()) ? fingerColorArr[*finger] : fingerColorArr[openString];
}

std::vector<TechniqueLabel> techniqueLabels(const BeatRender& beat, int k, const BeatRender* next) {
    const NoteRender* note = beat.noteRenderArr.find(k);
    if (!note || !next || next->noteRenderArr.empty())
        return {};
    const NoteRender& nextFirst = next->noteRenderArr[0];
    // The next beat has to begin on the same index with another fret, whichever note k is. For k =
    // 0 the target is that same first note, so the slide's equal-fret flag can be true only for a
    // higher k.
    if (nextFirst.index != note->index || nextFirst.fret == note->fret)
        return {};
    // The note that this one moves into stands at the same place among the next beat's notes; without one there is
    // nothing to label.
    const NoteRender* target = next->noteRenderArr.find(k);
    if (!target)
        return {};
    std::vector<TechniqueLabel> labels;
    // Going from fret 5 to 7 is labelled a hammer-on, and from 7 to 5 a pull-off.
    if (note->isHammerOnOrPullOff)
        labels.push_back({note->fret < target->fret ? TechniqueLabel::hammerOn : TechniqueLabel::pullOff, false});
    if (note->slide)
        labels.push_back({TechniqueLabel::slide, note->fret == target->fret});
    return labels;
}

StrumSign strumSign(const BeatRender& beat, float spaceHeight, int stringNum, float nodeHeight) {
    const bool none = beat.noteRenderArr.empty();
    const int lowest = none ? 0 : TrackLayout::minNodeIndex(beat.noteRenderArr);
    const int highest = TrackLayout::maxNodeIndex(beat.noteRenderArr);
    const int d = highest - lowest;
    StrumSign sign;
    sign.arpeggio = isRolled(beat);
    const float h = (d + 1) * 0.5f;
    // With notes from index 1 to 4, d is 3 and the sign spans 2 spaces plus 0.6. For d of 0 or 1
    // the factor is h, 0.5 or 1, so that a single note still gets a visible sign.
    sign.length = spaceHeight * (d > 1 ? d - 1 : h) + 0.6f;
    if (sign.arpeggio)
        sign.length *= 0.5f;

    const float middle = stringNum * 0.5f;
    // A beat with neither stroke set is placed like a down stroke.
    const bool down = beat.upStroke == 0;
    float e = 0;
    if (d < 2) {
        e = down ? h * 0.5f + middle - (lowest + 1) : middle - highest - h * 0.5f;
    } else {
        // On six strings middle is 3, so notes from index 1 to 4 give 3 - 2 = 1 for a down stroke
        // and 3 - 4 = -1 for an up stroke.
        e = down ? middle - (lowest + 1) : middle - highest;
        if (sign.arpeggio)
            e += d > 3 ? 1.8f : 1.2f;
    }
    if (beat.upStroke) {
        sign.euler = glm::vec3(180, 180, 180);
        e -= 0.4f;
    }
    // Comes after the up stroke, so if both are set this rotation stays and the two shifts of 0.4
    // cancel out.
    if (beat.downStroke) {
        sign.euler = glm::vec3(180, 180, 0);
        e += 0.4f;
    }
    sign.position = {0, e, -0.05f - nodeHeight};
    return sign;
}

bool isRolled(const BeatRender& beat) {
    // A stroke value of 1 to 16 asks for a roll; a single note has nothing to roll across.
    const auto rolls = [](int value) { return value >= 1 && value <= 16; };
    return (rolls(beat.upStroke) || rolls(beat.downStroke)) && beat.noteRenderArr.size() > 1;
}

std::optional<int> chordDigitDepth(const BeatRender& beat, int k, int stringNum) {
    const auto& notes = beat.noteRenderArr;
    // The index test also proves that the list is not empty, which back() and notes[0] rely on.
    // Instruments with other than four or six strings have no depth table.
    if (!notes.hasIndex(k) || (stringNum != 4 && stringNum != 6))
        return std::nullopt;
    const int t = stringNum - 1 - notes.back().index + notes[0].index + notes[k].index;
    const int depths =
        stringNum == 4 ? static_cast<int>(stringnum4zArr.size()) : static_cast<int>(stringnum6zArr.size());
    // The result is used as a table index, so a depth outside the table gives none instead of the
    // nearest one.
    if (t < 0 || t >= depths)
        return std::nullopt;
    return t;
}

// Returns the corners of a box in a fixed order: 0 to 3 at p's height, and i + 4 straight above i,
// with p itself at 3. Keep the order, since a corner is known by its index alone. Width and depth
// are cut by 0.01, so a size of 1 spans 0.99.
std::array<glm::vec3, 8> SaveNodeScaleInfo(glm::vec3 p, glm::vec3 size) {
    const float a = size.x - 0.01f, b = size.y, c = size.z - 0.01f;
    return {{{p.x + a, p.y, p.z},
             {p.x + a, p.y, p.z + c},
             {p.x, p.y, p.z + c},
             p,
             {p.x + a, p.y + b, p.z},
             {p.x + a, p.y + b, p.z + c},
             {p.x, p.y + b, p.z + c},
             {p.x, p.y + b, p.z}}};
}

// With the camera offset at 100, a beat stays shown until its right edge falls below 86; on the
// other side it appears once trackX drops under 20.
bool beatShown(float trackX, float worldRight, float cameraOffsetWidth) {
    return trackX < 20 && worldRight >= cameraOffsetWidth - 14;
}

} // namespace app::NoteLook
