// The picture of a sample video: a guitar whose strings shake with the chords, under the notes of the tune.
#pragma once

#include "platform/midi/Sequence.h"

#include <string>

namespace samples {

constexpr int sceneWidth = 640;
constexpr int sceneHeight = 480;

/// As SVG. Track 0 is the guitar.
std::string drawGuitarScene(const platform::midi::Sequence& sequence, double time);

} // namespace samples
