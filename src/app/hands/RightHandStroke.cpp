/*
 * Works out a stroke as plain values and tracks which strings it has passed, without touching the
 * rig. `planStroke` takes the direction from the order of the strings, picks keyframes and times
 * by signal, and updates the caller's state, so strokes must be planned in the order they are
 * played. `StringSweep` is then advanced once a frame and reports each string at most once.
 */
#include "app/hands/RightHandStroke.h"

#include "base/Log.h"

#include <algorithm>

namespace app {

namespace {

struct Timing {
    float prepare; ///< Times the speed scale.
    float play;    ///< Times the span and the speed scale.
};

// The stroke kinds that prepare and play with their own keyframes.
const std::array<std::optional<Timing>, signalTypeCount> strokeTimings{{
    std::nullopt,
    Timing{0.35f, 0.35f},
    Timing{0.4f, 0.1f},
    Timing{0.4f, 0.1f},
    Timing{0.4f, 0.1f},
    Timing{0.4f, 0.1f},
    Timing{0.05f, 0.4f},
}};

constexpr float pluckRestTime = 0.4f;
constexpr float emptyRestTime = 0.3f;

// With four strings, 5 is held to 3; with none, the result is 0.
int heldTo(int string, int stringObjects) {
    const int held = std::clamp(string, 0, std::max(stringObjects - 1, 0));
    if (held != string)
        base::logWarning("A stroke reaches string {} of {}; it stops at {}", string, stringObjects, held);
    return held;
}

} // namespace

std::optional<StrokePlan> planStroke(std::vector<int> stringArr, SignalType signal, StrokeState& state, GuitaType type,
                                     int stringObjects, float s) {
    if (stringArr.empty()) {
        base::logError("超级错误.....stringArr.数据长度错误........");
        return std::nullopt;
    }
    StrokePlan plan;
    const int signalIndex = static_cast<int>(signal);
    // Equal ends, as for a single string, count as not up.
    const bool upStroke = stringArr.front() < stringArr.back();
    plan.isUpElastic = upStroke;
    if (upStroke) {
        stringArr.back() = heldTo(stringArr.back(), stringObjects);
        // Only a hand that was sent to rest needs a start keyframe; otherwise the stroke goes
        // straight to its prepare.
        plan.start = state.lastIsDefGesture ? std::optional(KeyframeRef{0, 2}) : std::nullopt;
        plan.prepare = {signalIndex, 2};
        plan.play = {signalIndex, 3};
        plan.stringIndexRange = {stringArr.front(), stringArr.back()};
    } else {
        stringArr.front() = heldTo(stringArr.front(), stringObjects);
        plan.start = state.lastIsDefGesture ? std::optional(KeyframeRef{0, 1}) : std::nullopt;
        plan.prepare = {signalIndex, 0};
        plan.play = {signalIndex, 1};
        plan.stringIndexRange = {stringArr.back(), stringArr.front()};
    }
    // From rest, these two signals share one start keyframe for both directions.
    if ((signal == SignalType::e4_Cutting || signal == SignalType::e5_Muting) && state.lastIsDefGesture)
        plan.start = KeyframeRef{0, 3};
    plan.strings = stringArr;
    // Cleared for every stroke after it has been read above; only the {0, 0} sweep below sets it
    // again.
    state.lastIsDefGesture = false;

    // Strings 0 to 5 of six give 5/6. For a signal whose play factor is 0.35, a scale of 0.5 makes
    // that about 0.146 s.
    const float span = static_cast<float>(plan.stringIndexRange[1] - plan.stringIndexRange[0]) /
                       static_cast<float>(stringCountOf(type));
    // Checked before the signal is used as an index; the plan returned keeps the kind `Nothing`.
    if (signalIndex < 0 || signalIndex >= signalTypeCount)
        return plan;
    if (signal == SignalType::e0_Single) {
        plan.kind = StrokePlan::Kind::Pluck;
        // Plucks in a row skip the blend to rest. After another kind of stroke it takes 0.2 s at a
        // scale of 0.5.
        plan.restTime = state.lastSignalType != SignalType::e0_Single ? s * pluckRestTime : 0;
        state.lastSignalType = signal;
        return plan;
    }
    if (signal == SignalType::e3_NullSweep) {
        plan.stringIsShock = false;
        // Two zeros send the hand to rest; any other silent sweep goes on as a normal stroke. The
        // last signal is recorded as a single, so a pluck that follows does not blend to rest
        // again.
        if (stringArr == std::vector<int>{0, 0}) {
            plan.kind = StrokePlan::Kind::Rest;
            plan.restTime = emptyRestTime;
            state.lastIsDefGesture = true;
            state.lastSignalType = SignalType::e0_Single;
            return plan;
        }
    }
    // The one empty entry belongs to the single pluck, which has returned above.
    const Timing timing = *strokeTimings[signalIndex];
    plan.kind = StrokePlan::Kind::Stroke;
    plan.prepareTime = s * timing.prepare;
    plan.playTime = span * timing.play * s;
    // Replaces the keyframes chosen by direction: this signal always has a start, and it returns
    // to that keyframe to play.
    if (signal == SignalType::e6_BeatTone) {
        plan.start = KeyframeRef{signalIndex, 0};
        plan.prepare = {signalIndex, 1};
        plan.play = {signalIndex, 0};
    }
    state.lastSignalType = signal;
    return plan;
}

std::vector<int> StringSweep::advance(float lerp, bool isEnd, std::array<int, 2> range, bool isUp, bool shock) {
    std::vector<int> vibrating;
    const auto mark = [&](int string) {
        // Strings outside the range or in a silent stroke are marked as well, so they are not
        // considered again.
        _marked[string] = true;
        if (shock && string >= range[0] && string <= range[1])
            vibrating.push_back(string);
    };
    const int n = static_cast<int>(_marked.size());
    if (isEnd) {
        // Catches the strings of the range that no frame came near.
        for (int string = std::max(range[0], 0); string <= std::min(range[1], n - 1); ++string)
            if (!_marked[string])
                mark(string);
        return vibrating;
    }
    const float last = static_cast<float>(n - 1);
    // The position crosses all strings, not just the range. With six strings, a share of 0.4 gives
    // 2 going up, which marks string 2 and then 0 and 1 behind it; going down it gives 3, then 4
    // and 5.
    const float x = isUp ? last * lerp : last - last * lerp;
    // Starts beyond the edge, so that with no string reached in this frame none counts as behind.
    int reached = isUp ? -1 : n;
    for (int string = 0; string < n; ++string)
        if (!_marked[string] && x - 0.5f < static_cast<float>(string) && static_cast<float>(string) < x + 0.5f) {
            mark(string);
            reached = string;
        }
    // A fast stroke may pass several strings in one frame: those behind it sound too.
    for (int string = 0; string < n; ++string)
        if (!_marked[string] && (isUp ? string < reached : string > reached))
            mark(string);
    return vibrating;
}

} // namespace app
