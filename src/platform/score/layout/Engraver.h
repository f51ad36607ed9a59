// Engraves a track's notes for the staff (positions, accidentals, stems and beams) and for numbered notation.
#pragma once

#include "platform/score/layout/BeatGroups.h"
#include "platform/score/model/Score.h"

namespace platform::score {

/// The values are those of a record's `direction`.
enum class Stem : int8_t { Down = -1, None, Up };
enum class Displacement : int8_t { Right = -1, None, Left };

/// A note in numbered notation. The major key of the signature counts from 1, so a minor key's tonic is 6.
struct Digit {
    int degree;
    int alteration; ///< From the key's own note.
    int octave;     ///< Dots above, or below when negative.
};

struct Head {
    int position;                  ///< 0 is the bottom line and 8 the top one.
    std::optional<int> accidental; ///< 0 is a natural, 1 a sharp, -2 a double flat.
    Displacement displacement = Displacement::None;
    Digit digit;
};

/// Heights are staff positions.
struct EngravedBeat {
    std::vector<Head> heads;      ///< In the order of the beat's notes.
    std::vector<Head> graceHeads; ///< For those of them that have a grace note.
    int lowest = 0, highest = 0;
    Stem stem = Stem::None;
    float stemStart = 0, stemEnd = 0; ///< At the far head, and at the flag or beam.
};

class Engraver {
public:
    explicit Engraver(const Track& track);

    /// Engraves voice `voiceIndex` of a measure, given its beam groups and the x of each beat.
    std::vector<EngravedBeat> engrave(const Measure& measure, size_t voiceIndex, Key key,
                                      std::span<const BeatGroup> groups, std::span<const float> xs) const;

private:
    std::vector<EngravedBeat> placeHeads(const Voice& voice, Clef clef, Key key) const;
    Digit digitOf(int pitch, Spelling spelling, Key key) const;

    const Track& _track;
    int _meanPitch; ///< Chooses the octave of the numbers that have no dots.
};

} // namespace platform::score
