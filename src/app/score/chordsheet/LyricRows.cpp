/*
 * Turns sung beats or bracketed text into rows of words with chord names placed above them. Both
 * sources end in a rowOf overload that grows row.text from left to right and calls addLabel just
 * before the words that a chord belongs to, so a label's x is the width of the text so far. Once a
 * label is placed, the text before it must not change. Offsets and cuts are in bytes, and widths
 * come from the two measuring functions, which must be set.
 */
#include "app/score/chordsheet/LyricRows.h"

#include "base/Log.h"
#include "base/Text.h"

#include <cctype>

namespace app {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view roomForChord = "    ";

bool isSung(const BeatRender& beat) {
    return !beat.lyrics.empty();
}

bool isMarked(const BeatRender& beat) {
    return !beat.markName.empty();
}

/// From the last chord change at or before the first syllable; a change on the very first beat does not count.
std::span<const BeatRender> withoutOpening(std::span<const BeatRender> beats) {
    // With chords on beats 0 and 3 and the first syllable on beat 5, the row starts at beat 3;
    // with a chord on beat 0 alone it starts at beat 5.
    const size_t firstSung = std::ranges::find_if(beats, isSung) - beats.begin();
    if (firstSung == beats.size())
        return beats;
    for (size_t start = firstSung; start > 0; --start) {
        if (isMarked(beats[start]))
            return beats.subspan(start);
    }
    return beats.subspan(firstSung);
}

struct Syllable {
    std::string text;
    /// Ends in a hyphen: the word goes on in the next syllable, which joins it without the hyphen, over any beats
    /// that hold the note between them.
    bool continuesWord = false;
};

/// Latin words stand apart, Chinese characters do not. An apostrophe or a quotation mark before the first letter, as
/// in "'Twas", and accented letters keep a word Latin.
bool isLatinWord(std::string_view text) {
    const std::u32string letters = base::toUtf32(text);
    const auto first = std::ranges::find_if_not(letters, [](char32_t c) { return c < 0x80 && std::ispunct(int(c)); });
    if (first == letters.end())
        return false;
    const char32_t letter = *first;
    const bool isAccented = letter >= 0xC0 && letter <= 0x24F && letter != 0xD7 && letter != 0xF7;
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || isAccented;
}

// "hel-" becomes "hel" and goes on, "lo" becomes "lo " and ends the word; a Chinese character gets
// no space.
Syllable syllableOf(const BeatRender& beat) {
    Syllable syllable{base::replaceAll(beat.lyrics, "\n", "")};
    if (isLatinWord(syllable.text)) {
        syllable.continuesWord = syllable.text.size() > 1 && syllable.text.ends_with('-');
        if (syllable.continuesWord)
            syllable.text.pop_back();
        else
            syllable.text += ' ';
    }
    return syllable;
}

/// A chord's name in square brackets, as byte offsets that take the brackets in.
struct Marker {
    size_t begin, end;
};

// "[G]Hello [C]world" gives 0 to 3 and 9 to 12. A bracket that is never closed ends the search and
// stays in the words.
std::vector<Marker> markersIn(std::string_view line) {
    std::vector<Marker> markers;
    for (size_t open = line.find('['); open != npos; open = line.find('[', markers.back().end)) {
        const size_t close = line.find(']', open);
        if (close == npos)
            break;
        markers.push_back({open, close + 1});
    }
    return markers;
}

std::string withoutMarkers(std::string_view line) {
    std::string words(line);
    const auto markers = markersIn(line);
    // From the back, so that each removal leaves the earlier offsets valid.
    for (const Marker& marker : markers | std::views::reverse)
        words.erase(marker.begin, marker.end - marker.begin);
    return words;
}

/// What stands between "comment:" and the last closing brace that no square bracket comes before.
std::optional<std::string> commentIn(std::string_view line) {
    constexpr std::string_view keyword = "comment:";
    for (size_t at = line.find(keyword); at != npos; at = line.find(keyword, at + 1)) {
        std::string_view rest = line.substr(at + keyword.size());
        rest = rest.substr(0, rest.find_first_of("[]"));
        if (const size_t close = rest.rfind('}'); close != npos)
            return std::string(rest.substr(0, close));
    }
    return std::nullopt;
}

} // namespace

std::vector<LyricRow> LyricRows::fromBeats(std::span<const List<BeatRender>> lines) const {
    while (!lines.empty() && std::ranges::none_of(lines.back(), isSung))
        lines = lines.first(lines.size() - 1);

    std::vector<LyricRow> rows;
    for (const std::span<const BeatRender> line : lines) {
        if (std::ranges::any_of(line, isSung) || std::ranges::any_of(line, isMarked))
            rows.push_back(rowOf(rows.empty() ? withoutOpening(line) : line));
    }
    return rows;
}

