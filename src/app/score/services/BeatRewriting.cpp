/*
 * Changes a beat in place so that its notes, sounds, length and dynamics keep describing the same
 * thing. The chord functions copy the notes out, place them on strings the shape plays, and write
 * them back through setNotes, which rebuilds the dependent lists. Dynamics are set after that,
 * because their count must follow the new number of notes. directStroke touches only the two
 * stroke values and can be used on its own.
 */
#include "app/score/services/BeatRewriting.h"

#include "app/sounds/BeatMarks.h"
#include "base/Log.h"

namespace app::rewriting {
namespace {

constexpr int notPlayed = -1;
constexpr int evenDynamic = 79;

using Notes = std::vector<NoteRender>;

bool plays(const List<int>& fretArr, int string) {
    return fretArr.hasIndex(string) && fretArr[string] != notPlayed;
}

// The note is taken by value, so its other marks carry over to the new string and the source stays
// as it was.
NoteRender onString(NoteRender note, int string, int fret) {
    note.index = static_cast<uint8_t>(string);
    note.fret = static_cast<int8_t>(fret);
    return note;
}

Notes notesOf(const BeatRender& beat) {
    Notes notes = beat.noteRenderArr.toVector();
    // The beat's length decides how many notes count. Clamping it to the list size means the
    // resize can only cut, never add blank notes.
    notes.resize(std::clamp(beat.length, 0, beat.noteRenderArr.size()));
    return notes;
}

void setNotes(BeatRender& beat, const Notes& notes) {
    std::vector<int> sounds;
    // soundArr is flat, with a string number from 1 and then a fret for each note: index 0 at fret
    // 3 and index 1 at fret 0 give 1, 3, 2, 0.
    for (const NoteRender& note : notes)
        sounds.insert(sounds.end(), {note.index + 1, note.fret});
    beat.noteRenderArr = notes;
    beat.length = beat.noteRenderArr.size();
    beat.soundArr = sounds;
}

/// The nearest thinner string that the shape plays, or else the nearest thicker one.
std::optional<int> substituteString(const List<int>& fretArr, int string) {
    for (int thinner = string - 1; thinner >= 0; --thinner) {
        if (plays(fretArr, thinner))
            return thinner;
    }
    base::logError("The chord plays no string above string {}", string + 1);
    for (int thicker = string + 1; thicker < fretArr.size(); ++thicker) {
        if (plays(fretArr, thicker))
            return thicker;
    }
    return std::nullopt;
}

NoteRender partnerOf(const NoteRender& note, const List<int>& fretArr) {
    // The thinner neighbour is tried first. If neither is played the note itself is returned, so
    // the strum still gets a second entry, on the same string.
    for (const int string : {note.index - 1, note.index + 1}) {
        if (plays(fretArr, string))
            return onString(note, string, fretArr[string]);
    }
    return note;
}

} // namespace

void directStroke(BeatRender& beat, const List<int>& directionArr, uint8_t defaultStroke) {
    const int* direction = directionArr.find(beat.beatInMeasureIndex);
    // Only 1 and -1 turn the stroke; another value or a missing entry leaves the beat alone.
    if (!direction || std::abs(*direction) != 1)
        return;
    // The stroke value survives the turn: a down stroke of 30 with direction 1 becomes an up
    // stroke of 30, and the other side is cleared.
    const uint8_t written = beat.upStroke ? beat.upStroke : beat.downStroke;
    const uint8_t stroke = written ? written : defaultStroke;
    beat.upStroke = *direction > 0 ? stroke : 0;
    beat.downStroke = *direction < 0 ? stroke : 0;
}

void moveToFrets(BeatRender& beat, const List<int>& fretArr) {
    // Done before the rest check, so a rest that carries a shape gets the new one too.
    if (beat.fretArr)
        beat.fretArr = List<int8_t>::of(fretArr);
    if (beat.isEmpty)
        return;

    const bool isStrummed = BeatMarks::isStrokeOrArpeggio(beat);
    const Notes written = notesOf(beat);
    Notes kept;
    for (const NoteRender& note : written) {
        std::optional<int> string;
        // A lone plucked note moves to another string, since dropping it would silence the beat. A
        // strum just loses the strings that are not played.
        if (plays(fretArr, note.index))
            string = note.index;
        else if (!isStrummed && written.size() == 1)
            string = substituteString(fretArr, note.index);
        if (string)
            kept.push_back(onString(note, *string, fretArr[*string]));
    }
    if (isStrummed && kept.size() == 1)
        kept.push_back(partnerOf(kept.front(), fretArr));
    setNotes(beat, kept);

    std::vector<int> dynamics = beat.dynamicArr.toVector();
    const int first = dynamics.empty() ? evenDynamic : dynamics.front();
    // Surplus dynamics are cut before the list is fitted to the new notes. With 90, 40 for one
    // written note, an added partner then gets 90, the first value, and not the stray 40.
    dynamics.resize(std::min(dynamics.size(), written.size()));
    dynamics.resize(kept.size(), first);
    beat.dynamicArr = dynamics;
}

void putChord(BeatRender& beat, const ChordNodeInfor& chord) {
    if (beat.fretArr)
        beat.fingerArr = List<int8_t>::of(chord.fingerArr);
    moveToFrets(beat, chord.fretArr);
    // Must follow moveToFrets, which may have changed the length.
    if (!beat.isEmpty)
        beat.dynamicArr = List<int>::filled(beat.length, evenDynamic);
}

ChordRender withChord(ChordRender entry, const ChordNodeInfor& chord) {
    entry.markName = chord.name;
    entry.baseFret = 1;
    entry.fretArr = List<int8_t>::of(chord.fretArr);
    entry.fingerArr = List<int8_t>::of(chord.fingerArr);
    return entry;
}

void openAllStrings(BeatRender& beat, int stringNum) {
    Notes notes = beat.isEmpty ? Notes() : notesOf(beat);
    NoteRender added;
    if (!notes.empty()) {
        added.isStaccato = notes.front().isStaccato;
        added.isDead = notes.front().isDead;
    }
    // Extra notes are cut and missing ones take the staccato and dead marks of the first. A rest
    // starts from nothing, so all its notes are plain.
    notes.resize(std::max(stringNum, 0), added);
    for (int string = 0; string < stringNum; ++string) {
        // Strings are handed out by position, whatever string a note was on before. Ties go, as
        // the note now starts afresh on an open string.
        notes[string] = onString(notes[string], string, 0);
        notes[string].isTied = 0;
    }

    if (beat.fretArr) {
        beat.fretArr = List<int8_t>::filled(stringNum, 0);
        beat.fingerArr = List<int8_t>::filled(stringNum, -1);
    }
    beat.isEmpty = 0;
    setNotes(beat, notes);
    // Copied after setNotes so that both lists hold the new notes.
    beat.noteRenderLinearArr = beat.noteRenderArr;
    beat.dynamicArr = List<int>::filled(stringNum, evenDynamic);
}

} // namespace app::rewriting
