// The one judgement of whether a stroke sounds the chord it should, apart from when and how long it was heard.
#pragma once

#include "platform/audio/analysis/NoteMatch.h"

namespace platform::audio {

/// Long enough a look that the partials of chords a semitone apart come apart: bins 4 Hz apart, where G3 and G#3
/// are 12 Hz apart.
inline constexpr SampleCount ChordLookLength = Strike::MaxLength;

/// Whether `match`, made of a chord's stroke, holds the chord by the judgement that every listener shares, with the
/// bounds of a stroke, and has no tone outdone by a string a semitone or two from it.
bool soundsChord(const NoteMatch& match);

} // namespace platform::audio
