/*
 * Settles whether a beat's notes stand as digits, as chord marks or as one strum. The constructor
 * looks back for a chord, then sets its flags in an order that matters, since later ones build on
 * earlier ones. When ties hold a strum over, `shown` moves to the previous beat, so drawing starts
 * from there. The reading points into the list of beats, which must outlive it.
 */
#include "app/score/layout/drawing/tab/BeatReading.h"

#include "platform/score/Codes.h"

namespace app {

namespace {

using platform::score::mutedString;
using platform::score::ownFretsText;
using platform::score::Slide;

/// A chord of more notes is strummed even when the score does not say so.
constexpr int mostPickedNotes = 4;

/// The nearest chord of the same measure.
List<int8_t> chordInForce(const BeatRender& beat, const List<BeatRender>& beats) {
    if (beat.text == ownFretsText)
        return {};
    // Beats with their own frets are passed over, and the walk ends at the measure's first beat,
    // so no chord crosses a bar line.
    for (const BeatRender* earlier = &beat; earlier; earlier = beats.find(earlier->beatRenderIndex - 1)) {
        if (earlier->fretArr && earlier->text != ownFretsText)
            return earlier->fretArr;
        if (earlier->beatInMeasureIndex == 0)
            break;
    }
    return {};
}

// Fret 0 also passes where the chord mutes the string; a string the chord does not cover fails.
bool liesOn(const NoteRender& note, const List<int8_t>& chord) {
    const int8_t* fret = chord.find(note.index);
    return fret && (note.fret == *fret || (note.fret == 0 && *fret == mutedString));
}

bool leadsInto(const BeatRender* beat, const BeatRender* next) {
    return beat &&
           std::ranges::any_of(beat->noteRenderArr, [&](const NoteRender& note) { return legatoTarget(note, next); });
}

} // namespace

BeatReading::BeatReading(const BeatRender& beat, const List<BeatRender>& beats)
    : previous(beats.find(beat.beatRenderIndex - 1)), next(beats.find(beat.beatRenderIndex + 1)), shown(&beat),
      findFretArr(chordInForce(beat, beats)) {
    const List<NoteRender>& notes = beat.noteRenderArr;
    // `all_of` holds for an empty list, so without this return a rest would count as tied.
    if (notes.empty())
        return;
    matchChord = std::ranges::all_of(notes, [&](const NoteRender& note) { return liesOn(note, findFretArr); });
    // Five notes on the chord make a strum without any flag; four do not.
    hasStroke = hasStrokeFlag(beat) || (matchChord && notes.size() > mostPickedNotes);
    isMatchTie = std::ranges::all_of(
        notes, [&](const NoteRender& note) { return note.isTied && noteOnString(previous, note.index); });
    hasHPS = leadsInto(previous, &beat) || leadsInto(&beat, next);

    if (isMatchTie && hasStroke) {
        matchChord = true;
    } else if (isMatchTie && hasStrokeFlag(*previous) && previous->noteRenderArr.size() > 1) {
        // The strum may ring on into another chord.
        shown = previous;
        // The previous beat is judged against its own chord, which may belong to the measure
        // before.
        matchChord = matchChord || BeatReading(*previous, beats).matchChord;
        hasStroke = true;
    }
}

bool BeatReading::isChordTone(const NoteRender& note) const {
    const int8_t* fret = findFretArr.find(note.index);
    return note.fret == mutedString || (fret && !hasHPS && note.fret == *fret);
}

bool hasStrokeFlag(const BeatRender& beat) {
    return beat.upStroke || beat.downStroke || beat.upArpeggio || beat.downArpeggio;
}

const NoteRender* legatoTarget(const NoteRender& note, const BeatRender* next) {
    // A slide into the note, or out of it without a destination, leads to no other note.
    const bool slidesOn = Slide(note.slide) == Slide::Shift || Slide(note.slide) == Slide::Legato;
    // The target lies on the same string and at another fret: 5 to 7 gives a note, 5 to 5 gives
    // null.
    const NoteRender* target = slidesOn || note.isHammerOnOrPullOff ? noteOnString(next, note.index) : nullptr;
    return target && target->fret != note.fret ? target : nullptr;
}

StringRange stringsOf(const BeatRender& beat) {
    if (beat.noteRenderArr.empty())
        return {};
    const auto [top, bottom] = std::ranges::minmax_element(beat.noteRenderArr, {}, &NoteRender::index);
    return {top->index, bottom->index};
}

} // namespace app
