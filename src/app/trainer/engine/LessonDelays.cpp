#include "app/trainer/engine/LessonDelays.h"

#include "engine/core/Timers.h"

#include <fmt/format.h>

namespace app {

void LessonDelays::after(float seconds, engine::Action action) {
    std::string tag = fmt::format("lesson.delay.{}", _next++);
    _tags.insert(tag);
    engine::Timers::after(
        seconds,
        [tag, action] {
            _tags.erase(tag);
            action();
        },
        engine::Clock::Scaled, tag);
}

void LessonDelays::clear() {
    for (const std::string& tag : _tags)
        engine::Timers::cancel(tag);
    _tags.clear();
}

int LessonDelays::pendingCount() {
    std::erase_if(_tags, [](const std::string& tag) { return !engine::Timers::isPending(tag); });
    return static_cast<int>(_tags.size());
}

} // namespace app
