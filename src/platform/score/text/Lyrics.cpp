/*
 * Cuts each verse of a bar into syllables, deals them out to the beats that are sung, and joins
 * syllables back into running text. A space, a "_" or a wide character makes a new syllable begin,
 * while "+" and punctuation hold one together. `addLyrics` gives each beat one entry per verse, in
 * the order of the verses, so that they stay in step from beat to beat.
 */
#include "platform/score/text/Lyrics.h"

#include "base/Text.h"
#include "platform/score/text/Scanner.h"

#include <algorithm>

namespace platform::score {
namespace {

constexpr size_t maxVerses = 32;

bool isPunctuation(char32_t character) {
    return std::u32string_view(U"，。、！？；：…）」』”,.!?:)").find(character) != std::u32string_view::npos;
}

/// A skipped beat has an empty syllable.
std::vector<std::string> syllablesOf(std::string_view text) {
    std::vector<std::string> syllables;
    char32_t previous = ' ';
    for (const char32_t character : base::toUtf32(text)) {
        const bool isJoined = character == '+' || previous == '+' || isPunctuation(character);
        const bool followsBreak = base::isSpace(previous) || previous == '_';
        if (character == '_') {
            syllables.emplace_back();
        } else if (!base::isSpace(character)) {
            // "la你好+吗" gives "la", "你" and "好+吗": a wide character opens a syllable, and so does
            // whatever follows one, unless a "+" or punctuation joins them.
            if (followsBreak || (!isJoined && (base::isWide(character) || base::isWide(previous))))
                syllables.emplace_back();
            // There is a syllable to add to, because `previous` starts as a space and so the first
            // visible character opens one.
            syllables.back() += base::toUtf8(character);
        }
        previous = character;
    }
    return syllables;
}

bool isStruck(const Gesture& gesture) {
    return gesture.kind != Gesture::Kind::Hold && !gesture.effects.isTied;
}

} // namespace

bool endsWord(std::string_view syllable) {
    char32_t last = 0;
    while (!syllable.empty())
        last = base::takeCharacter(syllable);
    return !base::isWide(last) && last != U'-';
}

void appendSyllable(std::string& sung, std::string_view syllable) {
    if (syllable.empty())
        return;
    std::string_view rest = syllable;
    const bool startsWide = base::isWide(base::takeCharacter(rest));
    // "Hel-" and then "lo" make "Hello", but "la" and then "la" make "la+la".
    if (sung.ends_with('-'))
        sung.pop_back();
    else if (!sung.empty() && endsWord(sung) && !startsWide)
        sung += '+';
    sung += syllable;
}

void addLyrics(Voice& beats, std::span<const std::string_view> verses, bool tiesTakeSyllables) {
    if (verses.size() > maxVerses)
        Scanner(verses[maxVerses]).fail("too many verses");
    for (const std::string_view verse : verses) {
        std::vector<std::string> syllables = syllablesOf(verse);
        auto next = syllables.begin();
        for (Beat& beat : beats) {
            const bool isSung =
                tiesTakeSyllables ? !beat.gestures.empty() : std::ranges::any_of(beat.gestures, isStruck);
            // A beat that is not sung gets an empty entry and leaves `next` where it is, for a
            // later beat.
            beat.syllables.push_back(isSung && next != syllables.end() ? std::move(*next++) : std::string());
        }
        if (next != syllables.end())
            Scanner(verse).fail("there are more syllables than beats to sing");
    }
}

} // namespace platform::score
