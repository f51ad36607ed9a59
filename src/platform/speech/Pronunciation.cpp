#include "platform/speech/Pronunciation.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace platform::speech {
namespace {

struct Reading {
    std::string_view written;
    std::string_view spoken;
};

// The first that fits is taken, so words stand before their characters. The bare characters get the reading that they
// have in music.
constexpr Reading Readings[] = {
    {"变调", "变 diao4 "},  {"调弦", " tiao2 弦"},  {"调音", " tiao2 音"},  {"调准", " tiao2 准"},
    {"调整", " tiao2 整"},  {"调下", " tiao2 下"},  {"重新", " chong2 新"}, {"重降", " chong2 降"},
    {"重升", " chong2 升"}, {"重复", " chong2 复"}, {"乐器", " yue4 器"},   {"音乐", "音 yue4 "},
    {"对应", "对 ying4 "},  {"为止", " wei2 止"},   {"部分", "部 fen4 "},   {"一遍", " yi2 遍"},
    {"一下", " yi2 下"},    {"一半", " yi2 半"},    {"一样", " yi2 样"},    {"一步", " yi2 步"},
    {"一次", " yi2 次"},    {"一起", " yi4 起"},    {"一点", " yi4 点"},    {"一首", " yi4 首"},
    {"一百", " yi4 百"},    {"不对", " bu2 对"},    {"不要", " bu2 要"},    {"不用", " bu2 用"},
    {"不错", " bu2 错"},    {"不够", " bu2 够"},    {"不是", " bu2 是"},    {"不变", " bu2 变"},
    {"弹", " tan2 "},       {"切", " qie1 "},       {"曲", " qu3 "},        {"拇", " mu3 "},
    {"欢", " huan1 "},
};

constexpr std::array ChordLetters{" ei1 ", " bi4 ", " xi1 ", " di4 ", " yi4 ", " ai2 fu5 ", " ji4 "};
constexpr std::array MeasureWords{"个", "种", "遍", "根"};

bool isLatin(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0;
}

/// What stands at `position`, where it needs rewriting.
std::optional<Reading> readingAt(std::string_view text, size_t position) {
    const std::string_view before = text.substr(0, position);
    const std::string_view rest = text.substr(position);
    // A chord's name or a count touches no other letter or digit: the C of "CD" or "C7" is read as it stands.
    const bool standsAlone = (before.empty() || !isLatin(before.back())) && (rest.size() == 1 || !isLatin(rest[1]));
    if (standsAlone && rest.front() >= 'A' && rest.front() <= 'G') {
        return Reading{rest.substr(0, 1), ChordLetters[rest.front() - 'A']};
    }
    const auto followsTwo = [rest](std::string_view word) { return rest.substr(1).starts_with(word); };
    if (standsAlone && rest.front() == '2' && !before.ends_with("第") &&
        std::ranges::any_of(MeasureWords, followsTwo)) {
        return Reading{"2", "两"};
    }
    const auto found =
        std::ranges::find_if(Readings, [rest](Reading reading) { return rest.starts_with(reading.written); });
    return found == std::end(Readings) ? std::nullopt : std::optional(*found);
}

} // namespace

std::string withPronunciation(std::string_view text) {
    std::string spoken;
    for (size_t position = 0; position < text.size();) {
        const std::string_view unchanged = text.substr(position, 1);
        const Reading reading = readingAt(text, position).value_or(Reading{unchanged, unchanged});
        spoken += reading.spoken;
        position += reading.written.size();
    }
    return base::trim(spoken);
}

} // namespace platform::speech
