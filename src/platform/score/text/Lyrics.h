// Cuts a bar's lyrics into syllables and hands them to its beats.
#pragma once

#include "platform/score/model/Beat.h"

#include <span>
#include <string>
#include <string_view>

namespace platform::score {

/// Whether the next syllable starts a word of its own: this one ends in a letter or the like, not in a hyphen or a wide
/// character.
bool endsWord(std::string_view syllable);

/// Sings one more syllable on a beat. Words stay apart, with the "+" that would join them in the text; the halves of a
/// hyphenated word, and wide characters, run together.
void appendSyllable(std::string& sung, std::string_view syllable);

/// Throws a `SyntaxError` for a verse with more syllables than the bar has beats to sing.
void addLyrics(Voice& beats, std::span<const std::string_view> verses, bool tiesTakeSyllables);

} // namespace platform::score
