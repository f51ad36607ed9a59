#include "platform/audio/analysis/ChordJudgement.h"

namespace platform::audio {
namespace {

constexpr float MinExplained = 0.75f;
constexpr float HarmlessStranger = 0.1f;
constexpr float MaxDriftCents = 12;

} // namespace

bool soundsChord(const NoteMatch& match) {
    // A string fretted a semitone off sounds near the tone it should have made; louder than that tone, it took its
    // place, whether it holds its pitch or blurs with a neighbour into one wandering peak.
    return match.explained > MinExplained && match.driftCents < MaxDriftCents && match.mostOutdoneTone <= 1 &&
           match.hasChordTones(HarmlessStranger);
}

} // namespace platform::audio
