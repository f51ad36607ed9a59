// A score as written: the bars that all tracks share, and what each track plays in them.
#pragma once

#include "platform/score/model/Beat.h"

#include <memory>
#include <memory_resource>
#include <set>

namespace platform::score {

/// Rows have one entry for each string, string 1 first.
struct ChordShape {
    std::string name;
    std::vector<int> frets;   ///< From the capo, or `mutedString`.
    std::vector<int> fingers; ///< 0 is the thumb and -1 none.

    /// With the fingering that a chord book would print.
    static ChordShape fingered(std::string name, std::vector<int> frets);

    /// The fret at which its diagram starts.
    int baseFret() const;
};

struct PlacedChord {
    int beat; ///< In the first voice.
    ChordShape shape;
    bool isCarried = false; ///< Not in the text: `voiceTrack` restates the chord in force in a bar that plays from it.
};

/// One track's share of a bar.
struct Measure {
    std::vector<Voice> voices;       ///< At least one, and each fills the bar.
    std::vector<PlacedChord> chords; ///< In order, at most one a beat.
    Clef clef = Clef::Treble;
    std::vector<int> beamUnits; ///< Lengths of the beam groups, in units of the time signature; empty for the usual.

    const Voice& beats() const { return voices.front(); }
    const ChordShape* chordAt(int beat) const;
};

struct Track {
    std::string name;
    int instrument = instruments::steelGuitar;
    int bank = 0, part = 0, capo = 0, volume = 100;
    /// MIDI notes, string 1 first. Keyboards and drums have "strings" too: slots of one low pitch, a note in each.
    std::vector<int> tuning;
    std::vector<Measure> measures; ///< One for each bar of the score.
    /// Worked out by `voiceTrack` with the notes, while each beat is at hand, for a layout of a long score would
    /// otherwise go through every beat again for each of them. Both look at the measures' first voices.
    std::optional<int> meanPitch; ///< Of all the notes; none without notes.
    bool isSung = false;          ///< Whether a beat has a syllable, on any verse.

    int stringCount() const { return std::ssize(tuning); }
    int pitchOf(const Note& note) const { return tuning[note.string - 1] + capo + note.fret; }
    bool isDrums() const { return bank == instruments::drumBank; }
    bool isFretted() const { return !isDrums() && instrument > instruments::lastKeyboard; }
};

/// What all tracks have in common in one bar.
struct Bar {
    TimeSignature time;        ///< Its real length.
    TimeSignature nominalTime; ///< Differs from `time` in a pickup.
    Key key;
    int tempo = 80;
    bool isPickup = false, isShuffled = false, hasDoubleLine = false, startsRepeat = false;
    int repeatTimes = 0;   ///< How often the passage that ends here is played; 0 when none ends here.
    std::set<int> endings; ///< The passes, from 1, on which it is played; empty for all.
    std::set<Mark> marks;
    std::set<Jump> jumps;

    bool operator==(const Bar&) const = default;
};

struct Credits {
    std::string version, title, subtitle, artist, album, composer, copyright, arranger, notes;
};

/// One bar of a performance.
struct PlayedBar {
    int bar;       ///< Its index in `Score::bars`, or `leadInMeasure`.
    int verse = 0; ///< How often it has been played before.
};

using PlayedOrder = std::vector<PlayedBar>;

/// Where a parsed score keeps its beats' lists: a long score has tens of thousands of them, which as blocks of their
/// own would lie all over the heap and cost a cache miss each to free. They go in a few blocks, with the score. A copy
/// of a score starts its own, empty memory (its beats' lists have their own blocks); a move takes it along. A beat
/// moved out of a score must not outlive it.
class ScoreMemory {
public:
    ScoreMemory() = default;
    ScoreMemory(const ScoreMemory&) {}
    ScoreMemory(ScoreMemory&& other) noexcept { std::swap(_memory, other._memory); }
    ScoreMemory& operator=(const ScoreMemory&) { return *this; }
    /// Swaps, so that the lists that the score held before are freed into their own memory, which goes with `other`.
    ScoreMemory& operator=(ScoreMemory&& other) noexcept {
        std::swap(_memory, other._memory);
        return *this;
    }

    std::pmr::memory_resource* resource();

private:
    std::unique_ptr<std::pmr::monotonic_buffer_resource> _memory;
};

/// A parsed score has at least one track and one played bar.
struct Score {
    ScoreMemory memory; ///< First, so that it goes last.
    Credits credits;
    std::vector<Bar> bars;
    std::vector<Track> tracks;
    PlayedOrder order; ///< The lead-in, then the bars with repeats and jumps unfolded.

    /// The first track with lyrics, or `noTrack`.
    int lyricsTrack() const;
};

} // namespace platform::score