std::vector<LyricRow> LyricRows::fromText(std::string_view lyrics, float availableWidth) const {
    std::vector<LyricRow> rows;
    for (const std::string& written : base::split(lyrics, '\n')) {
        std::string line = base::trim(written);
        const bool isDirective = base::contains(line, "{") && base::contains(line, "}");
        if (isDirective) {
            const auto comment = commentIn(line);
            if (!comment)
                continue;
            line = *comment;
        }
        // The names stand above the words, so they take no width here. The line is cut only once,
        // and what remains may still be too wide.
        if (textWidth(withoutMarkers(line)) >= availableWidth) {
            const size_t cut = cutOf(line, availableWidth);
            rows.push_back(rowOf(base::trim(line.substr(0, cut)), isDirective));
            line = base::trim(line.substr(cut));
        }
        rows.push_back(rowOf(line, isDirective));
    }
    return rows;
}

// Tries the spaces from the right until the first part fits. Text with no such space, as is common
// in Chinese, is halved by characters, so that no multi-byte character is split.
size_t LyricRows::cutOf(std::string_view line, float availableWidth) const {
    size_t cut = line.rfind(' ');
    while (cut != npos && textWidth(line.substr(0, cut)) >= availableWidth)
        cut = cut > 0 ? line.rfind(' ', cut - 1) : npos;
    if (cut == npos)
        cut = base::substring(line, 0, base::characterCount(line) / 2).size();

    // A chord stays whole, and with the syllable that follows it.
    for (const Marker& marker : markersIn(line)) {
        // In "[G]Hello [C]world" a cut at 10 or 12 moves back to 9 and takes [C] along to the next
        // row. A chord at the very start cannot move back, as the first row would be empty, so a
        // cut inside it goes behind it instead.
        if (cut > marker.begin && cut <= marker.end && marker.begin > 0)
            return marker.begin;
        if (cut > marker.begin && cut < marker.end)
            return marker.end;
    }
    return cut;
}

// "hel-" under a chord, a held beat and "lo" give "hello " with the name at 0: the held beat adds
// no space inside a word. Elsewhere a run of held beats adds one space at most, and a chord
// without a syllable gets four.
LyricRow LyricRows::rowOf(std::span<const BeatRender> beats) const {
    LyricRow row;
    bool isInWord = false;
    for (const BeatRender& beat : beats) {
        if (isMarked(beat)) {
            if (row.text.ends_with(roomForChord))
                row.text += ' ';
            addLabel(row, beat.markName);
        }
        if (isSung(beat)) {
            const Syllable syllable = syllableOf(beat);
            if (isMarked(beat))
                row.labels.back().syllableWidth = textWidth(syllable.text);
            row.text += syllable.text;
            isInWord = syllable.continuesWord;
        } else if (isMarked(beat)) {
            row.text += roomForChord;
        } else if (!row.text.empty() && !row.text.ends_with(' ') && !isInWord) {
            row.text += ' ';
        }
    }
    // A word that the next row ends.
    if (isInWord)
        row.text += '-';
    return row;
}

LyricRow LyricRows::rowOf(std::string_view line, bool isBold) const {
    base::logInfo("{}", line);
    LyricRow row{.isBold = isBold};
    size_t done = 0;
    for (const Marker& marker : markersIn(line)) {
        // A space right after a chord means that no syllable follows it directly; two more make
        // room for its name. The index is in range because another marker still follows.
        if (done > 0 && line[done] == ' ')
            row.text += "  ";
        row.text += line.substr(done, marker.begin - done);
        addLabel(row, std::string(line.substr(marker.begin + 1, marker.end - marker.begin - 2)));
        done = marker.end;
    }
    row.text += line.substr(done);
    return row;
}

void LyricRows::addLabel(LyricRow& row, std::string name) const {
    const float minX = row.labels.empty() ? 0 : row.labels.back().x + labelWidth(row.labels.back().name);
    // If the previous name ends at 60 and the text at 40, with two spaces 12 wide, two rounds
    // reach 64. Where a space measures 0 the loop could never end, hence the second test.
    while (textWidth(row.text) < minX && textWidth(" ") > 0)
        row.text += "  ";
    row.labels.push_back({std::move(name), textWidth(row.text)});
}

} // namespace app
