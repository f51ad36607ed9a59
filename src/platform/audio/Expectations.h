// Turns the strings and frets that callers name into the pitches that should sound.
#pragma once

#include "base/Span.h"
#include "platform/audio/AudioEntries.h"

namespace platform::audio {

using base::itemsOf;

/// A MIDI pitch for each (string, fret) pair; none for a string that does not exist or is not played.
std::vector<std::optional<int>> pitchesOfPairs(std::span<const int32_t> pairs, int firstString,
                                               std::span<const int> tuning, int capo);

/// From the frets where there are any, because callers differ in whether their frequencies include the capo.
std::vector<int> pitchesOf(const AudioEvent& event);

} // namespace platform::audio
