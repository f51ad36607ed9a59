/*
 * Goes through a track's measures in order and turns each beat's gestures into notes. The order
 * matters because a held or tied note is looked up among the finished notes of the beat before it,
 * across the bar line too. In each measure the carried chord is settled first, then each voice
 * takes the frets in force where its beats start, and the track's figures are summed from the
 * finished notes.
 */
#include "platform/score/model/Voicing.h"

#include <algorithm>
#include <span>
#include <utility>

namespace platform::score {
namespace {

using Kind = Gesture::Kind;

bool isOn(std::span<const Note> notes, int string) {
    return std::ranges::find(notes, string, &Note::string) != notes.end();
}

// Relies on the order of the enumerators: kinds up to `ChordRange` take their frets from the
// chord, and `add` marks notes by the same test.
bool playsFromChord(const Beat& beat) {
    return std::ranges::any_of(beat.gestures, [](const Gesture& gesture) { return gesture.kind <= Kind::ChordRange; });
}

/// Finds the notes of one beat.
class BeatVoicer {
public:
    /// The notes go where the beat keeps its own.
    BeatVoicer(const Track& track, std::span<const int> chord, std::span<const Note> before, const Beat& beat)
        : _track(track), _chord(chord), _before(before), _notes(beat.notes.get_allocator()) {}

    // The first gesture to reach a string keeps it. Untied pitches wait until the other gestures
    // have their strings and are then fitted round them. Runs on a temporary only, since it moves
    // the notes out.
    std::pmr::vector<Note> notesOf(const Beat& beat) && {
        _notes.reserve(beat.gestures.size());
        std::vector<const Gesture*> pitches;
        for (const Gesture& gesture : beat.gestures) {
            if (gesture.kind != Kind::Pitch)
                addOnStrings(gesture);
            else if (!addTiedPitch(gesture))
                pitches.push_back(&gesture);
        }
        // The highest pitch chooses first, which leaves the thick strings to the notes that need them.
        std::ranges::sort(pitches, std::greater(), &Gesture::value);
        // With open strings at 64 and 59 and no capo, 67 takes the first at fret 3 and 64 the
        // second at fret 5. The other way round, 64 would take the first string open and push 67
        // up to fret 8. A pitch without a free string gets no note.
        for (const Gesture* pitch : pitches) {
            if (const std::optional<int> string = stringFor(_track, pitch->value, _notes))
                add(*pitch, *string, pitch->value - _track.tuning[*string - 1] - _track.capo);
        }
        std::ranges::sort(_notes, {}, &Note::string);
        return std::move(_notes);
    }

private:
    void addOnStrings(const Gesture& gesture) {
        switch (gesture.kind) {
        case Kind::ChordString: return addNearest(gesture, gesture.string);
        case Kind::ChordBass: return addNearest(gesture, _track.stringCount());
        case Kind::ChordRange: return addRange(gesture);
        case Kind::Fret: return add(gesture, gesture.string, gesture.value);
        case Kind::Hold: return addHeld(gesture);
        case Kind::Pitch: return;
        }
    }

    bool sounds(int string) const {
        return string >= 1 && string <= _track.stringCount() && _chord[string - 1] != mutedString;
    }

    // Looks outwards from `wanted`, the lower string number first: from 4 it tries 4, 3, 5, 2, 6.
    // With every string muted, nothing is added.
    void addNearest(const Gesture& gesture, int wanted) {
        wanted = std::min(wanted, _track.stringCount());
        for (int distance = 0; distance < _track.stringCount(); ++distance) {
            for (const int string : {wanted - distance, wanted + distance}) {
                if (sounds(string))
                    return add(gesture, string, _chord[string - 1]);
            }
        }
    }

    void addRange(const Gesture& gesture) {
        for (int string = gesture.string; string <= gesture.lastString; ++string) {
            if (sounds(string))
                add(gesture, string, _chord[string - 1]);
        }
        if (_notes.empty())
            addNearest(gesture, gesture.string);
    }

    void addHeld(const Gesture& gesture) {
        for (Note note : _before) {
            // The gesture's effects replace the old ones, but a dead note or a harmonic stays one
            // while it is held.
            const NoteEffects struck = std::exchange(note.effects, gesture.effects);
            note.effects.isTied = true;
            note.effects.isDead = struck.isDead;
            note.effects.harmonic = struck.harmonic;
            if (!isOn(_notes, note.string))
                _notes.push_back(note);
        }
    }

    /// A tie joins notes of one string, so a tied pitch stays where it was.
    bool addTiedPitch(const Gesture& gesture) {
        const auto found =
            std::ranges::find(_before, gesture.value, [&](const Note& note) { return _track.pitchOf(note); });
        if (!gesture.effects.isTied || found == _before.end())
            return false;
        add(gesture, found->string, found->fret);
        return true;
    }

