// The right hand's keyframes, made from the instrument's measurements: for each kind of stroke where the wrist and
// the fingertips stand before and after each direction, and where a plucking tip goes for each string; and where the
// forearm that the wrist hangs from rests.
#pragma once

#include "app/hands/GestureText.h"
#include "app/hands/rig/Instrument.h"

namespace app {

GestureData gestureKeyframes(const InstrumentMetrics& metrics);

/// The right forearm, in the neck's space: it lies over the widest point of the body's edge on the last string's side,
/// where it rests and turns to follow the wrist, and it reaches past the edge towards the elbow by `overhang`.
struct Forearm {
    Vec3 onEdge; ///< On its axis.
    Vec3 wrist;  ///< At rest.
    float overhang;
    float elbowRadius, wristRadius;
};
Forearm rightForearm(const InstrumentMetrics& metrics);

/// The packaged keyframe text of an instrument, under the content folder.
inline const char* gestureFileOf(GuitaType type) {
    return type == GuitaType::Guita ? "hands/gesture-guitar.txt" : "hands/gesture-ukulele.txt";
}

} // namespace app
