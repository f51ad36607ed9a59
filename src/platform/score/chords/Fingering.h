// Chord shapes, and the fingers that press them. Throughout the chord library the lowest string comes first.
#pragma once

#include <vector>

namespace platform::score::chords {

/// A fret a string: 0 is open.
using Frets = std::vector<int>;
inline constexpr int unplayed = -1;

/// A finger a string.
using Fingers = std::vector<int>;
enum Finger { NoFinger = -1, Thumb, Index, Middle, Ring, Little };

struct Shape {
    Frets frets;
    Fingers fingers;
};

/// The fingering that a chord book would print. Strings that no finger is left for keep `NoFinger`.
Fingers fingersFor(const Frets& frets);

inline Shape fingered(const Frets& frets) {
    return {frets, fingersFor(frets)};
}

} // namespace platform::score::chords
