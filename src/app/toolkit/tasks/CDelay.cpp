/*
 * Runs callbacks after a wait, in coroutines that share a CDelayData with the caller. The calls of
 * CDelay lead to start(), which makes this handle, starts the coroutine on a host and returns the
 * handle for the caller to set onDelayEnd. The coroutines end in finish(), which holds on while
 * the condition is true and then fires the callback. The Report passed along decides what becomes
 * of an exception from it. CButtonBeat stands apart and runs its own pulse.
 */
#include "app/toolkit/tasks/CDelay.h"

#include "app/toolkit/log/Log.h"
#include "base/CallStack.h"
#include "base/Random.h"

using namespace engine;

namespace app::ToolkitUtils {

using CoreUtils::Log;

namespace {

using Handle = CDelay::Handle;
using Report = void (*)(const std::exception&, const CDelayData&);

void reportBriefly(const std::exception& error, const CDelayData&) {
    Log::E2(CDelay::_tag, "错误.", error);
}

void reportWithOrigin(const std::exception& error, const CDelayData& data) {
    Log::EF(CDelay::_tag, "错误.___{0}.______\n{1}\n=====\n", Log::S_GetInfo(error), data.stackTrace);
}

void reportInFull(const std::exception& error, const CDelayData& data) {
    Log::EF(CDelay::_tag, "错误.___{0}.______\n{1}\n=========\n{2}\n============\n", error.what(),
            Log::S_GetInfo(error), data.stackTrace);
}

void ignoreFailure(const std::exception&, const CDelayData&) {}

// A bare throw passes on the exception being handled, so this may be called only from within a
// catch block, as call() does.
void leaveToTaskRunner(const std::exception&, const CDelayData&) {
    throw;
}

void call(const Action& action, const CDelayData& data, Report report) {
    try {
        action();
    } catch (const std::exception& error) {
        report(error, data);
    }
}

Task finish(Handle data, Report report) {
    while (data->onConditionEndWait())
        co_await nextFrame();
    // The callback is taken out before it runs, so it cannot fire twice. After EndDelay() it is
    // already empty, and the task ends with the warning.
    if (data->onDelayEnd)
        call(std::exchange(data->onDelayEnd, {}), *data, report);
    else
        Log::w(CDelay::_tag, "事件==nill------------------");
}

Task finishAfter(Handle data, Wait wait, Report report) {
    co_await wait;
    // The flag is read only when the wait is over: a stopped task lingers until then.
    if (!data->isStop)
        co_await finish(data, report);
}

Task change(Handle data, float start, float end, float duration, Callback<void(float)> changeEvent) {
    const float speed = duration > 0 ? (end - start) / duration : 0;
    // Counted in time, so that rounding cannot keep the value from ever arriving.
    float elapsed = 0;
    do {
        // A step is at least 0.005, so the value moves even when the delta is 0, and at most 0.05,
        // so a long frame makes no jump. From 0 to 10 in 1 s at 0.05 a frame, the loop reports
        // 0.5, 1 and so on up to 9.5; the 0.05 then left is below 0.06, and the next frame reports
        // 10.
        elapsed = std::min(elapsed + std::clamp(Time::delta(), 0.005f, 0.05f), duration);
        changeEvent(speed == 0 ? end : start + speed * elapsed);
        co_await nextFrame();
        if (data->isStop)
            co_return;
    } while (speed != 0 && duration - elapsed >= 0.06f);
    changeEvent(end);
    co_await finish(data, leaveToTaskRunner);
}

// With count 2, startTime 1 and endTime 0.5, the events come at about 1, 1.5, 2.5 and 3 s, and the
// end of the task follows the last one.
Task cycle(Handle data, int count, float startTime, float endTime, Action startEvent, Action endEvent) {
    for (; count > 0; --count) {
        co_await seconds(startTime);
        if (data->isStop)
            co_return;
        // A failure here is dropped without a log, and endEvent still gets its turn.
        call(startEvent, *data, ignoreFailure);
        co_await seconds(endTime);
        if (data->isStop)
            co_return;
        call(endEvent, *data, reportInFull);
    }
    co_await finish(data, leaveToTaskRunner);
}

template <class Work, class... Arguments>
Handle start(Component& host, Work work, Arguments... arguments) {
    const auto data = std::make_shared<CDelayData>(host);
    host.startTask(work(data, std::move(arguments)...));
    return data;
}

} // namespace

// The stack is captured now because the callback runs later from the task, where the stack no
// longer shows who asked for it.
CDelayData::CDelayData(Component& host) : host(host), stackTrace(captureStack()) {}

Handle CDelayData::SetWait(Callback<bool()> condition) {
    onConditionEndWait = std::move(condition);
    return shared_from_this();
}

void CDelayData::EndDelay() {
    // Otherwise the task could go on waiting for a condition whose callback is already spent.
    onConditionEndWait = {};
    std::exchange(onDelayEnd, {})();
}

Handle CDelay::WaitFrame(int delayFrame) {
    // At least one frame passes, which gives the caller time to set onDelayEnd: at frame 100, both
    // 0 and 1 make it due at 101.
    const int64_t due = Time::frameCount() + std::max(delayFrame, 1);
    return start(CDelayHost::host(), finishAfter, until([due] { return Time::frameCount() >= due; }), reportBriefly);
}

Handle CDelay::Wait(float duration) {
    return Delay(CDelayHost::host(), duration);
}

Handle CDelay::Wait(float minTime, float maxTime) {
    return Wait(Random::shared().range(minTime, maxTime));
}

Handle CDelay::Wait(engine::Wait instruction) {
    return start(CDelayHost::host(), finishAfter, std::move(instruction), reportInFull);
}

Handle CDelay::Delay(Component& host, float duration) {
    return start(host, finishAfter, seconds(std::max(duration, 0.0f)), reportWithOrigin);
}

Handle CDelay::FloatGradual(float startValue, float endValue, float duration, Callback<void(float)> changeEvent) {
    return start(CDelayHost::host(), change, startValue, endValue, duration, std::move(changeEvent));
}

Handle CDelay::Loop(int count, float startTime, float endTime, Action startEvent, Action endEvent) {
    return start(CDelayHost::host(), cycle, count, startTime, endTime, std::move(startEvent), std::move(endEvent));
}

CButtonBeat::CButtonBeat(Component& button) : o_button(button), o_Host(CDelayHost::host()) {
    _tasks.start(pulse());
}

Task CButtonBeat::pulse() {
    // The first beat sets scale 1 and the second 1.2, half a second apart. The references are
    // tested after the wait, since the button or the host may go during it.
    do {
        o_button->node().setLocalScale(Vec3(o_isShow ? 1.2f : 1));
        o_isShow = !o_isShow;
        co_await seconds(0.5f);
    } while (isBeat && o_Host && o_button && o_button->node().activeInHierarchy());
}

} // namespace app::ToolkitUtils
