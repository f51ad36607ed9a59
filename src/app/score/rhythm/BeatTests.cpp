/*
 * Answers small questions about one beat or a pair of beats by reading note flags, stroke marks
 * and string indexes. The tests of a note mark look for a flag equal to 1 on at least one note;
 * the pair tests build on them and compare the notes position by position. Nothing is stored
 * between calls.
 */
#include "app/score/rhythm/BeatTests.h"

#include <algorithm>

namespace app::rhythm {

namespace {

template <class Flag>
bool anyNote(const Notes& notes, Flag flag) {
    return std::ranges::any_of(notes, [&](const NoteRender& note) { return note.*flag == 1; });
}

template <class Flag>
int firstWith(const Notes& notes, Flag flag) {
    // The first match ends the search. The -1 for no match lets two beats that both lack the mark
    // compare equal in `sameMarks`.
    for (int i = 0; i < notes.size(); ++i)
        if (notes[i].*flag == 1)
            return i;
    return -1;
}

bool sameStrings(const Notes& a, const Notes& b) {
    if (a.size() != b.size())
        return false;
    // Position counts as well as content: strings 1, 2 against 2, 1 are unequal.
    for (int i = 0; i < a.size(); ++i)
        if (a[i].index != b[i].index)
            return false;
    return true;
}

} // namespace

bool getIsTied(const Notes& notes) {
    return anyNote(notes, &NoteRender::isTied);
}
bool getIsDead(const Notes& notes) {
    return anyNote(notes, &NoteRender::isDead);
}
bool getIsStatcato(const Notes& notes) {
    return anyNote(notes, &NoteRender::isStaccato);
}
bool getIsAccented(const Notes& notes) {
    return !getIsStatcato(notes) && anyNote(notes, &NoteRender::isAccented);
}

bool getIsStroke(const BeatRender& beat) {
    return beat.upStroke != 0 || beat.downStroke != 0;
}
bool isRest(const BeatRender& beat) {
    return beat.isEmpty == 1;
}
bool getIsSlapping(const BeatRender& beat) {
    return beat.isSlapping == 1;
}

int getStrokeUpDownType(const BeatRender& beat) {
    // The marks are read before `isEmpty`, so a rest that carries a stroke mark gives 0 or 1, not
    // -1.
    if (beat.upStroke != 0)
        return 0;
    if (beat.downStroke != 0)
        return 1;
    return beat.isEmpty == 1 ? -1 : 2;
}

bool isSpecialBeat(const BeatRender& beat) {
    const Notes& notes = beat.noteRenderArr;
    return beat.isEmpty == 1 || getIsDead(notes) || getIsTied(notes) || getIsStatcato(notes) || getIsAccented(notes);
}

bool isSingleNote(const BeatRender& beat) {
    return beat.isEmpty != 1 && beat.noteRenderArr.size() == 1;
}

bool isTheSameWayPlayTwoBeats(const BeatRender& a, const BeatRender& b) {
    if (!a.noteRenderArr || !b.noteRenderArr || a.upStroke != b.upStroke || a.downStroke != b.downStroke ||
        !sameStrings(a.noteRenderArr, b.noteRenderArr))
        return false;
    return sameMarks(a, b);
}

bool sameMarks(const BeatRender& a, const BeatRender& b) {
    if (getIsSlapping(a) != getIsSlapping(b))
        return false;
    // Later marks are not compared: dead notes at positions 0 and 2 match a beat whose one dead
    // note is at 0.
    for (auto flag : {&NoteRender::isTied, &NoteRender::isDead, &NoteRender::isStaccato, &NoteRender::isAccented})
        if (firstWith(a.noteRenderArr, flag) != firstWith(b.noteRenderArr, flag))
            return false;
    return true;
}

bool getIsAreaEqual(const BeatRender& a, const BeatRender& b) {
    return a.isEmpty == b.isEmpty && a.noteRenderArr && sameStrings(a.noteRenderArr, b.noteRenderArr);
}

bool isTheSameWayOfAreaWithTwoBeats(const Notes& a, const Notes& b) {
    return a && b && sameStrings(a, b);
}

} // namespace app::rhythm
