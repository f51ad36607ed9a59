// The left hand's wrist poses, one a pose number 0 to 33, fitted by `make-hand-gestures` to the shapes that take
// each pose (the chord library's, and the reference shapes) and packaged as text: a line a pose, "POSE X Y Z AX AY
// AZ", the place in metres in the neck's space and the turn in degrees. The rig reads them as it is made.
#pragma once

#include "app/hands/rig/WristPoseFit.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::WristPoses {

/// The wrist poses that the left hand knows, 0 to 33.
inline constexpr int count = 34;

/// The pose that the hand's own geometry and the table of hand types give, before any fit.
WristPoseFit::WristPose unfitted(const InstrumentMetrics& metrics, int pose);
/// Every pose fitted to the shapes that take it; a pose that no shape takes stays unfitted.
std::vector<WristPoseFit::WristPose> fitted(const InstrumentMetrics& metrics);

std::string write(const std::vector<WristPoseFit::WristPose>& poses);
/// Empty unless every pose 0 to 33 is there once, each with six numbers.
std::optional<std::vector<WristPoseFit::WristPose>> read(std::string_view text);

/// The packaged poses of an instrument, under the content folder.
inline const char* fileOf(GuitaType type) {
    return type == GuitaType::Guita ? "hands/wrist-poses-guitar.txt" : "hands/wrist-poses-ukulele.txt";
}

} // namespace app::WristPoses
