#include "platform/audio/analysis/ChordJudgement.h"

#include "platform/audio/analysis/ChordVerdict.h"

namespace platform::audio {
namespace {

/// The grader looks at strokes that may be cut short by the next one, so it forgives more foreign sound than the
/// chord checker, which waits for a strum to ring out. Whether the sound rings like strings the stroke judge asks.
constexpr ChordRules StrokeRules{
    .harmlessStranger = 0.1f, .minExplained = 0.75f, .minTonality = 0.25f, .maxDriftCents = 12, .minGrowth = 0.45f};

} // namespace

bool soundsChord(const NoteMatch& match) {
    // A string fretted a semitone off sounds near the tone it should have made; louder than that tone, it took its
    // place, whether it holds its pitch or blurs with a neighbour into one wandering peak.
    return holdsChord(match, StrokeRules) && match.mostOutdoneTone <= 1;
}

} // namespace platform::audio
