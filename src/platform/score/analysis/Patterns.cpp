/*
 * Gives each measure a texture from its struck beats, then groups the measures of a texture and
 * its mix by signature, a list of integers that is equal for measures played alike. Whether a
 * chord has been stated is carried from measure to measure, so measures must be handed over in
 * played order, starting with the first. The whole-track functions and the incremental class share
 * nextTexture and PatternFinder, and so agree. Practice runs and track roles are worked out from
 * the textures alone.
 */
#include "platform/score/analysis/Patterns.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <set>

namespace platform::score::analysis {
namespace {

constexpr int trebleStrings = 3;

bool isAttack(const PlayedBeat& beat) {
    return !beat.strings.empty() && !beat.isTied;
}

/// Four or more neighbouring strings are strummed even without an arrow.
bool isStrummed(const PlayedBeat& beat) {
    // Relies on the strings being in ascending order. Strings 2 to 5 give 5 - 2 + 1 = 4, equal to
    // the count, and are a strum; 1, 3, 4, 5 give 5 against 4 and are picked.
    const int count = std::ssize(beat.strings);
    return beat.strum != Strum::None || (count > 3 && beat.strings.back() - beat.strings.front() + 1 == count);
}

Texture textureOf(const PlayedMeasure& measure, bool underChord) {
    int strums = 0;
    int picks = 0;
    std::bitset<64> strings;
    for (const PlayedBeat& beat : measure.beats) {
        if (isAttack(beat))
            ++(isStrummed(beat) ? strums : picks);
        // Tied notes are entered as well, so a measure that just holds a note over is Melody and
        // not Empty. The clamp keeps the index in range, as set throws beyond the last bit.
        for (const int string : beat.strings)
            strings.set(std::clamp(string, 0, int(strings.size()) - 1));
    }
    if (strings.none())
        return Texture::Empty;
    // Three strums and three picks are still StrokeMix; two strums and three picks are ResolveMix.
    if (strums > 0)
        return picks == 0 ? Texture::Stroke : strums >= picks ? Texture::StrokeMix : Texture::ResolveMix;
    return underChord && picks > 1 && strings.count() > 2 ? Texture::Resolve : Texture::Melody;
}

using Signature = std::vector<int>;

/// The note lengths, and which of them are struck.
Signature rhythmOf(const PlayedMeasure& measure) {
    Signature signature;
    for (const PlayedBeat& beat : measure.beats)
        signature.insert(signature.end(), {beat.numerator, beat.denominator, isAttack(beat)});
    return signature;
}

/// The rhythm and the right hand's motions. The thumb's string and a strum's reach follow the chord, so they count
/// for nothing.
Signature patternOf(const PlayedMeasure& measure) {
    // Three numbers a beat for the rhythm, then four a beat for the motions, so measures with
    // different numbers of beats can't have equal signatures.
    Signature signature = rhythmOf(measure);
    for (const PlayedBeat& beat : measure.beats) {
        int pickedStrings = 0;
        if (isAttack(beat) && !isStrummed(beat)) {
            // Strings 1 to 3 have a bit each, and those from 4 up share bit 4: string 3 with
            // string 5 gives 8 + 16 = 24, and so does string 3 with string 6.
            for (const int string : beat.strings)
                pickedStrings |= 1 << std::min(string, trebleStrings + 1);
        }
        signature.insert(signature.end(), {static_cast<int>(beat.strum), beat.isArpeggio, beat.isDead, pickedStrings});
    }
    return signature;
}

/// Of the measure after those that `underChord` has seen, which it then has seen too: picked notes are a broken chord
/// only once a chord has been stated.
Texture nextTexture(const PlayedMeasure& measure, bool& underChord) {
    // A chord on a late beat counts for the whole of its measure.
    underChord |= std::ranges::any_of(measure.beats, [](const PlayedBeat& beat) { return beat.chord.has_value(); });
    return textureOf(measure, underChord);
}

Patterns patternsOf(const Performance& track, Texture pure, Texture mixed) {
    PatternFinder finder(pure, mixed);
    bool underChord = false;
    for (int measure = 0; measure < std::ssize(track); ++measure)
        finder.add(track[measure], measure, nextTexture(track[measure], underChord));
    return finder.patterns();
}

} // namespace

std::vector<Texture> texturesOf(const Performance& track) {
    std::vector<Texture> textures;
    bool underChord = false;
    for (const PlayedMeasure& measure : track)
        textures.push_back(nextTexture(measure, underChord));
    return textures;
}

Patterns strumPatterns(const Performance& track) {
    return patternsOf(track, Texture::Stroke, Texture::StrokeMix);
}

Patterns brokenChordPatterns(const Performance& track) {
    return patternsOf(track, Texture::Resolve, Texture::ResolveMix);
}

// The first measure of a type stands for it among the rhythms, and the first of a rhythm gives its shortest beat.
void PatternFinder::add(const PlayedMeasure& measure, int index, Texture texture) {
    if (texture != _pure && texture != _mixed)
        return;
    // Measures 3, 4 and 6 become the stretches 3 to 4 and 6 to 6.
    if (_patterns.stretches.empty() || _patterns.stretches.back().last != index - 1)
        _patterns.stretches.push_back({index, index});
    _patterns.stretches.back().last = index;

    // The size before insertion becomes the index of the new group; for a known signature
    // try_emplace keeps the stored index. The group must be appended at once to keep the two in
    // step.
    const auto [type, isNewType] = _typeOf.try_emplace(patternOf(measure), _patterns.types.size());
    if (isNewType) {
        _patterns.types.emplace_back();
        const auto [rhythm, isNewRhythm] = _rhythmOf.try_emplace(rhythmOf(measure), _patterns.rhythms.size());
        if (isNewRhythm) {
            _patterns.rhythms.emplace_back();
            // Rests count as beats here. The minimum needs at least one beat, which the textures
            // let through above imply when they come from nextTexture.
            _patterns.shortestBeats.push_back(std::ranges::min(measure.beats, {}, &PlayedBeat::seconds).seconds);
        }
        _patterns.rhythms[rhythm->second].push_back(index);
    }
    _patterns.types[type->second].push_back(index);
}

void TrackPatterns::add(const PlayedMeasure& measure) {
    // Read before the texture is appended, because size() counts the textures.
    const int index = size();
    _textures.push_back(nextTexture(measure, _underChord));
    _strums.add(measure, index, _textures.back());
    _brokenChords.add(measure, index, _textures.back());
}

std::vector<Stretch> practiceSections(const Performance& track, std::span<const int> starts, int maxLength,
                                      int minLength) {
    const std::vector<Texture> textures = texturesOf(track);
    const std::set<int> wanted(starts.begin(), starts.end());
    std::vector<Stretch> sections;
    Stretch longest{0, -1};
    for (int first = 0; first < std::ssize(track); ++first) {
        if (!wanted.empty() && !wanted.contains(first))
            continue;
        // The run may pass over other starts. Without starts, a limit of 4 and a minimum of 2 cut
        // ten sounding measures into 0 to 3, 4 to 7 and 8 to 9.
        int end = first;
        while (end < std::ssize(track) && textures[end] != Texture::Empty && (maxLength < 1 || end - first < maxLength))
            ++end;
        // The initial 0 to -1 stands for no run, and an empty run does not beat it. Of equally
        // long runs the earliest stays.
        if (end - 1 - first > longest.last - longest.first)
            longest = {first, end - 1};
        if (end - first >= std::max(minLength, 1)) {
            sections.push_back({first, end - 1});
            // The loop's increment then moves on to the first measure after the section, which
            // prevents overlaps.
            first = end - 1;
        }
    }
    if (sections.empty() && longest.last >= longest.first)
        sections.push_back(longest);
    return sections;
}

TrackRoles sniffRoles(std::span<const Performance> tracks) {
    TrackRoles roles;
    int mostMelody = 0;
    int mostChords = 0;
    for (int index = 0; index < std::ssize(tracks); ++index) {
        const std::vector<Texture> textures = texturesOf(tracks[index]);
        const int melody = std::ranges::count(textures, Texture::Melody);
        // Strums, broken chords and both mixes all count as chords.
        const int chords = std::ssize(textures) - melody - std::ranges::count(textures, Texture::Empty);
        if (chords > mostChords) {
            mostChords = chords;
            roles.chords = index;
        }
        // Melody must also outnumber the chords of its own track: 8 melody measures beside 10 of
        // chords don't qualify. One track can still hold both roles, as with 10 of melody and 3 of
        // chords. Ties go to the earlier track.
        if (melody > std::max(mostMelody, chords)) {
            mostMelody = melody;
            roles.melody = index;
        }
    }
    return roles;
}

} // namespace platform::score::analysis
