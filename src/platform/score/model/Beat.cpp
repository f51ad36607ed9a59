/*
 * Works out what a beat's notes say together and how long beats last; a beat whose notes are not
 * yet worked out counts as a rest.
 */
#include "platform/score/model/Beat.h"

#include <algorithm>

namespace platform::score {

// Without the rest check, all_of would call an empty beat held.
bool Beat::isHeld() const {
    return !isRest() && std::ranges::all_of(notes, [](const Note& note) { return note.effects.isTied; });
}

bool Beat::isDead() const {
    return !isRest() && std::ranges::all_of(notes, [](const Note& note) { return note.effects.isDead; });
}

int Beat::velocityOf(const Note& note) const {
    return note.effects.velocity > 0 ? note.effects.velocity : score::velocityOf(effects.dynamic);
}

Ticks ticksOf(const Voice& voice) {
    Ticks sum = 0;
    for (const Beat& beat : voice)
        sum += beat.ticks;
    return sum;
}

// In 3/4 the value still says whole note, but the ticks are three quarters of one.
Voice wholeBarRest(TimeSignature time) {
    return {Beat{.duration = {.value = 1}, .ticks = time.ticks()}};
}

} // namespace platform::score