    void add(const Gesture& gesture, int string, int fret) {
        if (string > _track.stringCount() || isOn(_notes, string))
            return;
        Note note{string, fret, gesture.kind <= Kind::ChordRange, gesture.spelling, gesture.effects};
        // A tie needs the same string and fret in the beat before. Where there is none, as after a
        // rest, the mark is cleared.
        note.effects.isTied &= std::ranges::any_of(
            _before, [&](const Note& earlier) { return earlier.string == string && earlier.fret == fret; });
        _notes.push_back(note);
    }

    const Track& _track;
    std::span<const int> _chord;
    std::span<const Note> _before;
    std::pmr::vector<Note> _notes;
};

void carryChord(Measure& measure, const ChordShape* inForce) {
    // Drops what an earlier call carried in, so that a repeated call starts from the stated chords
    // alone.
    std::erase_if(measure.chords, [](const PlacedChord& chord) { return chord.isCarried; });
    // A pattern that starts a score is played round and round, so its last chord also comes before its first.
    if (!inForce && !measure.chords.empty())
        inForce = &measure.chords.back().shape;
    const size_t firstStated = measure.chords.empty() ? measure.beats().size() : measure.chords.front().beat;
    // The temporary copies the shape before the insertion shifts the vector, which `inForce` may
    // point into.
    if (inForce && std::ranges::any_of(std::span(measure.beats()).first(firstStated), playsFromChord))
        measure.chords.insert(measure.chords.begin(), PlacedChord{0, *inForce, true});
}

/// `frets` holds until the measure's first chord.
void voiceBeats(const Track& track, const Measure& measure, Voice& voice, std::span<const int> frets,
                std::span<const Note> before) {
    // Chords are placed by an index into `measure.beats()`, so the other voices follow them by
    // time. If those beats last 480 ticks and a chord is on beat 2, it starts at 960: another
    // voice's beat at 720 keeps the earlier frets, and one at 960 takes the new. The chords must
    // be in order of beat, one to a beat, or the iterator would stay on one that no longer
    // matches.
    auto chord = measure.chords.begin();
    Ticks start = 0;
    size_t mainBeat = 0;
    Ticks mainStart = 0;
    for (Beat& beat : voice) {
        for (; mainBeat < measure.beats().size() && mainStart <= start; ++mainBeat) {
            if (chord != measure.chords.end() && std::cmp_equal(chord->beat, mainBeat))
                frets = (chord++)->shape.frets;
            mainStart += measure.beats()[mainBeat].ticks;
        }
        beat.notes = BeatVoicer(track, frets, before, beat).notesOf(beat);
        before = beat.notes;
        start += beat.ticks;
    }
}

/// The track's figures that come from its first voices' beats, gathered a measure at a time.
class TrackFigures {
public:
    void add(const Track& track, const Voice& beats) {
        for (const Beat& beat : beats) {
            for (const Note& note : beat.notes)
                _pitchSum += track.pitchOf(note);
            _noteCount += std::ssize(beat.notes);
            _isSung = _isSung || !beat.syllables.empty();
        }
    }

    void writeTo(Track& track) const {
        // The mean is cut to a whole number: pitches 60 and 65 sum to 125 and give 62. Without
        // notes there is none.
        track.meanPitch = _noteCount == 0 ? std::nullopt : std::optional(static_cast<int>(_pitchSum / _noteCount));
        track.isSung = _isSung;
    }

private:
    int64_t _pitchSum = 0;
    int64_t _noteCount = 0;
    bool _isSung = false;
};

} // namespace

void voiceTrack(Track& track) {
    const std::vector<int> openStrings(track.stringCount(), 0);
    const ChordShape* inForce = nullptr;
    const Measure* previous = nullptr;
    TrackFigures figures;
    for (Measure& measure : track.measures) {
        carryChord(measure, inForce);
        for (size_t index = 0; index < measure.voices.size(); ++index) {
            std::span<const Note> before;
            // A voice continues the one with the same index in the measure before, which must have
            // at least one beat.
            if (previous && index < previous->voices.size())
                before = previous->voices[index].back().notes;
            voiceBeats(track, measure, measure.voices[index], inForce ? inForce->frets : openStrings, before);
        }
        figures.add(track, measure.beats());
        if (!measure.chords.empty())
            inForce = &measure.chords.back().shape;
        previous = &measure;
    }
    figures.writeTo(track);
}

std::optional<int> stringFor(const Track& track, int pitch, std::span<const Note> taken) {
    std::optional<int> best;
    for (int string = 1; string <= track.stringCount(); ++string) {
        const int open = track.tuning[string - 1];
        // The highest open string that is not above the pitch gives the lowest fret. The capo
        // raises every string, so with a capo at 2 a string tuned to 64 is passed over for pitch
        // 65. Of two strings tuned alike, the one with the lower number wins.
        if (open + track.capo <= pitch && !isOn(taken, string) && (!best || open > track.tuning[*best - 1]))
            best = string;
    }
    return best;
}

} // namespace platform::score
