/*
 * Runs actions after a wait, each under a tag of its own that names both a timer and an entry in a
 * shared map. Pausing cancels the timers but keeps the entries with their remaining time, and
 * resuming arms them again. A timer that finds its entry gone does nothing.
 */
#include "app/trainer/engine/LessonDelays.h"

#include "engine/core/Timers.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace app {

void LessonDelays::after(float seconds, engine::Action action) {
    const std::string tag = fmt::format("lesson.delay.{}", _next++);
    Delay& delay = _delays[tag] = {.left = seconds, .action = std::move(action)};
    if (!_paused)
        arm(tag, delay);
}

void LessonDelays::arm(const std::string& tag, Delay& delay) {
    delay.due = engine::Time::now() + delay.left;
    engine::Timers::after(
        delay.left,
        [tag] {
            const auto found = _delays.find(tag);
            if (found == _delays.end())
                return;
            // Moved out and erased before the call, so the action can add or clear delays itself.
            const engine::Action action = std::move(found->second.action);
            _delays.erase(found);
            action();
        },
        engine::Clock::Scaled, tag);
}

void LessonDelays::clear() {
    for (const auto& [tag, delay] : _delays)
        engine::Timers::cancel(tag);
    _delays.clear();
}

void LessonDelays::pause() {
    if (std::exchange(_paused, true))
        return;
    const double now = engine::Time::now();
    for (auto& [tag, delay] : _delays) {
        engine::Timers::cancel(tag);
        // A wait of 5 seconds paused after 2 keeps 3; one already overdue keeps 0.
        delay.left = static_cast<float>(std::max(delay.due - now, 0.0));
    }
}

void LessonDelays::resume() {
    if (!std::exchange(_paused, false))
        return;
    for (auto& [tag, delay] : _delays)
        arm(tag, delay);
}

int LessonDelays::pendingCount() {
    // A wait that the timers dropped on their own will not run.
    if (!_paused)
        std::erase_if(_delays, [](const auto& entry) { return !engine::Timers::isPending(entry.first); });
    return static_cast<int>(_delays.size());
}

} // namespace app
