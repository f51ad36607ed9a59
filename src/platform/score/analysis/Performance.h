// What the analyses look at: the first voice of one track, measure by measure in played order.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::score::analysis {

struct Chord {
    std::string name;
    std::vector<int> frets; ///< String 1 first; -1 is not played.

    bool operator==(const Chord&) const = default;
};

/// `Up` runs from the thick strings to the thin ones.
enum class Strum { None, Up, Down };

struct PlayedBeat {
    int numerator = 1, denominator = 4; ///< Of a whole note, in lowest terms.
    float seconds = 0;
    std::vector<int> strings; ///< Numbered from 1, ascending; empty for a rest.
    Strum strum = Strum::None;
    bool isArpeggio = false, isTied = false, isDead = false;
    std::optional<Chord> chord; ///< Only on the beat that states it.
};

struct PlayedMeasure {
    std::vector<PlayedBeat> beats;
};

using Performance = std::vector<PlayedMeasure>;

} // namespace platform::score::analysis
