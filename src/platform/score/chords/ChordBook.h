// Finds shapes for chord symbols on a given tuning, and easier stand-ins for the chords of a song.
#pragma once

#include "platform/score/chords/ChordName.h"
#include "platform/score/chords/Fingering.h"

namespace platform::score::chords {

struct NamedShape {
    std::string name;
    Shape shape;
};

enum class ChordSet {
    Normal,   ///< As the song has them.
    Simple,   ///< Triads for three fingers at most, and no barre.
    Replace,  ///< As the song has them, but for the barre chords.
    Reduce,   ///< Triads, in their usual shapes.
    Standard, ///< The usual shape of each symbol.
};

class ChordBook {
public:
    /// `tuning` is in MIDI notes, lowest string first. A guitar's chords stand on their bass note; a ukulele's use
    /// every string in whatever order.
    ChordBook(std::vector<int> tuning, bool isGuitar) : _tuning(std::move(tuning)), _isGuitar(isGuitar) {}

    std::optional<Frets> usualShape(const ChordName& chord) const;

    /// The version of a song's chord in a set. It is the chord itself when nothing better is known, so that a set
    /// always lines up with the song's list.
    NamedShape arrange(const std::string& name, const Frets& frets, ChordSet set) const;

private:
    struct Limits;

    /// `asked` is the song's chord, whose tones a teacher's stand-in must keep.
    std::optional<NamedShape> withoutBarre(const ChordName& chord, int maxFingers, const ChordName& asked) const;
    std::optional<Frets> search(const ChordName& chord, const Limits& limits) const;
    bool isStandardGuitar() const;

    std::vector<int> _tuning;
    bool _isGuitar;
};

} // namespace platform::score::chords
