/*
 * Walks the beats of one voice in played order and builds up a flat list of sounding notes. For
 * each beat the hairpin and pedal marks come first, then grace notes, the beat's own notes in
 * stroke order, and last the let-ring passage. Later beats still alter notes already in the list:
 * ties, slides and let-ring find them through the last note kept for each string, and the pedal
 * through an index into the list. That is why the order of the beats matters and why notes keep
 * their places until the list is handed over.
 */
#include "platform/midi/Phrasing.h"

#include "base/Span.h"
#include "platform/score/Codes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>

namespace platform::midi {
namespace {

using base::itemsOf;
using score::Bend;
using score::Slide;

constexpr double LongestGlide = 0.12;
constexpr float FreeSlideSemitones = 4;
constexpr double GraceLength = 0.07;
constexpr double TrillLength = 0.07;
constexpr int TrillSemitones = 2;

/// A bend as (share of the note, semitones) points.
std::vector<PitchPoint> bendShape(Bend type) {
    switch (type) {
    case Bend::Bend: return {{0, 0}, {0.4, 2}};
    case Bend::BendRelease: return {{0, 0}, {0.3, 2}, {0.55, 2}, {0.85, 0}};
    case Bend::BendReleaseBend: return {{0, 0}, {0.25, 2}, {0.5, 0}, {0.75, 2}};
    case Bend::Prebend: return {{0, 2}};
    // The glide holds its first value before its first point, so the note already sounds 2
    // semitones up from its start, not just from 0.3 on.
    case Bend::PrebendRelease: return {{0.3, 2}, {0.7, 0}};
    default: return {};
    }
}

// A note carries one touch, so the order of the tests is a ranking: a slapped beat outranks a dead
// note, that a harmonic, and that a palm mute.
Touch touchOf(const raw::BeatRender& beat, const raw::NoteRender& written) {
    if (beat.isSlapping) {
        return Touch::Slapped;
    }
    if (written.isDead) {
        return Touch::Dead;
    }
    if (written.harmonic) {
        return Touch::Harmonic;
    }
    return written.isPalmMute ? Touch::PalmMuted : Touch::Plain;
}

/// A harmonic's written pitch is that of its fret, which only says where the string is touched.
int pitchOf(const raw::BeatRender& beat, int place) {
    const raw::NoteRender& written = beat.noteRenderArr[place];
    return beat.pitchArr[place] + score::harmonicSemitones(score::Harmonic{written.harmonic}, written.fret);
}

// The strongest mark wins and factors are not multiplied together: a note with both accents gets
// 1.4, and an accented ghost note 1.22.
double emphasisOf(const raw::BeatRender& beat, const raw::NoteRender& written) {
    if (written.isHeavyAccented || beat.isPopping) {
        return 1.4;
    }
    if (written.isAccented || beat.acc) {
        return 1.22;
    }
    return written.isGhost ? 0.65 : 1;
}

/// The places of a beat's notes in the order they are struck, and the seconds from one to the next.
struct Stroke {
    std::vector<int> order;
    double spacing = 0;
};

// Expects at least one note, since the spacing is divided by the count; `play` has turned away the
// other beats. An unmarked beat keeps spacing 0, so its notes start together.
Stroke strokeOf(const raw::BeatRender& beat) {
    Stroke stroke{std::vector<int>(beat.length)};
    std::iota(stroke.order.begin(), stroke.order.end(), 0);
    // "Up" is the arrow of the tablature: from the thickest string to the thinnest.
    const bool fromThickest = !beat.downStroke && !beat.downArpeggio;
    // String numbers grow towards the thickest string: from the thickest, strings 1, 3 and 6 are
    // struck as 6, 3, 1. Notes with the same number keep their written order.
    std::ranges::stable_sort(stroke.order, {}, [&](int place) {
        const int string = beat.noteRenderArr[place].index;
        return fromThickest ? -string : string;
    });
    const int mark = std::max(beat.upStroke, beat.downStroke);
    if (beat.upArpeggio || beat.downArpeggio || (mark > 0 && mark <= score::rollStroke)) {
        stroke.spacing = ArpeggioSpacing;
    } else if (mark > 0 || beat.isRasguedo) {
        stroke.spacing = StrumSpacing;
    }
    // Keeps the whole stroke within the first half of a short beat. Six arpeggiated notes in 0.2 s
    // are 0.0167 s apart instead of 0.05, and the last begins 0.083 s in, so each has a positive
    // length left.
    stroke.spacing = std::min(stroke.spacing, 0.5 * beat.beatTime / beat.length);
    return stroke;
}

class Phraser {
public:
    void play(const raw::BeatRender& beat) {
        // Both marks are followed before the early return, because a beat without notes can carry
        // them too.
        followHairpin(beat);
        followPedal(beat);
        if (beat.isEmpty || beat.length < 1 || !beat.noteRenderArr || !beat.pitchArr) {
            return;
        }
        if (beat.graceRender) {
            playGrace(beat);
        }
        const Stroke stroke = strokeOf(beat);
        for (int turn = 0; turn < beat.length; ++turn) {
            playNote(beat, stroke.order[turn], turn * stroke.spacing);
        }
        keepRinging(beat);
    }

