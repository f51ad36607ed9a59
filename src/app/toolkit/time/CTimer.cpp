#include "app/toolkit/time/CTimer.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString_Extend.h"
#include "app/toolkit/time/CGameSystemTime.h"

#include <cmath>

using namespace engine;

namespace app::ToolkitUtils {

using CoreUtils::CString_Extend;
using CoreUtils::Log;

namespace {

/// The whole seconds that the game clock is ahead of the real one, which a run adds back to the real clock.
int secondsToGameClock(float gameTime) {
    return static_cast<int>(gameTime - static_cast<float>(Time::now(Clock::Real)));
}

} // namespace

float CTimer::S_GetCurrentTime() {
    if (Time::frameCount() != lastCurrentTimeFrame) {
        currentTime = CGameSystemTime::GetInstance().CurrentGameSystemTime();
        lastCurrentTimeFrame = Time::frameCount();
    }
    return currentTime;
}

void CTimer::S_StartExecute(float start, float total, bool countDown) {
    isCountDown = countDown;
    _isRunning = true;
    startTime = start;
    endTime = start + total;
    totalTime = total;
    bootUpTime = secondsToGameClock(S_GetCurrentTime());
    ++o_runId;
    startRun();
}

void CTimer::S_CurrentStartExecute(float offset, float total, bool countDown) {
    S_StartExecute(S_GetCurrentTime() + offset, total, countDown);
}

void CTimer::S_ContinueExecute() {
    // A second task of the same run would double every report and the end.
    if (_isRunning)
        return;
    totalTime = std::trunc(endTime - startTime);
    bootUpTime = secondsToGameClock(S_GetCurrentTime());
    _isRunning = true;
    startRun();
}

void CTimer::S_Restart() {
    S_Close();
    S_CurrentStartExecute(0, totalTime, isCountDown);
}

void CTimer::S_Close() {
    _isRunning = false;
    ++o_runId;
}

void CTimer::startRun() {
    host = CHostMonitor::GetInstance();
    if (!host->isActiveAndEnabled())
        return Log::E(tag, "计时器的宿主不存在,无法启动___" + host->node().path());
    host->startTask(run(o_runId));
}

Task CTimer::run(int runId) {
    const Lifeline alive = lifeline();
    while (*alive && runId == o_runId && _isRunning) {
        const float now = static_cast<float>(Time::now(Clock::Real)) + static_cast<float>(bootUpTime);
        const float value = isCountDown ? endTime - now : now - startTime;
        mmTime = value;
        if (isCountDown ? value < 0 : value > totalTime)
            _isRunning = false;
        if (onIsStopEvent && onIsStopEvent()) {
            _isRunning = false;
            ++o_runId;
        }
        report(value);
        if (!_isRunning) {
            report(value);
            onEndEvent();
            co_return;
        }
        if (onUpdateFloatEvent)
            co_await nextFrame();
        else
            co_await seconds(1, Clock::Real);
    }
}

void CTimer::report(float value) {
    try {
        onUpdateFloatEvent(value, totalTime);
        const int whole = static_cast<int>(value);
        if (whole != frontTimeValue && onUpdateStringEvent) {
            frontTimeValue = whole;
            onUpdateStringEvent(CString_Extend::S_TimeToString(value));
        }
    } catch (const std::exception& error) {
        Log::E(tag, "计时器事件处理错误____" + Log::S_GetInfo(error));
    }
}

} // namespace app::ToolkitUtils
