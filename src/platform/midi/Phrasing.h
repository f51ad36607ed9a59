// Turns the written beats of one voice into the notes that a player would make of them.
#pragma once

#include "platform/midi/Note.h"
#include "platform/score/RawRecords.h"

#include <span>

namespace platform::midi {

namespace raw = score::raw;

/// Seconds between the strings of a strum, and of an arpeggio.
inline constexpr double StrumSpacing = 0.009;
inline constexpr double ArpeggioSpacing = 0.05;

/// The beats are in played order. The notes come without track and voice.
std::vector<Note> phrase(std::span<const raw::BeatRender* const> beats);

} // namespace platform::midi
