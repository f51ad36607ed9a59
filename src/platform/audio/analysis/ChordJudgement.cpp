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
    return holdsChord(match, StrokeRules);
}

} // namespace platform::audio
