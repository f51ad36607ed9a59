/*
 * Turns a score's tempo, time signature, capo and tuning into voice prompt keys and into the text
 * shown on the score brief. The key builders return ordered lists, mixing fixed prompt names with
 * keys looked up in AITLocalizationConfig, for the caller to speak in sequence. The text builders
 * make display strings and look nothing up. No state is kept, so the methods can be called in any
 * order.
 */
#include "app/trainer/scene/BriefWords.h"

#include "app/voice/prompts/AITLocalizationConfig.h"

#include <fmt/format.h>

#include <span>

namespace app {

namespace {

std::string numberKey(int digit) {
    return AITLocalizationConfig::GetNumberKey(std::to_string(digit));
}

} // namespace

std::vector<std::string> BriefWords::tempoKeys(int tempo) {
    // A negative tempo is read as 0, so no minus sign can reach the digit arithmetic below.
    const std::string digits = std::to_string(std::max(tempo, 0));
    const auto digit = [&](size_t i) { return digits[i] - '0'; };
    std::vector<std::string> keys;
    if (digits.size() == 1) {
        keys.push_back(numberKey(digit(0)));
    } else if (digits.size() == 2) {
        keys.push_back(numberKey(digit(0)));
        keys.push_back("number10");
        // A round ten stops after the ten: 80 gives the key of 8 and "number10".
        if (digit(1) != 0)
            keys.push_back(numberKey(digit(1)));
    } else if (digit(0) >= 3 || digits.size() > 3) {
        keys.push_back("number3Bai");
    } else {
        keys.push_back(digit(0) == 1 ? "number1Bai" : "number2Bai");
        // Exactly 100 or 200 needs only its hundreds key. 110 adds the key of 1 and "number10",
        // while the zero in 105 is spoken without a ten after it.
        if (digits.substr(1) != "00") {
            keys.push_back(numberKey(digit(1)));
            if (digit(1) != 0)
                keys.push_back("number10");
            if (digit(2) != 0)
                keys.push_back(numberKey(digit(2)));
        }
    }
    return keys;
}

std::vector<std::string> BriefWords::timeSignatureKeys(int numerator, int denominator) {
    const std::string whole =
        AITLocalizationConfig::GetBeatDurationsKey(fmt::format("{}分之{}拍", denominator, numerator));
    // An empty key means there is no whole phrase for this signature, so it is put together from
    // four parts.
    if (!whole.empty())
        return {whole};
    return {numberKey(denominator), "rhythm_group_text3", numberKey(numerator), "rhythm_group_text4"};
}

std::string BriefWords::lines(int numerator, int denominator, int tempo, int capo, bool nonStandardTuning) {
    std::string text = fmt::format("1. 拍号 <b>{0}/{1}</b>\n2. 节拍速度 <b>{2}</b>\n", numerator, denominator, tempo);
    if (capo > 0)
        text += fmt::format("3. 变调夹 <b>{0}品</b>\n", capo);
    if (nonStandardTuning)
        text += "4. 非标准调弦";
    return text;
}

std::string BriefWords::title(const std::string& sceneTitle, const std::string& scoreTitle) {
    if (!sceneTitle.empty())
        return sceneTitle.substr(0, sceneTitle.find('_'));
    return scoreTitle.empty() ? "未命名" : scoreTitle;
}

bool BriefWords::isNonStandardTuning(const List<uint8_t>& tuneArr, int stringCount) {
    const std::span<const uint8_t> standard =
        stringCount == 4 ? std::span<const uint8_t>(ukuleleTuning) : std::span<const uint8_t>(guitarTuning);
    // Only strings present in both lists are compared, so an empty tuning counts as standard.
    for (int string = 0; string < std::min(tuneArr.size(), static_cast<int>(standard.size())); ++string)
        if (tuneArr[string] != standard[string])
            return true;
    return false;
}

} // namespace app
