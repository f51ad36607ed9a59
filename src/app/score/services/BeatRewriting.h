// Rewrites a laid-out beat for an exercise: its strum direction, its chord, or its bare rhythm.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "app/records/ChordNodeInfor.h"

/// Nothing here writes into a list that the beat shares with its original. As in every beat of the score library, the
/// frets in `soundArr` count from the capo.
namespace app::rewriting {

/// Turns the strum the way that `directionArr` has for the beat's place in its measure. A beat that has no stroke value
/// gets `defaultStroke`.
void directStroke(BeatRender& beat, const List<int>& directionArr, uint8_t defaultStroke = 0);

/// Moves the notes to the shape's frets, keeping their dynamics. Notes on strings that it does not play go; a beat is
/// left with at least one note if it is plucked, and never with just one if it is strummed.
void moveToFrets(BeatRender& beat, const List<int>& fretArr);
/// The same with the chord's fingers, and at an even loudness.
void putChord(BeatRender& beat, const ChordNodeInfor& chord);
ChordRender withChord(ChordRender entry, const ChordNodeInfor& chord);

/// Makes any beat, a rest too, one of all the open strings.
void openAllStrings(BeatRender& beat, int stringNum);

} // namespace app::rewriting
