/*
 * Builds the chord sheet in three passes. momentsOf merges the chords of one track and the
 * syllables of another into a map ordered by time; wordsOf joins these into units that must stay
 * whole; linesOf writes them out, halving a passage until each part fits or is a single word. The
 * chord in force is carried from word to word, so that a mark appears only at a change or at the
 * start of a line.
 */
#include "server/catalogue/LyricSheet.h"

#include "base/Text.h"
#include "platform/score/model/Timeline.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <ranges>
#include <utility>

namespace server {

namespace {

using namespace platform::score;

// In fifths of a Chinese character.
constexpr int chineseWidth = 5;
constexpr int latinWidth = 2;
// Room for 16 Chinese characters and two Latin letters, or for 42 Latin letters.
constexpr int longestLine = 84;
constexpr std::string_view chordGap = "      ";

struct Moment {
    // Set only where the chord changes; empty means that the previous one goes on.
    std::string chord;
    std::string syllable;
    bool opensBar = false;
};

// A chord and a syllable that fall on the same tick meet in one Moment, whichever track each comes
// from.
std::map<Ticks, Moment> momentsOf(const Score& score, int chordTrack) {
    const Timeline timeline(score);
    const int lyricsTrack = score.lyricsTrack();
    std::map<Ticks, Moment> moments;
    std::string chordInForce;
    for (int bar = 0; bar < timeline.size(); ++bar) {
        // Gives each bar an entry, even a silent one, so the map is empty only for a score without
        // bars.
        moments[timeline[bar].start].opensBar = true;
        const Measure& accompaniment = timeline.measure(chordTrack, bar);
        for (const PlacedChord& chord : accompaniment.chords) {
            // A chord's beat is the number of beats before it: on beat 2 it sounds after the
            // lengths of beats 0 and 1.
            Ticks time = timeline[bar].start;
            for (const Beat& beat : accompaniment.beats() | std::views::take(chord.beat))
                time += beat.ticks;
            // The exchange stores the new name and returns the old, so C, C, F leaves marks at the
            // first C and at F, across bar lines too.
            if (std::exchange(chordInForce, chord.shape.name) != chord.shape.name)
                moments[time].chord = chord.shape.name;
        }
        if (lyricsTrack == noTrack)
            continue;
        Ticks time = timeline[bar].start;
        for (const Beat& beat : timeline.measure(lyricsTrack, bar).beats()) {
            if (const std::string& syllable = timeline.syllable(lyricsTrack, beat, bar); !syllable.empty())
                moments[time].syllable = syllable;
            time += beat.ticks;
        }
    }
    return moments;
}

/// What a line break may not part: a Chinese character, a Latin word, or a chord on which nothing is sung.
struct Word {
    Ticks time = 0;
    Ticks pause = 0;   ///< Since the syllable before it began.
    std::string chord; ///< The one in force at its start.
    // The one in force at its last syllable. The next word is marked only if it starts on another.
    std::string lastChord;
    std::string text; ///< With the marks of the chords that change within it.
    // Counts only what append() adds; chord marks take no room.
    int width = 0;
    bool isCapitalised = false;
    bool opensBar = false;

    void append(std::string_view letters) {
        text += letters;
        for (const char32_t character : base::toUtf32(letters))
            width += character < 0x80 ? latinWidth : chineseWidth;
    }
};

std::string markOf(std::string_view chord) {
    return chord.empty() ? "" : fmt::format("[{}]", chord);
}

// Needs at least one moment, since the last one is read at the end.
std::vector<Word> wordsOf(const std::map<Ticks, Moment>& moments) {
    std::vector<Word> words;
    std::string chord;
    bool chordIsSung = true;
    bool isInWord = false;
    Ticks lastSyllable = 0;
    // Gives a chord that nobody sang on a blank word of its own. Inside a hyphenated word it does
    // nothing, as a gap would tear the word apart.
    const auto standAlone = [&](Ticks time) {
        if (!chordIsSung && !isInWord)
            words.emplace_back(time, 0, chord, chord).append(chordGap);
    };

    for (const auto& [time, moment] : moments) {
        if (!moment.chord.empty()) {
            standAlone(time);
            chord = moment.chord;
            chordIsSung = false;
        }
        std::string_view syllable = moment.syllable;
        if (syllable.empty())
            continue;

        // A syllable either starts a word or continues one. "twin-" on C and "kle" on F become one
        // word, "twin[F]kle ".
        const bool isCapital = syllable.front() >= 'A' && syllable.front() <= 'Z';
        if (!isInWord)
            words.push_back({.time = time,
                             .pause = time - lastSyllable,
                             .chord = chord,
                             .isCapitalised = isCapital,
                             .opensBar = moment.opensBar});
        else if (!chordIsSung)
            words.back().text += markOf(chord);
        words.back().lastChord = chord;
        // A closing hyphen means that the word goes on; the bool then cuts off that one byte
        // below. A finished word gets a space only after an ASCII ending, so Chinese characters
        // stay together.
        isInWord = syllable.ends_with('-');
        words.back().append(syllable.substr(0, syllable.size() - isInWord));
        if (!isInWord && static_cast<unsigned char>(syllable.back()) < 0x80)
            words.back().append(" ");
        chordIsSung = true;
        lastSyllable = time;
    }
    // The last chord has no successor to trigger this.
    standAlone(moments.rbegin()->first);
    return words;
}

/// The format marks no line ends, so a passage is parted where a singer would breathe: after a long note, before a
/// capital letter, at a bar line, and near its middle.
size_t bestBreak(std::span<const Word> words) {
    // At least 1, so that words at a single time do not divide by zero.
    const double length = static_cast<double>(std::max<Ticks>(words.back().time - words.front().time, 1));
    const auto merit = [&](const Word& word) {
        // A pause earns up to 1, and distance from the middle costs up to 0.5. A capital after a
        // half note, at a bar line a quarter of the way in, scores 0.5 + 0.7 + 0.05 - 0.125 =
        // 1.125.
        const double pause = static_cast<double>(std::min(word.pause, wholeNote)) / wholeNote;
        const double offCentre = static_cast<double>(word.time - words.front().time) / length - 0.5;
        const bool opensSentence = word.isCapitalised && word.pause > wholeNote / 4;
        return pause + (opensSentence ? 0.7 : 0) + (word.opensBar ? 0.05 : 0) - 2 * offCentre * offCentre;
    };
    // The first word is left out, so both parts hold something and the recursion in linesOf ends.
    // There must be two words or more.
    return std::ranges::max_element(words.subspan(1), {}, merit) - words.begin();
}

std::string linesOf(std::span<const Word> words) {
    std::string line;
    int width = 0;
    // Starts empty in each call, which is why every line restates its chord.
    std::string_view chord;
    for (const Word& word : words) {
        if (word.chord != chord)
            line += markOf(word.chord);
        chord = word.lastChord;
        line += word.text;
        width += word.width;
    }
    // A single word that is too wide stays whole.
    if (width <= longestLine || words.size() == 1)
        return base::trimEnd(line);
    const size_t middle = bestBreak(words);
    return linesOf(words.first(middle)) + "\n" + linesOf(words.subspan(middle));
}

} // namespace

std::string lyricSheet(const Score& score, int chordTrack) {
    return linesOf(wordsOf(momentsOf(score, chordTrack)));
}

} // namespace server
