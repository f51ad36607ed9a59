// What a chord box has to show of a fingering: which frets, and whether one finger lies across several strings.
#pragma once

#include <optional>
#include <span>

namespace app {

struct FretWindow {
    int baseFret = 1;  ///< The fret in the first space.
    int lineCount = 4; ///< Fret lines, the nut included.

    bool operator==(const FretWindow&) const = default;
};

struct Barre {
    int fret;
    int firstString;
    int lastString;

    bool operator==(const Barre&) const = default;
};

/// The window starts at the declared fret when the shape fits there, and otherwise at its lowest fret.
FretWindow fretWindowOf(std::span<const int> frets, int declaredBaseFret);

/// The barre of the finger that holds the most strings, if it holds two or more.
std::optional<Barre> barreOf(std::span<const int> frets, std::span<const int> fingers);

} // namespace app
