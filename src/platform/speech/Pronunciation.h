// Rewrites a Chinese text so that the synthesiser, which reads one character at a time, says it as a teacher would.
#pragma once

#include <string>
#include <string_view>

namespace platform::speech {

/// Characters with several readings and chord letters become pinyin, and a 2 that counts becomes "两".
std::string withPronunciation(std::string_view text);

} // namespace platform::speech
