/*
 * Answers yes-or-no questions about a beat from its stroke fields and note flags, and about a
 * chord shape from its frets. The note questions share one scan, told by a member pointer which
 * flag to count.
 */
#include "app/sounds/BeatMarks.h"

#include "platform/score/Codes.h"

namespace app {
namespace {

using com::brisolt::BGT::structs::NoteRender;

bool anyNote(const BeatMarks::Beat& beat, uint8_t NoteRender::*flag) {
    // Entries past `length` are not counted, and a negative length is raised to 0 because `take`
    // requires a non-negative count.
    return std::ranges::count(beat.noteRenderArr | std::views::take(std::max(beat.length, 0)), 1, flag) > 0;
}

bool isRoll(int stroke) {
    return stroke >= 1 && stroke <= platform::score::rollStroke;
}

} // namespace

bool BeatMarks::isStrokeOrArpeggio(const Beat& beat) {
    return beat.upStroke || beat.downStroke || beat.upArpeggio || beat.downArpeggio;
}

bool BeatMarks::isArpeggio(const Beat& beat) {
    return beat.upArpeggio || beat.downArpeggio || isRoll(beat.upStroke) || isRoll(beat.downStroke);
}

bool BeatMarks::isTieBeat(const Beat& beat) {
    return anyNote(beat, &NoteRender::isTied);
}

bool BeatMarks::isStaccatoBeat(const Beat& beat) {
    return anyNote(beat, &NoteRender::isStaccato);
}

bool BeatMarks::isDeadBeat(const Beat& beat) {
    return anyNote(beat, &NoteRender::isDead);
}

bool BeatMarks::canStroke(const base::List<int>& fretArr) {
    const auto isPlayed = [&](int string) { return string >= 1 && fretArr[string] != platform::score::mutedString; };
    int runs = 0;
    for (int string = 1; string < fretArr.size(); ++string) {
        // Counts the starts of played runs. Played, muted, played, played gives 2, hence false;
        // all muted gives 0, which passes.
        runs += isPlayed(string) && !isPlayed(string - 1);
    }
    return runs <= 1;
}

} // namespace app
