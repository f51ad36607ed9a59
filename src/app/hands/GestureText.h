// Reads the right hand's keyframe text: for each kind of stroke four keyframes of the wrist and five fingertips,
// then "#" and two pluck positions a string.
//
//     signal_phase_point_px_py_pz_ax_ay_az      (section 1; phase 0 down prepare, 1 down play, 2 up prepare, 3 up play)
//     #
//     string_sub_x_y_z                          (section 2; sub 0 before the pluck, 1 where it ends)
#pragma once

#include "app/hands/HandTypes.h"
#include "base/Math.h"

#include <array>
#include <string_view>

namespace app {

/// A point of a keyframe: the position less the hand root's, and world Euler angles in degrees.
struct PointData {
    base::Vec3 posi{0};
    base::Vec3 angle{0};
    bool operator==(const PointData&) const = default;
};

inline constexpr int gesturePhases = 4;
inline constexpr int gesturePoints = 6; ///< The wrist, then the thumb, index, middle, ring and little fingertips.
inline constexpr int pluckStrings = 6;

using Keyframe = std::array<PointData, gesturePoints>;

struct GestureData {
    std::array<std::array<Keyframe, gesturePhases>, signalTypeCount> gestureDataArr{};
    std::array<std::array<base::Vec3, 2>, pluckStrings> chordKeySubPosis{};
    int ignoredLines = 0; ///< Lines with numbers that do not read or lie outside the tables.
};

/// Tabs and carriage returns are dropped; lines of another field count are passed over, and what is not given stays
/// zero.
GestureData readGestureText(std::string_view text);

/// Writes the text that `readGestureText` reads back.
std::string writeGestureText(const GestureData& data);

} // namespace app
