/*
 * Reads a measure's chord tokens and gives each chord a beat. A token is a name, then optionally
 * frets and fingers after colons, and a position after a dot. Shapes are kept by name in
 * `_shapes`, so a bare name takes the shape last spelled out or looked up for it, and the order of
 * reading matters. Input that does not fit fails at the start of its token.
 */
#include "platform/score/text/ChordReader.h"

#include "base/Text.h"
#include "platform/score/chords/ChordBook.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace platform::score {
namespace {

using Row = std::vector<int>;

constexpr size_t maxNameLength = 32;
/// Each new name may cost a search for its shape.
constexpr size_t maxNames = 1000;
constexpr int maxFret = 24;
constexpr int maxFinger = 4;
/// The records give every chord at least so many entries, and the app may write them all back.
constexpr size_t minSlots = 6;

// Open and muted strings do not count towards the low end: x32010 gives 3 - 1 = 2. With no fretted
// string at all, `lowest` stays at 24 and the result is negative, below that of any fretted row.
int stretchOf(const Row& frets) {
    int lowest = maxFret;
    for (const int fret : frets)
        lowest = fret > 0 ? std::min(lowest, fret) : lowest;
    return std::ranges::max(frets) - lowest;
}

/// Of the ways to cut `text` into `count` frets of one or two digits, keeps in `best` the one that a hand spans best.
void splitFrets(std::string_view text, size_t count, Row& row, Row& best) {
    // Only a full row that uses up the text counts, and on a tie the earlier one stays. For three
    // strings, "1012" can be 1 0 12, which spans 11, or 10 1 2, which spans 9 and is kept.
    if (text.empty() || row.size() == count) {
        if (text.empty() && row.size() == count && (best.empty() || stretchOf(row) < stretchOf(best)))
            best = row;
        return;
    }
    const auto tryFret = [&](int fret, size_t length) {
        row.push_back(fret);
        splitFrets(text.substr(length), count, row, best);
        row.pop_back();
    };
    if (text[0] == 'x')
        return tryFret(mutedString, 1);
    tryFret(text[0] - '0', 1);
    // A 0 in front is an open string by itself, and an "x" is no digit to reckon with.
    if (text.size() > 1 && text[0] != '0' && text[1] != 'x') {
        if (const int fret = 10 * (text[0] - '0') + text[1] - '0'; fret <= maxFret)
            tryFret(fret, 2);
    }
}

/// An entry for each string, "x" being -1.
Row readRow(Scanner& token, size_t count, int most) {
    const Scanner start = token;
    std::string_view text = token.until(":.");
    Row row;
    if (base::contains(text, "-")) {
        Scanner items(text);
        do
            row.push_back(items.accept('x') ? mutedString : items.number(0, most));
        while (items.accept('-'));
        items.expectEnd();
    } else if (text.find_first_not_of("0123456789x") == text.npos) {
        // Six characters also fit an instrument with fewer strings if the rest are all "x": for
        // four strings, "3210xx" is read as "3210".
        if (text.size() == minSlots && text.find_first_not_of('x', count) == text.npos)
            text = text.substr(0, count);
        Row partial;
        splitFrets(text, count, partial, row);
    }
    // Text with other characters, or with no fitting cut, leaves the row empty and is caught by
    // its size. The largest value is tested too, because splitFrets goes up to fret 24 even where
    // `most` is 4 for fingers.
    if (row.size() != count || std::ranges::max(row) > most)
        start.fail(fmt::format("expected an \"x\" or a number up to {} for each of {} strings", most, count));
    return row;
}

std::optional<Row> usualFrets(std::string_view name, const Track& track) {
    const std::optional<chords::ChordName> chord = chords::ChordName::parse(name);
    if (!chord)
        return std::nullopt;
    // The name must still be a chord that parses, but without frets there is no shape to look up,
    // so each string is muted.
    if (!track.isFretted())
        return Row(track.stringCount(), mutedString);
    // The book is given the tuning in reverse order, so the shape it finds is turned round again
    // below.
    const chords::ChordBook book({track.tuning.rbegin(), track.tuning.rend()}, track.stringCount() > 4);
    std::optional<Row> frets = book.usualShape(*chord);
    if (frets)
        std::ranges::reverse(*frets);
    return frets;
}

/// The beat that sounds at `position`.
int beatAt(const Voice& beats, Ticks position) {
    // `end` is where the current beat stops, and a position right on it belongs to the next beat:
    // with two beats of 480 ticks, 480 gives 1. The position must lie before the end of the voice,
    // or the loop would run past the last beat.
    int index = 0;
    for (Ticks end = beats.front().ticks; end <= position; end += beats[index].ticks)
        ++index;
    return index;
}

} // namespace

const ChordShape& ChordReader::readShape(Scanner& token, const Track& track) {
    const Scanner start = token;
    const std::string name = base::validUtf8(token.until(":."));
    if (name.empty() || name.size() > maxNameLength)
        start.fail("expected a chord name");
    // When the limit is reached, names already known can still be used or given a new shape.
    if (_shapes.size() >= maxNames && !_shapes.contains(name))
        start.fail("too many different chords");

    if (token.accept(':')) {
        ChordShape shape = ChordShape::fingered(name, readRow(token, track.stringCount(), maxFret));
        if (token.accept(':'))
            shape.fingers = readRow(token, track.stringCount(), maxFinger);
        // The result refers to the stored entry, which this overwrites if the name had a shape
        // before.
        return _shapes[name] = std::move(shape);
    }
    if (const auto known = _shapes.find(name); known != _shapes.end())
        return known->second;
    const std::optional<Row> frets = usualFrets(name, track);
    if (!frets)
        start.fail(fmt::format("no shape is known for the chord \"{}\"", name));
    return _shapes[name] = ChordShape::fingered(name, *frets);
}

std::vector<PlacedChord> ChordReader::read(std::span<const Scanner> tokens, const Voice& beats, const Track& track) {
    const int lastBeat = std::ssize(beats) - 1;
    std::vector<PlacedChord> placed;
    for (Scanner token : tokens) {
        const Scanner start = token;
        const ChordShape& shape = readShape(token, track);
        // Chords without a position are spread evenly by time: four of them over 1920 ticks aim at
        // 0, 480, 960 and 1440. A position past the end means the last beat, so 9 becomes 3 in a
        // measure of four beats.
        const bool isPositioned = token.accept('.');
        // The app takes a position from one pattern and may write it with a shorter one.
        int beat = isPositioned ? std::min(token.number(0, std::numeric_limits<int>::max()), lastBeat)
                                : beatAt(beats, ticksOf(beats) * std::ssize(placed) / std::ssize(tokens));
        token.expectEnd();
        // Keeps the beats strictly rising. A positioned chord replaces one on the same beat, as
        // when both were cut down to the last beat; one without a position moves to the beat after
        // the previous chord, if there is one. A position before the previous chord fails.
        if (!placed.empty() && beat <= placed.back().beat) {
            if (isPositioned && beat == placed.back().beat)
                placed.pop_back();
            else if (!isPositioned && placed.back().beat < lastBeat)
                beat = placed.back().beat + 1;
            else
                start.fail("no beat is left for this chord");
        }
        placed.push_back({beat, shape});
    }
    return placed;
}

} // namespace platform::score
