// How the staff practice turns the beats that the playhead entered into what the audio engine should hear, and a
// graded result back into points.
#pragma once

#include "app/score/notation/StaffRules.h"

#include <optional>
#include <string>

namespace app::com::brisolt::MusicalNotation {

/// What one frame's batch of beats asks of the player, with both staves as one list of notes.
struct ExpectedBeats {
    /// The key under which the engine echoes its result: the playhead's x, rounded up, without its sign.
    int reserve = 0;
    float duration = 0;
    List<int> soundArr, pitchArr;
    /// "upper-lower", by `beatRenderIndex`, "null" for a staff without a beat in the batch.
    std::string beats;
    /// The beat of each staff that sounds, -1 for none.
    std::array<int, 2> beatOf{-1, -1};
};

/// None for an empty batch.
std::optional<ExpectedBeats> expectedBeats(const BeatBatch& batch, float x);

/// The beats, by staff, that a stored "upper-lower" entry names; -1 for "null" or for what is no number.
std::array<int, 2> beatsOfEntry(const std::string& entry);

/// The points of a graded status: 1 early, 4 late, 5 on time, 0 missed.
float pointsOfStatus(int status);

} // namespace app::com::brisolt::MusicalNotation
