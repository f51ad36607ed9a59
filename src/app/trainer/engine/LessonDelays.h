// The lesson's delayed actions: the waits between prompts and chord sounds, which a skip or a jump drops all at once
// without touching the replies and audio results that the engine's own queue carries.
#pragma once

#include "engine/core/Callback.h"

#include <set>
#include <string>

namespace app {

class LessonDelays {
public:
    /// Runs `action` on the UI thread after `seconds` of scaled time, unless dropped first.
    static void after(float seconds, engine::Action action);
    /// Drops every pending action.
    static void clear();
    static int pendingCount();

private:
    static inline int _next = 0;
    static inline std::set<std::string> _tags;
};

} // namespace app
