// The small questions the rhythm lesson asks of one or two beats: marks, stroke direction, and whether two beats are
// played alike or strum the same strings.
#pragma once

#include "app/native/score/MeasureRender.h"

namespace app::rhythm {

using Notes = List<NoteRender>;

bool getIsTied(const Notes& notes);
bool getIsDead(const Notes& notes);
bool getIsStatcato(const Notes& notes);
/// False when any note is staccato, which then speaks for the beat.
bool getIsAccented(const Notes& notes);

bool getIsStroke(const BeatRender& beat);
bool isRest(const BeatRender& beat);
bool getIsSlapping(const BeatRender& beat);
/// 0 up-stroke mark set, 1 down-stroke mark set, -1 rest, 2 otherwise. The up mark is tested first.
int getStrokeUpDownType(const BeatRender& beat);

/// A rest or a beat whose notes are tied, dead, staccato, or accented without being staccato.
bool isSpecialBeat(const BeatRender& beat);
/// A sounding beat of exactly one note, as the arpeggio and alternation analyses want.
bool isSingleNote(const BeatRender& beat);

/// Both have notes, as many, on the same strings, with the same strokes and slap, and each of the tie, dead,
/// staccato and accent marks first on the same note.
bool isTheSameWayPlayTwoBeats(const BeatRender& a, const BeatRender& b);
/// The same slap, and each of the tie, dead, staccato and accent marks first on the same note (or on none).
bool sameMarks(const BeatRender& a, const BeatRender& b);
/// Equal `isEmpty`, notes on the first, and as many notes on the same strings.
bool getIsAreaEqual(const BeatRender& a, const BeatRender& b);
/// Both note lists present, as long, and on the same strings.
bool isTheSameWayOfAreaWithTwoBeats(const Notes& a, const Notes& b);

} // namespace app::rhythm