    // Call it last: the places held in `_strings` and `_firstPedalled` point into the list that is
    // moved out here.
    std::vector<Note> takeNotes() { return std::move(_notes); }

private:
    /// The last note of a string.
    struct Played {
        // An index into `_notes`, not a pointer, because the list may move in memory as it grows.
        size_t place;
        const raw::NoteRender* written;
        // Where the note ends on paper, which decides whether the next one adjoins it. A staccato
        // note at 1.0 in a beat of 0.5 s sounds until 1.2, yet a note at 1.5 still connects to it.
        double writtenEnd;
    };

    void playNote(const raw::BeatRender& beat, int place, double delay) {
        const raw::NoteRender& written = beat.noteRenderArr[place];
        const double end = beat.beatOffsetTime + beat.beatTime;
        // A tie lengthens the earlier note instead of striking again; a tied note with nothing to
        // continue is struck as usual. The tied note then stands as the string's last written one,
        // so its slide or hammer-on leads into the next note.
        if (Played* held = written.isTied ? tiedFrom(beat, place) : nullptr) {
            Note& note = _notes[held->place];
            note.length = end - note.start;
            note.vibrato = std::max(note.vibrato, vibratoOf(written));
            *held = {held->place, &written, end};
            return;
        }

        Note note{beat.beatOffsetTime + delay, beat.beatTime - delay, pitchOf(beat, place)};
        const int dynamic =
            beat.dynamicArr ? beat.dynamicArr[place] : score::velocityOf(score::Dynamic{written.dynamic});
        note.velocity = static_cast<int>(dynamic * emphasisOf(beat, written) * _swell);
        note.touch = touchOf(beat, written);
        note.vibrato = vibratoOf(written);
        // The length must be final before `glideOf`, which places its points in seconds of it.
        note.length *= written.isStaccato ? 0.4 : 1;
        note.glide = glideOf(beat, written, note.length);
        if (Played* previous = adjoining(written.index, beat.beatOffsetTime)) {
            connect(*previous, note);
        }

        if (written.trill) {
            repeat(note, TrillLength, TrillSemitones);
        } else if (written.isTremoloPicking && beat.numerator > 0) {
            const double wholeNote = static_cast<double>(beat.beatTime) * beat.denominator / beat.numerator;
            // The beat lasts numerator / denominator of a whole note. A quarter of 0.5 s gives a
            // whole note of 2 s, and a mark of 16 then strikes every 0.125 s, four times. Marks
            // below 8 count as 8.
            repeat(note, wholeNote / std::max<int>(written.isTremoloPicking, 8), 0);
        } else {
            _notes.push_back(std::move(note));
        }
        // After a trill or tremolo the place is that of the last short note, the one that a tie or
        // slide continues from.
        _strings.insert_or_assign(written.index, Played{_notes.size() - 1, &written, end});
    }

    Played* adjoining(int string, double time) {
        // Absorbs rounding in times that were summed separately, while a rest longer than this
        // breaks the link.
        constexpr double Tolerance = 0.005;
        const auto played = _strings.find(string);
        return played != _strings.end() && played->second.writtenEnd > time - Tolerance ? &played->second : nullptr;
    }

    /// On a staff without strings a note may change its place from beat to beat, so the pitch decides.
    Played* tiedFrom(const raw::BeatRender& beat, int place) {
        for (auto& [string, played] : _strings) {
            if (_notes[played.place].pitch == pitchOf(beat, place) && adjoining(string, beat.beatOffsetTime)) {
                return &played;
            }
        }
        return nullptr;
    }

    /// Hammer-ons, pull-offs and slides are marked on the note that leads into `next`.
    void connect(const Played& previous, Note& next) {
        Note& note = _notes[previous.place];
        const auto slide = static_cast<Slide>(previous.written->slide);
        if (slide == Slide::Shift || slide == Slide::Legato) {
            const double glide = std::min(LongestGlide, note.length / 2);
            // Replaces any bend the note had, and ends on the pitch of `next`: from 60 to 64 the
            // last point is 4 semitones.
            note.glide = {{note.length - glide, 0}, {note.length, static_cast<float>(next.pitch - note.pitch)}};
        }
        // The string is not picked anew, so the next note is softer: 95 becomes 76. A shift slide
        // leaves it at full velocity.
        if (slide == Slide::Legato || previous.written->isHammerOnOrPullOff) {
            next.velocity = next.velocity * 4 / 5;
        }
    }

    static float vibratoOf(const raw::NoteRender& written) {
        if (written.isWideVibrato) {
            return 1;
        }
        return written.isLeftHandVibrato ? 0.25f : 0;
    }

