/*
 * Turns the first voice of a bar into one line of text: the time signature, the durations, and a
 * token for what the hand does on each beat. Bars that read alike share one index in a RhythmMap.
 * Given back unchanged to rearranged for the same track, such a map alters no bar's beats, because
 * each text equals the bar's own.
 */
#include "platform/score/mapping/RhythmText.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace platform::score {
namespace {

// A dotted eighth in a triplet gives "8./3", a plain quarter "4".
std::string durationToken(const Duration& duration) {
    const std::string plain = std::to_string(duration.value) + std::string(duration.dots, '.');
    return duration.tuplet ? fmt::format("{}/{}", plain, duration.tuplet) : plain;
}

// Expects a beat with a stroke, so what is not down is up. A rasgueado goes before a roll and does
// not tell its direction.
char strumLetter(const BeatEffects& effects) {
    const bool isDown = effects.stroke == Stroke::Down;
    if (effects.isRasgueado)
        return 'r';
    if (effects.isRolled)
        return isDown ? 'w' : 'W';
    return isDown ? 'd' : 'u';
}

// Marks come first, then the strings: an accented down strum over strings 1 to 4 gives ">d14", and
// plucked strings 1, 2 and 3 give "123".
std::string beatToken(const Beat& beat) {
    if (beat.isRest())
        return "o";
    if (beat.isHeld())
        return "-";

    const bool isStrum = beat.effects.stroke != Stroke::None;
    const bool isSlap = isStrum && beat.effects.isSlap && beat.isDead();
    // One marked note is enough to mark the beat, whereas isDead asks it of all notes.
    const auto anyNote = [&](bool NoteEffects::*mark) {
        return std::ranges::any_of(beat.notes, [&](const Note& note) { return note.effects.*mark; });
    };
    std::string token;
    if (anyNote(&NoteEffects::isAccented))
        token += '>';
    if (anyNote(&NoteEffects::isStaccato))
        token += '.';
    // The letter for a slap already says that the notes are dead.
    if (beat.isDead() && !isSlap)
        token += 'x';

    // Rests have returned above, so there is a first and a last note.
    if (isStrum)
        return fmt::format("{}{}{}{}", token, isSlap ? 's' : strumLetter(beat.effects), beat.notes.front().string,
                           beat.notes.back().string);
    for (const Note& note : beat.notes)
        token += std::to_string(note.string);
    return token;
}

} // namespace

std::string rhythmTextOf(const Voice& beats, TimeSignature time) {
    std::vector<std::string> durations, tokens;
    for (const Beat& beat : beats) {
        durations.push_back(durationToken(beat.duration));
        tokens.push_back(beatToken(beat));
    }
    return fmt::format("{{\\time {}/{}}},`{}`,{}", time.numerator, time.denominator, base::join(durations, " "),
                       base::join(tokens, " "));
}

RhythmMap rhythmMapOf(const Score& score, int track) {
    RhythmMap map;
    std::unordered_map<std::string, int> indexes;
    for (size_t bar = 0; bar < score.bars.size(); ++bar) {
        const std::string text = rhythmTextOf(score.tracks[track].measures[bar].beats(), score.bars[bar].time);
        // The size before the insertion is the index that a new text is about to get. Bars that
        // read A, A, B give the rules 0, 0, 1.
        const auto [entry, isNew] = indexes.try_emplace(text, std::ssize(map.texts));
        if (isNew)
            map.texts.push_back(text);
        map.rules.push_back(entry->second);
    }
    return map;
}

} // namespace platform::score
