/*
 * Turns one bar of a voice into beats: the durations come first, then one token for each beat,
 * made of pieces joined by "+" with techniques in brackets after them. `read` pairs the two, and
 * `readBeat` collects the gestures, checks that the track can play them and lays the running
 * techniques over them. The dynamic and the running techniques stay in the reader from beat to
 * beat and from bar to bar, so one reader must take a voice's bars in order.
 */
#include "platform/score/text/VoiceReader.h"

#include "platform/score/model/Voicing.h"

#include <algorithm>
#include <bit>

namespace platform::score {
namespace {

using Kind = Gesture::Kind;

constexpr int maxBeats = 256;
constexpr size_t maxGestures = 16;
constexpr int maxString = 9;
constexpr int maxFret = 30;

Duration readDuration(Scanner& token) {
    const Scanner start = token;
    Duration duration{.value = token.number(1, 64)};
    // The double dot is tried first, or the single one would match and leave the other dot to fail
    // as unread text.
    duration.dots = token.accept("..") ? 2 : token.accept('.');
    if (token.accept('/'))
        duration.tuplet = token.number(2, 13);
    // Only powers of two pass, so 12 is refused though it lies between 1 and 64, and 8 is the one
    // tuplet refused between 2 and 13.
    if (!std::has_single_bit(static_cast<unsigned>(duration.value)) || duration.tuplet == 8)
        start.fail("there is no such duration");
    return duration;
}

std::vector<Duration> readDurations(Scanner& scanner) {
    std::vector<Duration> durations;
    scanner.expect('`');
    for (Scanner token = scanner.token(); !token.atEnd(); token = scanner.token()) {
        const Duration duration = readDuration(token);
        // "4*3 8" gives three quarters and an eighth. The count is capped as well as the sum, so
        // the list cannot grow far before the check below.
        durations.insert(durations.end(), token.accept('*') ? token.number(1, maxBeats) : 1, duration);
        token.expectEnd();
        if (durations.size() > maxBeats)
            token.fail("too many beats for one bar");
    }
    if (durations.empty())
        scanner.fail("expected a duration");
    scanner.expect('`');
    return durations;
}

NoteEffects readMarks(Scanner& token) {
    NoteEffects effects;
    while (token.atOneOf(">.x~")) {
        const char mark = token.take();
        effects.isAccented |= mark == '>';
        effects.isStaccato |= mark == '.';
        effects.isDead |= mark == 'x';
        effects.isTied |= mark == '~';
    }
    return effects;
}

int readString(Scanner& token) {
    if (!token.atOneOf("123456789"))
        token.fail("expected a string number");
    return token.take() - '0';
}

Gesture readStrum(Scanner& token, BeatEffects& beat, NoteEffects effects) {
    const char letter = token.take();
    beat.stroke = letter == 'u' || letter == 'W' ? Stroke::Up : Stroke::Down;
    beat.isRolled = letter == 'w' || letter == 'W';
    beat.isRasgueado = letter == 'r';
    beat.isSlap = letter == 's';
    effects.isDead |= beat.isSlap;

    // A range needs both ends, one digit each, in either order: "d42" and "d24" cover strings 2 to
    // 4. Without one, the strum spans 1 to 9, whatever the track has.
    const bool hasRange = token.atDigit();
    const int one = hasRange ? readString(token) : 1;
    const int other = hasRange ? readString(token) : maxString;
    return {Kind::ChordRange, std::min(one, other), std::max(one, other), 0, {}, effects};
}

Gesture readFret(Scanner& token, const Track& track, NoteEffects effects) {
    Gesture gesture{.kind = Kind::Fret, .string = token.number(1, track.stringCount()), .effects = effects};
    token.expect(':');
    if (token.accept('x'))
        gesture.effects.isDead = true;
    else
        gesture.value = token.number(0, maxFret);
    return gesture;
}

/// Reads what stands between two "+", but for its brackets.
void readGestures(Scanner& token, Beat& beat, const Track& track) {
    auto& gestures = beat.gestures;
    const NoteEffects effects = readMarks(token);
    if (token.accept('-')) {
        gestures.push_back({.kind = Kind::Hold, .effects = effects});
    } else if (token.atOneOf("duwWsr")) {
        gestures.push_back(readStrum(token, beat.effects, effects));
    } else if (token.accept('p')) {
        gestures.push_back({.kind = Kind::Pitch, .value = token.number(0, 127), .effects = effects});
    } else if (token.atOneOf("ABCDEFG")) {
        const auto [pitch, spelling] = token.pitch();
        gestures.push_back({.kind = Kind::Pitch, .value = pitch, .spelling = spelling, .effects = effects});
    } else if (token.rest().substr(0, 2).ends_with(':')) {
        // Must come before the branch for digits, which would take the 3 of "3:2" for a string of
        // the chord.
        gestures.push_back(readFret(token, track, effects));
    } else if (token.atDigit() || token.peek() == 'T') {
        if (token.accept('T'))
            gestures.push_back({.kind = Kind::ChordBass, .effects = effects});
        while (token.atDigit())
            gestures.push_back({.kind = Kind::ChordString, .string = readString(token), .effects = effects});
    } else {
        token.fail("expected a beat");
    }
}

/// Whether every fret and pitch of a beat has a string of its own.
bool isPlayable(const Beat& beat, const Track& track) {
    // Bit n stands for string n, so a second fret on one string shows at once. Strums and chord
    // strings are not counted.
    unsigned fretted = 0;
    std::vector<int> pitches;
    for (const Gesture& gesture : beat.gestures) {
        if (gesture.kind == Kind::Pitch)
            pitches.push_back(gesture.value);
        if (gesture.kind != Kind::Fret)
            continue;
        const unsigned string = 1u << gesture.string;
        if (fretted & string)
            return false;
        fretted |= string;
    }
    if (pitches.empty())
        return true;
    std::vector<Note> taken;
    for (int string = 1; string <= track.stringCount(); ++string) {
        if (fretted & 1u << string)
            taken.push_back({.string = string});
    }
    // From the highest pitch down, each is given a string that is then listed as taken for the
    // rest.
    std::ranges::sort(pitches, std::greater());
    for (const int pitch : pitches) {
        const std::optional<int> string = stringFor(track, pitch, taken);
        if (!string)
            return false;
        taken.push_back({.string = *string});
    }
    return true;
}

void apply(const Technique& technique, Beat& beat, std::span<Gesture> gestures) {
    // The first call reaches the beat even when it has no gestures, as in a rest. The beat's part
    // runs again for each gesture, so a technique must bear being applied more than once.
    NoteEffects ofNoNote;
    technique.applyTo(beat.effects, ofNoNote);
    for (Gesture& gesture : gestures)
        technique.applyTo(beat.effects, gesture.effects);
}

} // namespace

Voice VoiceReader::read(Scanner& scanner, const Track& track, std::pmr::memory_resource* memory) {
    const std::vector<Duration> durations = readDurations(scanner);
    scanner.skipSpace().expect(',');
    Voice voice;
    voice.reserve(durations.size());
    for (Scanner token = scanner.token(); !token.atEnd(); token = scanner.token()) {
        if (voice.size() == maxBeats)
            token.fail("too many beats for one bar");
        // The last duration serves the beats left over: "4 8" with four beats gives a quarter and
        // three eighths.
        const Duration duration = durations[std::min(voice.size(), durations.size() - 1)];
        Beat& beat = voice.emplace_back(readBeat(token, track, memory));
        beat.duration = duration;
        beat.ticks = duration.ticks();
    }
    if (voice.size() < durations.size())
        scanner.fail("there are more durations than beats");
    return voice;
}

Beat VoiceReader::readBeat(Scanner token, const Track& track, std::pmr::memory_resource* memory) {
    const Scanner start = token;
    // A copy, because the brackets of this beat may start or end runs in `_running`.
    const std::vector<Technique> runningBefore = _running;
    Beat beat{.gestures = std::pmr::vector<Gesture>(memory),
              .notes = std::pmr::vector<Note>(memory),
              .effects = {.dynamic = _dynamic}};
    // Each "+" joins one more piece, which gives a gesture or a few.
    beat.gestures.reserve(std::ranges::count(token.rest(), '+') + 1);
    if (token.accept('o') || token.accept('O')) {
        readTechniques(token, beat, {});
    } else {
        do {
            // Marks where this piece begins, so that a technique without a sign reaches its
            // gestures and not those of earlier pieces.
            const size_t first = beat.gestures.size();
            readGestures(token, beat, track);
            readTechniques(token, beat, std::span(beat.gestures).subspan(first));
        } while (token.accept('+'));
    }
    token.expectEnd();
    if (beat.gestures.size() > maxGestures || !isPlayable(beat, track))
        start.fail("the track has no strings for these notes");

    // A run that this beat ends is gone from `_running` but still covers it, unless it leads on:
    // begun on beat 1 and ended on beat 3, a technique that leads on marks beats 1 and 2, another
    // all three. This comes before the loop below, so that a new value given here replaces the
    // old.
    for (const Technique& technique : runningBefore) {
        if (!technique.leadsOn())
            apply(technique, beat, beat.gestures);
    }
    for (const Technique& technique : _running)
        apply(technique, beat, beat.gestures);
    _dynamic = beat.effects.dynamic;
    return beat;
}

void VoiceReader::readTechniques(Scanner& token, Beat& beat, std::span<Gesture> gestures) {
    if (!token.accept('('))
        return;
    while (!token.skipSpace().accept(')')) {
        if (token.accept("text=")) {
            beat.text = token.quoted();
            continue;
        }
        const char sign = token.atOneOf("+-") ? token.take() : '\0';
        const Technique technique = Technique::read(token);
        // Both signs first drop the running technique with the same `apply`, so "+" with a new
        // value replaces the old run instead of adding a second.
        if (sign == '\0')
            apply(technique, beat, gestures);
        else
            std::erase_if(_running, [&](const Technique& running) { return running.apply == technique.apply; });
        if (sign == '+')
            _running.push_back(technique);
    }
}

} // namespace platform::score
