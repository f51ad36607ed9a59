/*
 * Finds a fingering for a named chord and a tuning. A usual shape comes from tables of fixed and
 * movable shapes where the tuning has them, and otherwise from a search over one hand position at
 * a time. The easier sets gather candidates in order of preference and take the first without a
 * barre. Where nothing fits, the song's own name and frets come back, so arrange has an answer for
 * each chord. Frets and tunings run from the lowest string up.
 */
#include "platform/score/chords/ChordBook.h"

#include "platform/score/chords/Hand.h"

#include <algorithm>
#include <functional>

namespace platform::score::chords {
namespace {

constexpr int octave = 12;
constexpr int fifth = 7;
// Frets above the position that the hand still reaches: from position 5 up to fret 8.
constexpr int handSpan = 3;
// Bounds both the search and the barre of the fifth-string forms.
constexpr int highestPosition = 9;
constexpr int beginnerFingers = 3;
constexpr int allFingers = 4;
constexpr size_t mostStrings = 8;

using Entry = std::pair<std::string_view, std::string_view>;

// One mark a string, the lowest first: a digit is a fret and x an unplayed string. The name must
// equal the chord's text exactly.
constexpr Entry openGuitarShapes[] = {
    {"C", "x32010"},     {"C7", "x32310"},    {"Cmaj7", "x32000"}, {"Cadd9", "x32030"}, {"Csus4", "x33011"},
    {"C6", "x32210"},    {"C9", "x32333"},    {"C/G", "332010"},   {"C/E", "032010"},   {"D", "xx0232"},
    {"Dm", "xx0231"},    {"D7", "xx0212"},    {"Dm7", "xx0211"},   {"Dmaj7", "xx0222"}, {"Dsus2", "xx0230"},
    {"Dsus4", "xx0233"}, {"D6", "xx0202"},    {"D/F#", "200232"},  {"Fmaj7", "xx3210"}, {"G", "320003"},
    {"G7", "320001"},    {"Gmaj7", "320002"}, {"G6", "320000"},    {"Gsus4", "330013"}, {"G/B", "x20003"},
    {"B7", "x21202"},
};

/// Shapes on the open sixth and fifth strings, which a barre carries to any root.
constexpr Entry sixthStringForms[] = {{"", "022100"},     {"m", "022000"},     {"7", "020100"}, {"m7", "020000"},
                                      {"sus4", "022200"}, {"7sus4", "020200"}, {"5", "022xxx"}};
constexpr Entry fifthStringForms[] = {{"", "x02220"},     {"m", "x02210"},    {"7", "x02020"},    {"m7", "x02010"},
                                      {"maj7", "x02120"}, {"sus2", "x02200"}, {"sus4", "x02230"}, {"7sus4", "x02030"},
                                      {"dim", "x0121x"},  {"m7b5", "x0101x"}, {"5", "x022xx"}};

/// Where players prefer another shape to the one nearest the nut.
constexpr Entry ukuleleShapes[] = {{"Em", "0432"}, {"E", "4442"}};

/// The stand-ins that teachers give for the first barre chords.
constexpr std::pair<std::string_view, Entry> guitarStandIns[] = {
    {"F", {"Fmaj7", "xx3210"}}, {"Bm", {"Bm7", "x20202"}}, {"Bm7", {"Bm7", "x20202"}}, {"B", {"B7", "x21202"}}};

// The shift moves open strings too, which is how a form becomes a barre: "022100" shifted by 1 is
// 1 3 3 2 1 1, an F. Unplayed strings stay unplayed.
Frets fretsOf(std::string_view diagram, int shift = 0) {
    Frets frets;
    for (const char mark : diagram)
        frets.push_back(mark == 'x' ? unplayed : mark - '0' + shift);
    return frets;
}

template <size_t Size>
std::optional<Frets> lookUp(const Entry (&table)[Size], std::string_view key, int shift = 0) {
    const auto found = std::ranges::find(table, key, &Entry::first);
    return found == std::end(table) ? std::nullopt : std::optional(fretsOf(found->second, shift));
}

// Takes whichever form has its root lower on the neck. F lies at fret 1 on the sixth string and 8
// on the fifth, so it uses the sixth; B lies at 7 and 2, so it uses the fifth. A quality found in
// neither table, or in the fifth-string one alone with a root above the highest position, gives
// nothing and is left to the search.
std::optional<Frets> movableShape(const ChordName& chord) {
    constexpr int e = 4;
    constexpr int a = 9;
    const int sixthFret = (chord.root - e + octave) % octave;
    const int fifthFret = (chord.root - a + octave) % octave;
    const auto onSixth = lookUp(sixthStringForms, chord.quality, sixthFret);
    const auto onFifth = lookUp(fifthStringForms, chord.quality, fifthFret);
    if (onSixth && (!onFifth || sixthFret < fifthFret))
        return onSixth;
    return fifthFret <= highestPosition ? onFifth : std::nullopt;
}

/// A stand-in may add a seventh to a plain chord, but must not trade away one that the song asks for: Fmaj7 serves F,
/// and not F7.
bool keepsEveryTone(std::string_view standIn, const ChordName& asked) {
    const std::vector<int> tones = ChordName::parse(standIn)->tones();
    return std::ranges::all_of(asked.tones(), [&](int tone) { return std::ranges::count(tones, tone) > 0; });
}

bool fitsWithoutBarre(const Shape& shape, int maxFingers) {
    return !handModelOf(shape).isBar && std::ssize(pressesOf(shape)) <= maxFingers;
}

} // namespace

struct ChordBook::Limits {
    int minStrings;
    // The lowest sounding string must play the chord's bass.
    bool needsBass;
    // When empty, barres are allowed and fingers aren't counted.
    std::optional<int> fingersWithoutBarre;
};

// Compares MIDI notes, so a guitar tuned a semitone down doesn't match and goes straight to the
// search.
bool ChordBook::isStandardGuitar() const {
    return _tuning == std::vector{40, 45, 50, 55, 59, 64};
}

std::optional<Frets> ChordBook::usualShape(const ChordName& chord) const {
    std::optional<Frets> known;
    if (isStandardGuitar()) {
        known = lookUp(openGuitarShapes, chord.text());
        // The movable forms have the root as their lowest note, so they can't serve a chord that
        // names another bass.
        if (!known && chord.bassName.empty())
            known = movableShape(chord);
    } else if (_tuning == std::vector{67, 60, 64, 69}) {
        known = lookUp(ukuleleShapes, chord.text());
    }
    return known ? known : search(chord, {.minStrings = 4, .needsBass = _isGuitar});
}

NamedShape ChordBook::arrange(const std::string& name, const Frets& frets, ChordSet set) const {
    const NamedShape original{name, fingered(frets)};
    const std::optional<ChordName> chord = ChordName::parse(name);
    if (!chord || set == ChordSet::Normal)
        return original;

    if (set == ChordSet::Simple)
        return withoutBarre(chord->triad(), beginnerFingers, *chord).value_or(original);
    if (set == ChordSet::Replace)
        return handModelOf(original.shape).isBar ? withoutBarre(*chord, allFingers, *chord).value_or(original)
                                                 : original;

    // Reduce looks up the plain triad; a set that gets here otherwise keeps the full chord.
    const ChordName wanted = set == ChordSet::Reduce ? chord->triad() : *chord;
    const std::optional<Frets> usual = usualShape(wanted);
    return usual ? NamedShape{wanted.text(), fingered(*usual)} : original;
}

std::optional<NamedShape> ChordBook::withoutBarre(const ChordName& chord, int maxFingers,
                                                  const ChordName& asked) const {
    std::vector<NamedShape> candidates;
    if (const auto usual = usualShape(chord))
        candidates.push_back({chord.text(), fingered(*usual)});
    for (const auto& [hard, standIn] : guitarStandIns) {
        if (isStandardGuitar() && hard == chord.text() && keepsEveryTone(standIn.first, asked))
            candidates.push_back({std::string(standIn.first), fingered(fretsOf(standIn.second))});
    }
    // Three strings will do, and the bass is given up, to find something without a barre.
    if (const auto small = search(chord, {.minStrings = 3, .needsBass = false, .fingersWithoutBarre = maxFingers}))
        candidates.push_back({chord.text(), fingered(*small)});

    const auto fit =
        std::ranges::find_if(candidates, [&](const NamedShape& c) { return fitsWithoutBarre(c.shape, maxFingers); });
    return fit == candidates.end() ? std::nullopt : std::optional(*fit);
}

/// Tries every way to sound the chord on the top strings within one hand position, and keeps the cheapest.
std::optional<Frets> ChordBook::search(const ChordName& chord, const Limits& limits) const {
    const int stringCount = std::ssize(_tuning);
    // The work multiplies with each string, so larger instruments get no search.
    if (_tuning.size() > mostStrings)
        return std::nullopt;

    std::vector<int> allowed = chord.tones();
    std::vector<int> needed = allowed;
    // The perfect fifth is the tone to leave out, on a guitar from four tones up and elsewhere
    // when the tones outnumber the strings. C7 has 0, 4, 7 and 10 and needs 0, 4 and 10; 7 may
    // still sound. A diminished fifth isn't erased.
    if (std::ssize(needed) > (_isGuitar ? 3 : stringCount))
        std::erase(needed, (chord.root + fifth) % octave);
    // Added after the needed tones were copied, since the bass has its own check on the lowest
    // sounding string.
    if (limits.needsBass)
        allowed.push_back(chord.bass);

    std::optional<Frets> best;
    int bestCost = 0;
    // Both are shared by all levels of the recursion, which must undo what it adds.
    Frets frets(stringCount, unplayed);
    std::vector<int> sounding;
    const auto consider = [&] {
        if (!std::ranges::all_of(needed, [&](int tone) { return std::ranges::count(sounding, tone) > 0; }) ||
            (limits.needsBass && sounding.front() != chord.bass))
            return;
        const Shape shape = fingered(frets);
        if (std::ranges::any_of(pressesOf(shape), [](const Press& press) { return press.finger < Index; }) ||
            (limits.fingersWithoutBarre && !fitsWithoutBarre(shape, *limits.fingersWithoutBarre)))
            return;
        const int silentStrings = stringCount - std::ssize(sounding);
        // With equal difficulty, a top fret of 3 with one silent string costs 145 and beats a top
        // fret of 4 with none, at 160. On a tie the earlier find stays.
        const int cost = 40 * std::ranges::max(frets) + 25 * silentStrings + difficultyOf(shape);
        if (!best || cost < bestCost)
            std::tie(best, bestCost) = std::pair(frets, cost);
    };

    const std::function<void(int, int)> fill = [&](int string, int position) {
        if (string == stringCount)
            return consider();
        // Tries the open string first, then the position and the frets in reach: for position 5
        // that is 0, 5, 6, 7, 8.
        for (int fret = 0; fret <= position + handSpan; fret = fret == 0 ? position : fret + 1) {
            const int tone = (_tuning[string] + fret) % octave;
            // A string without an allowed tone ends its branch, so no string above the lowest
            // sounding one is ever skipped.
            if (std::ranges::count(allowed, tone) == 0)
                continue;
            frets[string] = fret;
            sounding.push_back(tone);
            fill(string + 1, position);
            sounding.pop_back();
        }
        // Later rounds start on a higher string and count on those below being unplayed.
        frets[string] = unplayed;
    };
    // Six strings with at least four sounding start from string index 0, 1 or 2. With fewer
    // strings than the minimum the loop doesn't run, and the result is empty.
    for (int lowest = 0; lowest + limits.minStrings <= stringCount; ++lowest) {
        for (int position = 1; position <= highestPosition; ++position)
            fill(lowest, position);
    }
    return best;
}

} // namespace platform::score::chords
