// How the ball game shows a beat's notes: block colours by finger, fret digits, the chord shape in force, technique
// labels and the strum sign. Values in, values out; `BoardNodes` puts them on the pooled objects.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "base/Math.h"

#include <array>
#include <glm/vec3.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace app::NoteLook {

using base::Color;

constexpr Color rgba(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

/// Block colours by finger; the last is the open string's.
constexpr std::array<Color, 6> fingerColorArr = {rgba(73, 220, 234), rgba(159, 26, 206), rgba(0, 168, 255),
                                                 rgba(255, 87, 38),  rgba(255, 38, 150), rgba(94, 159, 149, 219)};
constexpr int openString = 5;
/// A strum block's colour, and that of a chord tone.
constexpr std::array<Color, 2> chordColorArr = {rgba(38, 93, 255), rgba(0, 168, 255)};
/// A judged note: heard right, or wrong or missed.
constexpr Color rightColour = rgba(171, 255, 38), wrongColour = rgba(204, 29, 29);

/// What a chord tone's block shows in place of its fret.
constexpr std::string_view chordToneMarker = "●";

/// The chord shape in force at a beat: its own, or that of the nearest earlier beat of its measure.
struct ChordShape {
    List<int8_t> frets, fingers;
};
std::optional<ChordShape> findPreChord(const List<BeatRender>& beats, int beatIndex);
/// Whether fret `fret` on string `string` (from 0) is a tone of the shape in force, in a measure that shows chords.
bool isChordTone(const List<BeatRender>& beats, int beatIndex, int string, int fret,
                 const std::vector<int>& chordFretMeasures);

/// The text on a note's block: the chord-tone marker, or the fret in digits; none for a fret below 0.
std::string fretText(int fret, bool chordTone);

/// The colour of note `k` of a beat. A fretted note without a finger gets one of the first five at random, stored in
/// the beat so that it keeps it on every later fill. A finger outside the table shows as an open string.
Color noteColour(BeatRender& beat, int k, bool chordTone, std::mt19937& random);

/// A label for a hammer-on, pull-off or slide into the next beat, and whether the block reaches over the next beat.
/// The technique indexes the three technique labels.
struct TechniqueLabel {
    enum Technique { hammerOn, pullOff, slide };
    Technique technique = hammerOn;
    bool reachesOver = false;
};
std::vector<TechniqueLabel> techniqueLabels(const BeatRender& beat, int k, const BeatRender* next);

/// The strum arrow or arpeggio sign of a strummed beat, in the beat node's frame.
struct StrumSign {
    bool arpeggio = false;
    float length = 0;
    glm::vec3 position{0};
    std::optional<glm::vec3> euler;
};
StrumSign strumSign(const BeatRender& beat, float spaceHeight, int stringNum, float nodeHeight);
/// Whether a strum is rolled across its strings, and so shows the arpeggio sign in place of its arrow.
bool isRolled(const BeatRender& beat);

/// Where chord digit `k` of a strum block stands across the strings: an index into the depth table of the string
/// count, or none when the string count has no table or the digit falls outside it.
std::optional<int> chordDigitDepth(const BeatRender& beat, int k, int stringNum);
extern const std::array<float, 4> stringnum4zArr;
extern const std::array<float, 6> stringnum6zArr;

/// The eight corners of a block of `size` with one corner at `base`, a hair smaller so that neighbours stay apart.
std::array<glm::vec3, 8> SaveNodeScaleInfo(glm::vec3 base, glm::vec3 size);

/// Whether a beat node shows: not yet when it stands 20 or more ahead on the track, no more once it has passed 14
/// left of the camera's mark.
bool beatShown(float trackX, float worldRight, float cameraOffsetWidth);

} // namespace app::NoteLook
