// Reads the chords of one track, and remembers the shape that each name was last given.
#pragma once

#include "platform/score/model/Score.h"
#include "platform/score/text/Scanner.h"

#include <map>
#include <span>

namespace platform::score {

class ChordReader {
public:
    /// Reads a name, with or without frets and fingers.
    const ChordShape& readShape(Scanner& token, const Track& track);

    /// Reads the chord tokens of a bar and puts them on its beats.
    std::vector<PlacedChord> read(std::span<const Scanner> tokens, const Voice& beats, const Track& track);

private:
    std::map<std::string, ChordShape, std::less<>> _shapes;
};

} // namespace platform::score
