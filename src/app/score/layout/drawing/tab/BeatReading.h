// Decides how tablature shows a beat: as fret digits, as marks on the chord's strings, or as one strum.
#pragma once

#include "app/score/layout/drawing/Rhythm.h"

namespace app {

struct BeatReading {
    /// `beats` are the track's, of which `beat` is one.
    BeatReading(const BeatRender& beat, const List<BeatRender>& beats);

    const BeatRender* previous;
    const BeatRender* next;
    /// The beat whose notes and stroke are shown: this one, or the strum before that it holds.
    const BeatRender* shown;

    List<int8_t> findFretArr; ///< The chord in force; absent when there is none.
    bool matchChord = false;  ///< Every note lies on that chord.
    bool hasStroke = false;
    bool isMatchTie = false; ///< Every note is tied to one of the beat before.
    bool hasHPS = false;     ///< A hammer-on, pull-off or slide leads into the beat or out of it.

    /// One line across the strings takes the place of the notes.
    bool isStrumLine() const { return hasStroke && matchChord && shown->noteRenderArr.size() > 1; }
    /// A mark takes the place of the digit.
    bool isChordTone(const NoteRender& note) const;
};

bool hasStrokeFlag(const BeatRender& beat);
/// The note of `next` that `note` is hammered, pulled or slid into; null when there is none.
const NoteRender* legatoTarget(const NoteRender& note, const BeatRender* next);

/// The strings of a beat's outermost notes. String 0 is the top one.
struct StringRange {
    int top = 0, bottom = 0;
};
StringRange stringsOf(const BeatRender& beat);

} // namespace app
