// One beat of a voice: how long it lasts, what the text asks the hand to do, and the notes that come of it.
#pragma once

#include "platform/score/Codes.h"
#include "platform/score/model/Duration.h"

#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

namespace platform::score {

struct NoteEffects {
    bool isTied = false, isDead = false, isAccented = false, isStaccato = false;
    bool isHeavyAccented = false, isGhost = false, isLegato = false, isLeftHandTap = false;
    bool isPalmMuted = false, isLetRing = false, isTrill = false;
    Slide slide = Slide::None;
    Bend bend = Bend::None;
    Harmonic harmonic = Harmonic::None;
    Vibrato vibrato = Vibrato::None;
    uint8_t tremolo = 0;  ///< The note value of the repeats.
    uint8_t velocity = 0; ///< 0 leaves it to the beat's dynamic.
    int8_t leftFinger = noFingerMark, rightFinger = noFingerMark;
    int8_t graceInterval = 0; ///< Semitones; 0 for no grace note.
    GracePlace gracePlace = GracePlace::Before;
};

/// A pitch's name as its distance from C in fifths: G is 1, F is -1, F sharp is 6.
using Spelling = int;

/// What the text says to play, which may depend on the chord in force or on the beat before.
struct Gesture {
    enum class Kind : uint8_t {
        ChordString, ///< `string` of the chord.
        ChordBass,
        ChordRange, ///< The chord from `string` to `lastString`.
        Fret,       ///< `value` on `string`.
        Pitch,      ///< The MIDI note `value`.
        Hold,       ///< Whatever the beat before played.
    };

    Kind kind = Kind::ChordString;
    int string = 0, lastString = 0;
    int value = 0;
    std::optional<Spelling> spelling;
    NoteEffects effects;
};

struct Note {
    int string; ///< From 1, the thinnest.
    int fret;   ///< From the capo.
    bool followsChord;
    std::optional<Spelling> spelling; ///< Only where the text names the pitch.
    NoteEffects effects;
};

/// Named for the hand, not the page: `Down` runs from the thick strings to the thin ones.
enum class Stroke : uint8_t { None, Down, Up };

struct BeatEffects {
    Stroke stroke = Stroke::None;
    bool isRolled = false;
    bool isTap = false, isPop = false, isSlap = false, isRasgueado = false;
    bool hasFermata = false, isTenuto = false, hasBreath = false, pressesPedal = false, liftsPedal = false;
    bool isSlurredToNext = false;
    PickStroke pickStroke = PickStroke::None;
    Bend whammy = Bend::None;
    Hairpin hairpin = Hairpin::None;
    OctaveShift octaveShift = OctaveShift::None;
    Dynamic dynamic = Dynamic::Mf;
};

struct Beat {
    Duration duration;
    Ticks ticks = 0; ///< The duration's, but for a whole bar's rest, which has the bar's.
    // A parsed score's beats keep these in its `ScoreMemory`; a copied beat has lists of its own.
    std::pmr::vector<Gesture> gestures;
    std::pmr::vector<Note> notes; ///< Worked out by `voiceTrack`, string 1 first; none for a rest.
    BeatEffects effects;
    std::string text;
    std::vector<std::string> syllables; ///< One for each verse; any may be empty.

    bool isRest() const { return notes.empty(); }
    /// True when nothing is struck anew.
    bool isHeld() const;
    bool isDead() const;
    int velocityOf(const Note& note) const;
};

using Voice = std::vector<Beat>;

Ticks ticksOf(const Voice& voice);
Voice wholeBarRest(TimeSignature time);

} // namespace platform::score
