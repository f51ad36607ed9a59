// How the ball game shows a beat's notes: block colours by finger, the chord shape in force, technique labels and
// whether a strum rolls. Values in, values out; `BoardNodes` puts them on the pooled objects.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "base/Math.h"

#include <array>
#include <optional>
#include <random>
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

/// The chord shape in force at a beat: its own, or that of the nearest earlier beat of its measure.
struct ChordShape {
    List<int8_t> frets, fingers;
};
std::optional<ChordShape> findPreChord(const List<BeatRender>& beats, int beatIndex);
/// Whether fret `fret` on string `string` (from 0) is a tone of the shape in force, in a measure that shows chords.
bool isChordTone(const List<BeatRender>& beats, int beatIndex, int string, int fret,
                 const std::vector<int>& chordFretMeasures);

/// The colour of note `k` of a beat. A fretted note without a finger gets one of the first five at random, stored in
/// the beat so that it keeps it on every later fill. A finger outside the table shows as an open string.
Color noteColour(BeatRender& beat, int k, bool chordTone, std::mt19937& random);

/// A label for a hammer-on, pull-off or slide into the next beat, and whether the block reaches over the next beat.
struct TechniqueLabel {
    enum Technique { hammerOn, pullOff, slide };
    Technique technique = hammerOn;
    bool reachesOver = false;
};
std::vector<TechniqueLabel> techniqueLabels(const BeatRender& beat, int k, const BeatRender* next);

/// Whether a strum is rolled across its strings, and so shows a wave in place of its arrow.
bool isRolled(const BeatRender& beat);

/// Whether a beat node shows: not yet when it stands 20 or more ahead on the track, no more once it has passed 14
/// left of the camera's mark.
bool beatShown(float trackX, float worldRight, float cameraOffsetWidth);

} // namespace app::NoteLook
