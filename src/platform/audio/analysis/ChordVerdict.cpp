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

/// Whether what a look heard is strings: the chord's harmonics, holding their pitch and ringing on. A look that holds
/// mostly the room, or the strum only at its very end, cannot tell where a string was fretted.
bool hearsStrings(const NoteMatch& match, const ChordRules& rules) {
    return match.explained > rules.minExplained && match.tonality > rules.minTonality &&
           match.driftCents < rules.maxDriftCents && match.growth > rules.minGrowth;
}

/// Whether `look` lacked the tone of `pitchClass` while, just after the strings were struck, something one fret beside
/// it sounded louder than the tone did then and than a harmless stranger. A string is louder at its own pitch than at
/// its neighbour's, even when it is damped, so that was the string fretted one off. A tone that the look heard is
/// judged by the look that hears it.
bool wasDisplaced(const NoteMatch& look, int pitchClass, const ChordRules& rules) {
    const auto tone = std::ranges::find(look.tones, pitchClass, &NoteMatch::Tone::pitchClass);
    return tone != look.tones.end() && tone->strength <= rules.audibleTone &&
           tone->besideEarly > std::max(tone->early, rules.harmlessStranger) && hearsStrings(look, rules);
}

} // namespace

bool holdsChord(const NoteMatch& match, const ChordRules& rules) {
    return hasTones(match, rules) && match.strongestStranger < rules.maxStranger && hearsStrings(match, rules);
}

bool holdsChord(std::span<const NoteMatch> strumLooks, const ChordRules& rules) {
    if (strumLooks.empty() || !holdsChord(strumLooks.back(), rules)) {
        return false;
    }
    const NoteMatch& look = strumLooks.back();
    if (look.tones.empty()) {
        return true;
    }
    // Only the weakest tone of a look may be lacking; the others it hears.
    const int weakest = look.tones.front().pitchClass;
    return std::ranges::none_of(strumLooks,
                                [&](const NoteMatch& earlier) { return wasDisplaced(earlier, weakest, rules); });
}

} // namespace platform::audio
