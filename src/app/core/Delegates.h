// The callback types that screens pass to each other.
#pragma once

#include "base/Json.h"
#include "base/List.h"
#include "base/OrderedMap.h"
#include "engine/core/Callback.h"

namespace app {

namespace com::brisolt::BGT {
// A declaration is enough here, because `GameScoreEvent` takes the score by const reference and a
// signature may name an incomplete type. This keeps the score's definition out of every file that
// only passes callbacks around. Code that creates a score or reads its members has to include the
// definition itself. That definition must stay in `app::com::brisolt::BGT`, or the alias would
// refer to a different type that never becomes complete.
struct GameScore;
}

namespace AIDelegate {

using engine::Callback;

using VoidCallback = Callback<void()>;
using BoolCallback = Callback<void(bool b)>;
using IntCallback = Callback<void(int value)>;
using StringCallback = Callback<void(const std::string& s)>;
using GameScoreEvent = Callback<void(const com::brisolt::BGT::GameScore& gameScore)>;
using CloseCallback = Callback<void()>;
using StepperCallback = Callback<void(int currentValue)>;
using TunerSetingCallback = Callback<void(int resKey, int lockMode, const base::List<int>& settingArr, int voff)>;
using StavePracticeSettingCallback = Callback<void(int resKey, int lockMode, int times, int level, int voff)>;
using ChordPracticeSettingCallback = Callback<void(int resKey, int lockMode, int times, int voff)>;
using TunerVideoCallback = Callback<void(int stringIndex, int videoIndex)>;
using StavePracticeResultCallback = Callback<base::StringMap(const std::string& score, const std::string& level,
                                                             const std::string& lessonId, const std::string& resId)>;
using StavePracticeApiCallback =
    Callback<void(const base::Json& jsonNode, bool isSuccess, const std::string& responseText)>;

} // namespace AIDelegate

namespace DelegateModel {

using AIDelegate::BoolCallback;
using AIDelegate::IntCallback;
using AIDelegate::StringCallback;
using AIDelegate::VoidCallback;
using GameEndCallback = engine::Callback<void(int status)>;
using GameResultCallback = engine::Callback<void(int status, int score, int level, int passCut, int allCut)>;

} // namespace DelegateModel
} // namespace app
