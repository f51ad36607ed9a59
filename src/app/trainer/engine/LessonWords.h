// The speech player and the prompt keys that the lesson's steps make from numbers: counts, strings and frets.
#pragma once

#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"

#include <fmt/format.h>

namespace app::lessonWords {

inline AITTS::AITTSPlayer& voice() {
    return AITTS::AITTSPlayer::Instance();
}

/// "N个"
inline std::string countKey(int count) {
    return AITLocalizationConfig::GetCountNumbersKey(fmt::format("{}个", count));
}

/// "N弦", string N counted from 1.
inline std::string stringKey(int string) {
    return AITLocalizationConfig::GetStringsKey(fmt::format("{}弦", string));
}

/// "第N弦"
inline std::string atStringKey(int string) {
    return AITLocalizationConfig::GetAtStringsKey(fmt::format("第{}弦", string));
}

/// "N根弦"
inline std::string stringCountKey(int count) {
    return AITLocalizationConfig::GetCountStringsKey(fmt::format("{}根弦", count));
}

/// "N品上"
inline std::string fretKey(int fret) {
    return AITLocalizationConfig::GetFretsKey(fmt::format("{}品上", fret));
}

} // namespace app::lessonWords
