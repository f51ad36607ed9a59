// The rules by which the left hand takes a chord, as values in and values out: the animation times, the wrist's core
// fret and pose, the spread of fingers that share a fret, which tip goes where, the cursors, and the steps of the
// timed placement. `LeftHandGestureFix` applies them to the rig.
#pragma once

#include "app/hands/ChordInfor.h"

#include <array>
#include <optional>
#include <vector>

namespace app::LeftHandPose {

inline constexpr int fingerCount = 5;
inline constexpr int thumbPoseHigh = 22, thumbPoseLow = 23, barrePoseLow = 24, barrePoseHigh = 25;

struct Times {
    float fingers; ///< Doubled below 0.3 s, then no more than 0.5 s.
    float wrist;   ///< The fingers' time, no more than 0.3 s.
};
Times animTimes(float requested);

struct Wrist {
    float coreFret;
    int pose; ///< The authored wrist pose: thumb 22 or 23, barre 24 or 25, else the chord's hand type.
};
/// Empty when no finger frets a string: the wrist then stays where it is.
std::optional<Wrist> wristOf(const ChordInfor& chord);

/// An offset a string along the neck, in fret steps, for fingers that share a fret or stand apart from the core.
std::vector<float> spreadOffsets(const ChordInfor& chord, float coreFret);

/// Where a finger's tip goes: to the first of its strings met from the last string down, with the count of them.
struct Press {
    int finger;
    int string;
    int fret;
    int pressCount;
};
std::array<std::optional<Press>, fingerCount> pressesOf(const ChordInfor& chord);

/// The strings that get a cursor, in the order they are shown; a finger on several strings repeats the later ones.
std::vector<int> cursorStrings(const ChordInfor& chord);

/// The chords of a timed placement, one a finger entry: each adds the smallest finger still to come.
std::vector<ChordInfor> placementSteps(const ChordInfor& chord);

} // namespace app::LeftHandPose
