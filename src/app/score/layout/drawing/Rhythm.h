// What all notations ask of beats: their beams, their tuplets, their dots and their neighbours' notes.
#pragma once

#include "app/native/score/MeasureRender.h"

#include <span>

namespace app {

using namespace com::brisolt::BGT::structs;

using Beats = std::span<const BeatRender>;

namespace durations {
inline constexpr int whole = 1, half = 2, quarter = 4, eighth = 8, sixteenth = 16;
}

/// The flags, beams or underlines of a note value: 1 for an eighth, 2 for a sixteenth and so on.
int beamCount(int duration);

/// Whatever would reach beyond `beats` is logged and cut off, here and in the groups and tuplets of a measure.
Beats beatsIn(Beats beats, int first, int count);
std::vector<Beats> beamGroups(const MeasureBody& measure, Beats beats);
struct Tuplet {
    Beats beats;
    int number;
};
std::vector<Tuplet> tuplets(const MeasureBody& measure, Beats beats);

/// Empty for a group of rests.
Beats withoutOuterRests(Beats group);

/// A beam after the first: from one beat of a group to a later one, or a stub on a single beat.
struct BeamPiece {
    enum class Stub { None, Left, Right };

    int level; ///< 1 is the beam of sixteenths.
    int first, last;
    Stub stub = Stub::None;

    /// How far the piece reaches past its beats when a stub is `length` long.
    float reachLeft(float length) const { return stub == Stub::Left ? length : 0; }
    float reachRight(float length) const { return stub == Stub::Right ? length : 0; }
    bool operator==(const BeamPiece&) const = default;
};
/// `lengths` are the note values of a group.
std::vector<BeamPiece> secondaryBeams(std::span<const int> lengths);
std::vector<int> lengthsOf(Beats group);

/// The two numbers of the time signature as written; a pickup has those of a full measure.
std::pair<std::string, std::string> metreOf(const MeasureRender& measure);

/// Null when there is no beat, or no note on that string.
const NoteRender* noteOnString(const BeatRender* beat, int string);

/// Whether `after` lies on a later line of a wrapped score.
inline bool wrapsBetween(const BeatRender& before, const BeatRender& after) {
    return after.beatOffsetWidth <= before.beatOffsetWidth;
}

/// Where a bar line stands, from its measure's start: amid the room after the last note, but not far from the start.
inline float barLineX(float freeWidth, float baseNoteWidth) {
    return -std::min(baseNoteWidth, freeWidth / 2);
}

} // namespace app
