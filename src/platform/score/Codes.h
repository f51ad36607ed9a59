// The meaning of the small numbers in the score records, for the library and for whoever draws or plays them.
#pragma once

#include <cstdint>

namespace platform::score {

inline constexpr int noTrack = -1;
/// The `measureInforIndex` of a lead-in measure, which the score's text does not have.
inline constexpr int leadInMeasure = -1;
inline constexpr int mutedString = -1;
/// In a note's `fingerArr` (left hand, right hand). A chord's has -1 instead.
inline constexpr int noFingerMark = -2;
/// A beat's `text` when its frets are its own rather than the chord's.
inline constexpr char ownFretsText[] = "NOX:1";

/// `upStroke` and `downStroke` hold the note value that the hand takes to cross the strings. `upStroke` runs from the
/// thick strings to the thin ones. A roll also sets the arpeggio flag of its direction.
inline constexpr uint8_t rollStroke = 4;
inline constexpr uint8_t strumStroke = 64;

namespace instruments {
inline constexpr int piano = 0, lastKeyboard = 10, firstGuitar = 24, steelGuitar = 25, lastBass = 39, ukulele = 106;
inline constexpr int drumBank = 128, drumChannel = 9;
inline constexpr int pianoPart = 1;
} // namespace instruments

/// The `type` of a layout request. By time, each second is as wide as the next, which suits a strip that scrolls under
/// a cursor; a board of beats that draws no stave is laid out by time from its very start, so that a moment's x is its
/// time at the one speed.
enum class Spacing : int32_t { ByTime, Engraved, Board };

enum class Clef : uint8_t { Treble = 1, Bass, Alto, Tenor };

/// A note's `dynamic`.
enum class Dynamic : uint8_t { Ppp = 1, Pp, P, Mp, Mf, F, Ff, Fff };

constexpr int velocityOf(Dynamic dynamic) {
    return 16 * static_cast<int>(dynamic) - 1;
}

enum class Slide : uint8_t { None, Shift, Legato, FromAbove = 4, FromBelow = 8, OutUp = 16, OutDown = 32 };
enum class Harmonic : uint8_t { None, Natural, Artificial };

/// How many semitones above its fretted pitch a harmonic sounds. A natural harmonic's fret is the place of a node, and
/// it sounds the overtone of the open (or capoed) string that has its node there; on a fret without one it sounds as
/// fretted. An artificial harmonic sounds an octave above its stopped note.
constexpr int harmonicSemitones(Harmonic harmonic, int fret) {
    struct Node {
        int fret, semitonesAboveOpen;
    };
    // The overtones 2 to 6; 3.2 frets is written as 3.
    constexpr Node nodes[] = {{3, 31}, {4, 28}, {5, 24}, {7, 19}, {9, 28}, {12, 12}, {16, 28}, {19, 19}, {24, 24}};
    if (harmonic == Harmonic::Artificial)
        return 12;
    if (harmonic != Harmonic::Natural)
        return 0;
    for (const Node& node : nodes) {
        if (node.fret == fret)
            return node.semitonesAboveOpen - fret;
    }
    return 0;
}
/// The `type` of a bend or a tremolo-bar mark: the number itself, not its digit.
enum class Bend : uint8_t { None, Bend, BendRelease, BendReleaseBend, Prebend, PrebendRelease };
enum class PickStroke : uint8_t { None, Up, Down };
/// A grace note's `transition`.
enum class GracePlace : uint8_t { Before, After };

// The `value` of the spans that have kinds.
enum class OctaveShift : uint8_t { None, Up, Down, TwoUp, TwoDown };
enum class Hairpin : uint8_t { None, Crescendo, Diminuendo };
enum class Vibrato : uint8_t { None, Slight, Wide };

/// In `jumpStartArr`.
enum class Mark : uint8_t { Fine = 1, Segno, DoubleSegno, Coda, DoubleCoda };

/// In `jumpEndArr`. The units say where to go, and the tens how far to play from there.
enum class Jump : uint8_t {
    DaCapo = 1,
    DalSegno,
    DalDoubleSegno,
    ToCoda,
    ToDoubleCoda,
    DaCapoAlCoda = 11,
    DalSegnoAlCoda,
    DalDoubleSegnoAlCoda,
    DaCapoAlDoubleCoda = 21,
    DalSegnoAlDoubleCoda,
    DalDoubleSegnoAlDoubleCoda,
    DaCapoAlFine = 31,
    DalSegnoAlFine,
    DalDoubleSegnoAlFine,
};

struct Key {
    int sharps = 0; ///< Flats count below 0.
    bool isMinor = false;

    /// 20 and up for major keys and 10 and up for minor ones, negated for flats.
    constexpr int code() const {
        const int base = isMinor ? 10 : 20;
        return sharps < 0 ? sharps - base : sharps + base;
    }

    bool operator==(const Key&) const = default;
};

} // namespace platform::score
