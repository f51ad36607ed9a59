/*
 * Turns what happens to the host into events: frames, fixed steps, pauses, focus changes and the
 * quit. In a frame, update() raises the fixed steps first, then the frame event, then runs the
 * interval callbacks that are due. Pause and focus both pass through passOn() to one event, where
 * true means paused or out of focus.
 */
#include "app/toolkit/tasks/CHostMonitor.h"

#include "app/toolkit/log/Log.h"
#include "engine/scene/Frame.h"

using namespace engine;

namespace app::ToolkitUtils {

using CoreUtils::Log;

namespace {

constexpr const char* tag = "C_HostMonitor";
constexpr double fixedStep = 0.02;
constexpr double longestCatchUp = 1.0 / 3;
constexpr double earliestQuit = 0.2;

void reportingFailure(std::string_view prefix, const auto& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::E(tag, fmt::format("{}{}", prefix, Log::S_GetInfo(error)));
    }
}

} // namespace

void CHostMonitor::S_UpdateEventAdd(float interval, Action callback) {
    // A callback equal to one already listed is ignored, and the earlier interval stays. The first
    // run comes after a full interval, not at once.
    if (std::ranges::find(o_events, callback, &C_Event::updateEvent) == o_events.end())
        o_events.push_back({interval, std::move(callback), Time::now()});
}

void CHostMonitor::S_UpdateEventRemove(const Action& callback) {
    if (std::erase_if(o_events, [&](const C_Event& event) { return event.updateEvent == callback; }) == 0)
        Log::E(tag, "错误_UpdateEventRemove_不存在 无法删除");
}

void CHostMonitor::onCreate() {
    _lastFixedStep = Time::now();
    Frame::onFocusChanged().add(bind(&CHostMonitor::onApplicationFocus));
}

void CHostMonitor::update() {
    // Limits the steps made up after a long frame: after 1 s the mark moves to 1/3 s ago, so 16
    // steps of 0.02 s follow instead of 50.
    _lastFixedStep = std::max(_lastFixedStep, Time::now() - longestCatchUp);
    for (; Time::reached(_lastFixedStep + fixedStep); _lastFixedStep += fixedStep)
        guarded([&] { d_FixedUpdateEvent.raise(); });

    reportingFailure("错误__", [&] { d_UpdateEvent.raise(); });
    // By index: a callback may add and remove others.
    for (size_t i = 0; i < o_events.size(); ++i) {
        if (o_events[i].internalTime >= Time::now() - o_events[i].lastTime)
            continue;
        // Set before the call, since the callback may change which entry is at i. Lateness is not
        // made up: with interval 1, a run at 11.3 puts the next one after 12.3.
        o_events[i].lastTime = Time::now();
        // A copy is run, so the callback can remove its own entry while it is running.
        reportingFailure("错误___", Action(o_events[i].updateEvent));
    }
}

void CHostMonitor::onApplicationPause(bool paused) {
    Log::iF(tag, "OnApplicationPause(bool pause) {0}", paused ? "True" : "False");
    passOn(EventKind::Pause, paused);
}

void CHostMonitor::onApplicationFocus(bool focus) {
    Log::iF(tag, "OnApplicationFocus(bool focus) _____________失去焦点事件___________________{0}",
            focus ? "True" : "False");
    passOn(EventKind::Focus, !focus);
}

void CHostMonitor::passOn(EventKind kind, bool paused) {
    // Within a real second of the last one passed on, an event of the same kind is dropped,
    // whichever value it carries: after one at 10.0, one at 10.4 is dropped and one at 11.0
    // passes. Pause and focus are timed separately.
    if (const auto last = eventTypeDic.find(kind);
        last != eventTypeDic.end() && !Time::reached(last->second + 1, Clock::Real))
        return;
    eventTypeDic[kind] = Time::now(Clock::Real);
    d_OnApplicationPauseEvent.raise(paused);
}

void CHostMonitor::onDestroy() {
    // A monitor destroyed before the clock reaches 0.2 s raises no quit.
    if (Time::reached(earliestQuit))
        d_ApplicationQuit.raise();
}

} // namespace app::ToolkitUtils
