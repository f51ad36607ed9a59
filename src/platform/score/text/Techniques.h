// The techniques that may follow a note in brackets.
#pragma once

#include "platform/score/text/Scanner.h"

namespace platform::score {

/// A technique with its value, ready to be put on a beat or on one of its notes.
struct Technique {
    using Apply = void (*)(BeatEffects& beat, NoteEffects& note, int value);

    /// Reads "name" or "name=value".
    static Technique read(Scanner& scanner);

    void applyTo(BeatEffects& beat, NoteEffects& note) const { apply(beat, note, value); }
    /// Whether it leads into the next beat, so that the last beat of a run does not have it.
    bool leadsOn() const;

    Apply apply;
    int value = 0;
};

} // namespace platform::score
