// A count-down or count-up timer on the game clock that reports its value every frame or every second, with a text
// form for display, and fires an end callback.
#pragma once

#include "app/toolkit/tasks/CHostMonitor.h"

namespace app::ToolkitUtils {

/// Its run ends silently when the timer itself goes.
class CTimer : public engine::Object {
public:
    static constexpr const char* tag = "C_Timer";

    /// From `startTime` on the timer clock, for `totalTime` seconds. A new start supersedes the run before.
    void S_StartExecute(float startTime, float totalTime, bool isCountDown);
    /// Starts `offset` seconds from now.
    void S_CurrentStartExecute(float offset, float totalTime, bool isCountDown);
    /// Goes on with a closed run, with the same start and end. A run that is still going is left alone.
    void S_ContinueExecute();
    /// The same run again from now.
    void S_Restart();
    /// Fires no end.
    void S_Close();
    bool o_isRunning() const { return _isRunning; }

    /// The game clock, read once a frame.
    static float S_GetCurrentTime();

    float startTime = 0;
    float endTime = 0;
    float totalTime = 0;
    bool isCountDown = false;
    /// Told the value as display text whenever its whole seconds change.
    engine::Callback<void(const std::string&)> onUpdateStringEvent;
    /// Told the value and the total at every report; while it is set, reports come every frame instead of every
    /// second.
    engine::Callback<void(float, float)> onUpdateFloatEvent;
    /// Asked at every report; true ends the run.
    engine::Callback<bool()> onIsStopEvent;
    engine::Action onEndEvent;
    engine::Ref<engine::Component> host;
    int bootUpTime = 0;
    int o_runId = 0;
    float mmTime = 0;
    int frontTimeValue = 0;

private:
    void startRun();
    engine::Task run(int runId);
    void report(float value);

    bool _isRunning = false;
    static inline float currentTime = 0;
    static inline int64_t lastCurrentTimeFrame = -1;
};

} // namespace app::ToolkitUtils
