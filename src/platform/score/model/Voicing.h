// Turns what the text asks of the hand into notes with a string and a fret.
#pragma once

#include "platform/score/model/Score.h"

#include <span>

namespace platform::score {

/// Works out `Beat::notes`, the carried chords and the figures of a whole track. Call it again after changing beats,
/// chords or syllables.
void voiceTrack(Track& track);

/// The string on which `pitch` has the lowest fret, passing over those that `taken` notes are on.
std::optional<int> stringFor(const Track& track, int pitch, std::span<const Note> taken = {});

} // namespace platform::score
