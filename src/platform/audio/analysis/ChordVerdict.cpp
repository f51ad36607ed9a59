#include "platform/audio/analysis/ChordVerdict.h"

namespace platform::audio {
namespace {

/// Many a fair strum misses a string, so one tone may be lacking, as long as no string sounds in its place.
///
/// A string fretted one off sounds a semitone from its tone. Beside the fundamental of a lacking tone no other tone of
/// a chord of thirds and fifths lies, nor any of their harmonics up to the fifth within a guitar's range, so whatever
/// sounds there is that string, however it was fretted. A tone that is there must outdo its neighbour, or the
/// neighbour is the string and the tone only some other note's harmonic.
bool hasTones(const NoteMatch& match, const ChordRules& rules) {
    const bool complete = match.weakestClass > rules.audibleTone && match.strongestBesideWeakest < match.weakestClass;
    const bool oneToneShort = match.nextWeakestClass > rules.solidTone && match.polyphony > rules.minPolyphony &&
                              match.strongestInPlaceOfWeakest <= rules.solidTone &&
                              match.strongestBesideWeakest <= rules.harmlessStranger;
    return (complete || oneToneShort) && match.weakestClass + rules.harmlessStranger > match.strongestStranger;
}

} // namespace

bool holdsChord(const NoteMatch& match, const ChordRules& rules) {
    return hasTones(match, rules) && match.strongestStranger < rules.maxStranger &&
           match.explained > rules.minExplained && match.tonality > rules.minTonality &&
           match.driftCents < rules.maxDriftCents && match.growth > rules.minGrowth;
}

} // namespace platform::audio