    static std::vector<PitchPoint> glideOf(const raw::BeatRender& beat, const raw::NoteRender& written, double length) {
        // A bend takes precedence over the tremolo bar, and the bar over a slide.
        if (written.bendRender && written.bendRender->type) {
            std::vector<PitchPoint> shape = bendShape(static_cast<Bend>(written.bendRender->type));
            for (PitchPoint& point : shape) {
                point.time *= length;
            }
            return shape;
        }
        if (beat.tremoloBarRender && beat.tremoloBarRender->type) {
            return {{0, 0}, {length / 2, -2}, {length, 0}};
        }
        const double glide = std::min(LongestGlide, length / 2);
        switch (static_cast<Slide>(written.slide)) {
        case Slide::FromAbove: return {{0, FreeSlideSemitones}, {glide, 0}};
        case Slide::FromBelow: return {{0, -FreeSlideSemitones}, {glide, 0}};
        case Slide::OutUp: return {{length - glide, 0}, {length, FreeSlideSemitones}};
        case Slide::OutDown: return {{length - glide, 0}, {length, -FreeSlideSemitones}};
        // Shift and legato slides end here too; `connect` shapes them once the next note is known.
        default: return {};
        }
    }

    /// Fills the note with short ones, every other one `semitones` higher.
    void repeat(const Note& note, double period, int semitones) {
        constexpr long MostRepeats = 128;
        // At least one note comes out, which `playNote` relies on for its place. The count is
        // rounded and the parts stretched to fill the note: a trill of 0.5 s makes 7 parts of
        // 0.0714 s.
        const long count = period > 0 ? std::clamp(std::lround(note.length / period), 1L, MostRepeats) : 1;
        for (long i = 0; i < count; ++i) {
            Note& part = _notes.emplace_back(note);
            part.length = note.length / static_cast<double>(count);
            part.start = note.start + static_cast<double>(i) * part.length;
            part.pitch += i % 2 == 1 ? semitones : 0;
        }
    }

    /// Ahead of the beat or at its very end, so that the main note keeps its time.
    void playGrace(const raw::BeatRender& beat) {
        constexpr int Velocity = 64;
        const bool isAfter = std::ranges::any_of(itemsOf(beat.noteRenderArr, beat.length), [](const auto& written) {
            return written.graceRender &&
                   score::GracePlace{written.graceRender->transition} == score::GracePlace::After;
        });
        const double end = beat.beatOffsetTime + (isAfter ? beat.beatTime : 0);
        for (const int pitch : itemsOf(beat.graceRender->pitchArr, beat.graceRender->length)) {
            // Before a beat at 2.0 it sounds from 1.93; at the very start of the score it is held
            // at 0. Grace notes are not entered in `_strings`, so ties and slides join the main
            // notes across them.
            _notes.push_back({std::max(end - GraceLength, 0.0), GraceLength, pitch, Velocity});
        }
    }

    /// A let-ring note sounds until its string is struck again or the marked passage ends.
    void keepRinging(const raw::BeatRender& beat) {
        if (std::ranges::none_of(itemsOf(beat.noteRenderArr, beat.length), &raw::NoteRender::isLetRing)) {
            return;
        }
        const double end = beat.beatOffsetTime + beat.beatTime;
        // Moving `writtenEnd` along carries the passage from beat to beat. With let-ring beats of
        // 0.5 s at 0, 0.5 and 1.0 on different strings, the first note grows to 1.0 s and then 1.5
        // s. A beat without the mark leaves the end behind, and the chain breaks.
        for (auto& [string, played] : _strings) {
            if (played.written->isLetRing && adjoining(string, beat.beatOffsetTime)) {
                _notes[played.place].length = end - _notes[played.place].start;
                played.writtenEnd = end;
            }
        }
    }

    void followPedal(const raw::BeatRender& beat) {
        // The stop comes before the start, so a beat with both closes one passage and opens the
        // next. Notes that already last longer are not cut.
        if (beat.isPedalStop && _firstPedalled) {
            for (Note& note : std::span(_notes).subspan(*_firstPedalled)) {
                note.length = std::max(note.length, beat.beatOffsetTime - note.start);
            }
            _firstPedalled.reset();
        }
        if (beat.isPedalStart) {
            _firstPedalled = _notes.size();
        }
    }

    /// A hairpin moves away from the written dynamic; the next unmarked beat has its own again.
    void followHairpin(const raw::BeatRender& beat) {
        constexpr double SwellPerSecond = 0.15;
        const int direction = (beat.isCrescendo != 0) - (beat.isDiminendo != 0);
        // In beats of 0.5 s a crescendo gives 1.075, 1.15 and so on up to 1.45, the first marked
        // beat included. Both marks at once cancel out and reset it to 1.
        _swell = direction == 0 ? 1 : std::clamp(_swell + direction * SwellPerSecond * beat.beatTime, 0.55, 1.45);
    }

    std::vector<Note> _notes;
    std::map<int, Played> _strings;
    std::optional<size_t> _firstPedalled;
    double _swell = 1;
};

} // namespace

// A new Phraser for each call keeps ties, pedal and hairpins within one voice. The notes are not
// sorted by start, as a grace note after its beat precedes the main notes in the list;
// `sequenceOf` sorts them.
std::vector<Note> phrase(std::span<const raw::BeatRender* const> beats) {
    Phraser phraser;
    for (const raw::BeatRender* beat : beats) {
        phraser.play(*beat);
    }
    return phraser.takeNotes();
}

} // namespace platform::midi
