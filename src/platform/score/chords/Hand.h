// What a shape asks of the left hand: how hard it is, what may go wrong, and how it relates to another shape.
#pragma once

#include "platform/score/chords/Fingering.h"

#include <cstdint>

namespace platform::score::chords {

struct HandModel {
    int32_t isBar;
    int32_t barType; ///< The finger that lies across.
    int32_t barLength;
    int32_t majCoef;                   ///< Difficulty; above 1 is hard for a beginner.
    int32_t minCoef;                   ///< Orders shapes of one `majCoef`.
    int32_t isJam, jamIndex;           ///< An open string that the finger on the next lower one tends to damp.
    int32_t isUnstable, unStableIndex; ///< A string that is hard to press cleanly.
    int32_t isEarse, earseIndex;       ///< An inner string that has to be damped.
    int32_t isThumb;
    /// The wrist's pose. 0: nothing is pressed. 1 to 21: three rows of seven, the row being the frets spanned and the
    /// column how far the hand reaches across the neck. 31 to 33: a stretch, by the same reach.
    int32_t handType;
};
static_assert(sizeof(HandModel) == 52);

/// "UpDown" is a move along the neck, "LeftRight" one across the strings.
enum HandCompare : int32_t {
    HandCompare_None,
    HandCompare_IndexBarSimilar,
    HandCompare_IndexBarLeftRightUpDown,
    HandCompare_IndexBarLeftRight,
    HandCompare_IndexBarUpDown,
    HandCompare_Similar,
    HandCompare_LeftRightUpDwown,
    HandCompare_LeftRight,
    HandCompare_UpDown,
};

/// A finger on a string.
struct Press {
    int string, fret, finger;

    bool operator==(const Press&) const = default;
};

/// From the lowest string up.
std::vector<Press> pressesOf(const Shape& shape);

/// The fingers that can stay down between two shapes.
std::vector<Press> sharedPresses(const Shape& from, const Shape& to);

HandModel handModelOf(const Shape& shape);
HandCompare compareHands(const Shape& first, const Shape& second);

/// Numbers that only serve to order shapes, and changes, from easy to hard.
int difficultyOf(const Shape& shape);
int difficultyOfChange(const Shape& from, const Shape& to);

} // namespace platform::score::chords
