// Measures how well the chord checker's judgement carries over to guitars, hands and rooms that it was not made on.
#pragma once

#include "devtools/takes/Figures.h"

namespace takes {

std::vector<Figure> chordFigures(Recordings chords);

/// Each bound of the judgement chosen on one guitar's takes and measured on the other's, and the same for the rooms,
/// as the mean of both directions. The takes are named `<chord>-<guitar>-<room>-<take>`.
std::vector<Figure> chordFiguresAcross(Recordings chords);

/// The checker on strums of made-up guitars: its own chord, the usual shape of every other chord, and the shapes one
/// semitone apart on one string.
std::vector<Figure> variedChordFigures();

} // namespace takes
