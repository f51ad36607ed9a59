// The words that chord names are spoken with. Each is also the key of a voice prompt.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// Compound words stand before their parts, because a name is split at the first word that fits.
// clang-format off
inline constexpr std::array ChordWords{
    "大三", "大六", "大七", "大九", "小三", "小六", "小七", "小九", "属七", "属九",
    "属十一", "属十三", "降五音", "降九音", "降十一音", "降十三音", "重降", "升五音", "升九音", "升十一音",
    "升十三音", "重升", "加九", "加十一", "加十三", "减七", "增三", "挂二", "挂四", "强力五",
    "小大七", "没有五音", "升", "降", "音", "大", "小", "属", "加", "没有",
    "挂", "减", "增", "强力", "转位到", "和弦", "十一", "十二", "十三", "一",
    "二", "三", "四", "五", "六", "七", "八", "九", "十", "C",
    "D", "E", "F", "G", "A", "B"
};
// clang-format on

struct ChordWordSplit {
    std::vector<std::string> words;
    std::string rest; ///< From the first character that no word begins with; empty when all was read.
};

ChordWordSplit splitIntoChordWords(std::string_view spokenName);

} // namespace app
