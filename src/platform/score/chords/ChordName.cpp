/*
 * Reads chord symbols into notes and names notes with symbols, both through one table of
 * qualities. Parsing takes off the position, the root and the slash bass in turn, then looks up
 * what is left; naming tries the sounding notes as roots against each row. `quality` must be the
 * name of a row, because `triad` and `tones` use the lookup's result unchecked.
 */
#include "platform/score/chords/ChordName.h"

#include <algorithm>
#include <set>

namespace platform::score::chords {
namespace {

constexpr int octave = 12;
constexpr int fifth = 7;
// The index is the pitch class. A lookup by one letter can only hit the naturals, as the other
// names have two characters.
constexpr std::string_view noteNames[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

// `triad` is the name of another row and must exist in the table. `intervals` are semitones above
// the root, which comes first.
struct Quality {
    std::string_view name;
    std::string_view triad;
    std::vector<int> intervals;
};

// Notes beyond the octave are folded into it, so the ninth is 2 and not 14; chords are compared by
// pitch class, where the octave makes no difference.
const Quality qualities[] = {
    {"", "", {0, 4, 7}},           {"m", "m", {0, 3, 7}},
    {"7", "", {0, 4, 7, 10}},      {"m7", "m", {0, 3, 7, 10}},
    {"maj7", "", {0, 4, 7, 11}},   {"sus4", "", {0, 5, 7}},
    {"sus2", "", {0, 2, 7}},       {"add9", "", {0, 4, 7, 2}},
    {"6", "", {0, 4, 7, 9}},       {"m6", "m", {0, 3, 7, 9}},
    {"7sus4", "", {0, 5, 7, 10}},  {"dim", "dim", {0, 3, 6}},
    {"dim7", "dim", {0, 3, 6, 9}}, {"m7b5", "dim", {0, 3, 6, 10}},
    {"aug", "aug", {0, 4, 8}},     {"9", "", {0, 4, 7, 10, 2}},
    {"m9", "m", {0, 3, 7, 10, 2}}, {"maj9", "", {0, 4, 7, 11, 2}},
    {"madd9", "m", {0, 3, 7, 2}},  {"mmaj7", "m", {0, 3, 7, 11}},
    {"7b9", "", {0, 4, 7, 10, 1}}, {"7#9", "", {0, 4, 7, 10, 3}},
    {"11", "", {0, 5, 7, 10, 2}},  {"m11", "m", {0, 3, 7, 10, 5}},
    {"13", "", {0, 4, 7, 10, 9}},  {"5", "5", {0, 7}},
};

constexpr std::pair<std::string_view, std::string_view> spellings[] = {
    {"M", ""},       {"maj", ""},   {"min", "m"}, {"M7", "maj7"},   {"M9", "maj9"},   {"min7", "m7"},
    {"sus", "sus4"}, {"2", "sus2"}, {"+", "aug"}, {"m7-5", "m7b5"}, {"mM7", "mmaj7"}, {"add2", "add9"},
};

// Case matters: "M7" becomes "maj7", while "m7" is left alone. No usual name is itself listed as
// another spelling, so a name is replaced once at most.
const Quality* findQuality(std::string_view name) {
    for (const auto& [other, usual] : spellings) {
        if (name == other)
            name = usual;
    }
    const auto found = std::ranges::find(qualities, name, &Quality::name);
    return found == std::end(qualities) ? nullptr : found;
}

/// Takes a note off the front of `text`.
bool takeNote(std::string_view& text, std::string& name, int& pitchClass) {
    const auto letter = std::ranges::find(noteNames, text.substr(0, 1));
    if (letter == std::end(noteNames))
        return false;
    const int accidental = text.substr(1, 1) == "#" ? 1 : text.substr(1, 1) == "b" ? -1 : 0;
    // Adding an octave keeps the remainder from going negative: "Cb" is 0 - 1 + 12 = 11. The name
    // keeps the symbol's own spelling, so "Db" stays "Db" though its class is listed as "C#".
    pitchClass = (letter - std::begin(noteNames) + accidental + octave) % octave;
    name = text.substr(0, accidental ? 2 : 1);
    text.remove_prefix(name.size());
    return true;
}

// Only digits may stand between the bracket and the last character: "C(3)" becomes "C", but
// "C7(b9)" keeps its bracket, which is part of the quality.
std::string_view withoutPosition(std::string_view text) {
    const size_t open = text.rfind('(');
    const bool isPosition = open != text.npos && text.find_first_not_of("0123456789", open + 1) == text.size() - 1;
    return isPosition ? text.substr(0, open) : text;
}

} // namespace

std::optional<ChordName> ChordName::parse(std::string_view text) {
    ChordName chord;
    // Has to come before the bass is read: in "C/G(3)" the position would otherwise be left over
    // after the G and the symbol refused.
    text = withoutPosition(text);
    if (!takeNote(text, chord.rootName, chord.root))
        return std::nullopt;

    chord.bass = chord.root;
    // The bass must be a note and nothing more, so "C6/9" is refused.
    if (const size_t slash = text.find('/'); slash != text.npos) {
        std::string_view bass = text.substr(slash + 1);
        if (!takeNote(bass, chord.bassName, chord.bass) || !bass.empty())
            return std::nullopt;
        text = text.substr(0, slash);
    }

    std::string suffix(text);
    // Lets "C7(b9)" find the row "7b9".
    std::erase_if(suffix, [](char c) { return c == '(' || c == ')'; });
    const Quality* quality = findQuality(suffix);
    if (!quality)
        return std::nullopt;
    // Stores the table's name, not the suffix as written, so "Cmin" is printed as "Cm".
    chord.quality = quality->name;
    return chord;
}

std::optional<ChordName> ChordName::ofPitches(const std::vector<int>& pitches) {
    std::set<int> sounding;
    for (const int pitch : pitches)
        sounding.insert(pitch % octave);

    // The order of the pitches decides between names for the same notes: A C E G is "Am7" from A
    // and "C6" from C. A root found above the bass gives a symbol without a slash.
    for (const int pitch : pitches) {
        const int root = pitch % octave;
        for (const Quality& quality : qualities) {
            const ChordName chord{std::string(noteNames[root]), root, std::string(quality.name), "", root};
            const std::vector<int> tones = chord.tones();
            std::set<int> wanted(tones.begin(), tones.end());
            // Shapes of four notes and more often leave the fifth out.
            if (tones.size() > 3 && !sounding.contains((root + fifth) % octave))
                wanted.erase((root + fifth) % octave);
            // The match is exact, so one extra note rules a quality out. C, E and Bb give "C7",
            // the missing G having been dropped from `wanted`.
            if (wanted == sounding)
                return chord;
        }
    }
    return std::nullopt;
}

// Suspended chords fall back to the major triad: "Csus4/G" gives "C".
ChordName ChordName::triad() const {
    return {rootName, root, std::string(findQuality(quality)->triad), "", root};
}

// Keeps the order of the table's row and wraps at the octave: "A7" gives 9, 1, 4, 7.
std::vector<int> ChordName::tones() const {
    std::vector<int> tones = findQuality(quality)->intervals;
    for (int& tone : tones)
        tone = (root + tone) % octave;
    return tones;
}

std::string ChordName::text() const {
    return rootName + quality + (bassName.empty() ? "" : "/" + bassName);
}

} // namespace platform::score::chords
