// Reads the settings in braces: those of the score, of a track and of a bar.
#pragma once

#include "platform/score/text/ChordReader.h"

namespace platform::score {

Track defaultTrack();

// Each reads the braces that come next, if there are any.
void readCredits(Scanner& scanner, Credits& credits);
void readTrackSettings(Scanner& scanner, Track& track, ChordReader& chords);
/// Takes a track's settings too, for the texts that the app joins under a bare "@Tab".
void readBarHead(Scanner& scanner, Bar& bar, Clef& clef, Track& track, ChordReader& chords);

} // namespace platform::score
