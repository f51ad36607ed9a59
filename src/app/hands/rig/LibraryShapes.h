// The chord library's shapes as the hands take them: every shape with a fingering that the library gives for the
// usual chord symbols, string 1 first, with the hand type that the native chord rules find for it.
#pragma once

#include "app/hands/ChordInfor.h"
#include "app/hands/HandTypes.h"
#include "platform/score/chords/ChordBook.h"

#include <vector>

namespace app {

/// The chord library for an instrument in its standard tuning.
platform::score::chords::ChordBook chordBookOf(GuitaType type);

/// Only shapes that fret a string, so that each has a wrist pose.
std::vector<ChordInfor> libraryShapes(GuitaType type);

} // namespace app
