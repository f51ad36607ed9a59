// Chord symbols such as "F#m7/A", read into their notes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::score::chords {

struct ChordName {
    /// Also reads the usual other spellings ("CM7", "Cmin") and skips a position such as the "(3)" of "C(3)".
    static std::optional<ChordName> parse(std::string_view text);

    /// The simplest symbol for these MIDI notes, the bass first; none when they form no known chord.
    static std::optional<ChordName> ofPitches(const std::vector<int>& pitches);

    /// Without sevenths, colour notes and a bass of its own.
    ChordName triad() const;

    /// Pitch classes, C being 0, the root first.
    std::vector<int> tones() const;
    std::string text() const;

    std::string rootName;
    int root = 0;
    std::string quality;  ///< "", "m", "7", "maj7" and so on.
    std::string bassName; ///< Empty when the root is the bass.
    int bass = 0;
};

} // namespace platform::score::chords
