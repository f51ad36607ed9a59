// The lesson's delayed actions: the waits between prompts and chord sounds, which a skip or a jump drops all at once
// without touching the replies and audio results that the engine's own queue carries.
#pragma once

#include "engine/core/Callback.h"

#include <map>
#include <string>

namespace app {

class LessonDelays {
public:
    /// Runs `action` on the UI thread after `seconds` of scaled time, unless dropped first. While the lesson is
    /// paused the wait does not start.
    static void after(float seconds, engine::Action action);
    /// Drops every pending action.
    static void clear();
    /// Holds every pending action with the time it has left, so that a paused lesson neither sounds a chord nor moves
    /// on; `resume` starts the waits again.
    static void pause();
    static void resume();
    static int pendingCount();

private:
    struct Delay {
        double due = 0;
        float left = 0;
        engine::Action action;
    };

    static void arm(const std::string& tag, Delay& delay);

    static inline int _next = 0;
    static inline bool _paused = false;
    static inline std::map<std::string, Delay> _delays;
};

} // namespace app
