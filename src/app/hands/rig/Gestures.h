// The right hand's keyframes, made from the instrument's measurements: for each kind of stroke where the wrist and
// the fingertips stand before and after each direction, and where a plucking tip goes for each string.
#pragma once

#include "app/hands/GestureText.h"
#include "app/hands/rig/Instrument.h"

namespace app {

GestureData gestureKeyframes(const InstrumentMetrics& metrics);

/// The packaged keyframe text of an instrument, under the content folder.
inline const char* gestureFileOf(GuitaType type) {
    return type == GuitaType::Guita ? "hands/gesture-guitar.txt" : "hands/gesture-ukulele.txt";
}

} // namespace app
