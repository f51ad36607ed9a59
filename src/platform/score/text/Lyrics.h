// Cuts a bar's lyrics into syllables and hands them to its beats.
#pragma once

#include "platform/score/model/Beat.h"

#include <span>
#include <string_view>

namespace platform::score {

/// Chinese characters and their like, which are a syllable each and about twice as wide as a letter.
bool isWide(char32_t character);

/// Throws a `SyntaxError` for a verse with more syllables than the bar has beats to sing.
void addLyrics(Voice& beats, std::span<const std::string_view> verses, bool tiesTakeSyllables);

} // namespace platform::score
