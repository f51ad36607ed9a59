// Writes out the exercises of content/catalogue/exercises.json: chord changes, rhythm patterns and scales.
#pragma once

#include "server/catalogue/Entries.h"

namespace server {

/// With their text, but not yet analysed.
std::vector<Score> writeExercises();

/// The patterns that the exercises teach, as arrays of rhythm text by time signature.
Json rhythmsByMetre(Instrument instrument);

} // namespace server
