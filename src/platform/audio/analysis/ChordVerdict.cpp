#include "platform/audio/analysis/ChordVerdict.h"

#include <algorithm>

namespace platform::audio {
namespace {

/// Many a fair strum misses a string, so one tone may be lacking, as long as no string sounds in its place.
///
/// A string fretted one off sounds a semitone from its tone. Beside the fundamental of a lacking tone no other tone of
/// a chord of thirds and fifths lies, nor any of their harmonics up to the fifth within a guitar's range, so whatever
/// sounds there is that string, however it was fretted. A tone that is there must outdo its neighbour with its own
/// partials, those that are no other note's third or fifth harmonic, or the neighbour is the string and the tone only
/// some other note's harmonic.
bool hasTones(const NoteMatch& match, const ChordRules& rules) {
    const bool complete = match.weakestClass > rules.audibleTone &&
                          match.strongestBesideWeakest <= std::max(match.weakestClassOwn, rules.harmlessStranger);
    const bool oneToneShort = match.nextWeakestClass > rules.solidTone && match.polyphony > rules.minPolyphony &&
                              match.strongestInPlaceOfWeakest <= rules.solidTone &&
                              match.strongestBesideWeakest <= rules.harmlessStranger;
    // A stranger fainter than a tone would have to be to count as heard is no string of the strum either. A string left
    // out rings in sympathy, but never as loud as a solid tone; only a struck one gets that loud.
    const float faintestTone = std::max(match.weakestClass, rules.audibleTone) + rules.harmlessStranger;
    const bool sympathetic = match.strongestStranger < rules.solidTone;
    return (complete || oneToneShort) && faintestTone > match.strongestStrangerOffOpenStrings &&
           (sympathetic || faintestTone > match.strongestStranger);
}

} // namespace

bool holdsChord(const NoteMatch& match, const ChordRules& rules) {
    return hasTones(match, rules) && match.strongestStranger < rules.maxStranger &&
           match.explained > rules.minExplained && match.tonality > rules.minTonality &&
           match.driftCents < rules.maxDriftCents && match.growth > rules.minGrowth;
}

} // namespace platform::audio
