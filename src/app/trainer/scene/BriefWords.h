// What the score brief says and shows: the prompt keys of a tempo and a time signature, the brief's lines and title.
#pragma once

#include "base/List.h"

#include <cstdint>
#include <string>
#include <vector>

namespace app {

using base::List;

struct BriefWords {
    /// Digit by digit: 105 is "一百, 零, 五", 120 "一百, 二, 十", 75 "七, 十, 五"; from 300 on only "三百".
    static std::vector<std::string> tempoKeys(int tempo);
    /// The whole-phrase prompt ("4分之3拍") when there is one, else denominator, "分之", numerator, "拍".
    static std::vector<std::string> timeSignatureKeys(int numerator, int denominator);
    /// "1. 拍号 <b>3/4</b>\n2. 节拍速度 <b>105</b>\n3. 变调夹 <b>2品</b>\n", and "4. 非标准调弦" for another tuning.
    static std::string lines(int numerator, int denominator, int tempo, int capo, bool nonStandardTuning);
    /// The part before the first "_" of the scene's title, else the score's own, else "未命名".
    static std::string title(const std::string& sceneTitle, const std::string& scoreTitle);
    /// Whether the tuning differs from the instrument's standard one on any of its strings.
    static bool isNonStandardTuning(const List<uint8_t>& tuneArr, int stringCount);

    static constexpr uint8_t ukuleleTuning[] = {69, 64, 60, 67};
    static constexpr uint8_t guitarTuning[] = {64, 59, 55, 50, 45, 40};
};

} // namespace app
