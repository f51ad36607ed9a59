// Runs a callback later: `CDelay::Wait(0.1f)->onDelayEnd = bind(&Hand::begin);`
#pragma once

#include "app/toolkit/tasks/HiddenHost.h"

namespace app::ToolkitUtils {

class CDelayData : public std::enable_shared_from_this<CDelayData> {
public:
    explicit CDelayData(engine::Component& host);

    /// At its end the task waits on for as long as `condition` holds.
    std::shared_ptr<CDelayData> SetWait(engine::Callback<bool()> condition);
    /// Fires the callback now; the task runs on.
    void EndDelay();

    engine::Ref<engine::Component> host;
    /// Set it after the starting call. It fires once.
    engine::Action onDelayEnd;
    std::string stackTrace;
    engine::Callback<bool()> onConditionEndWait;
    /// Cancels the task silently.
    bool isStop = false;
};

class CDelayHost : public engine::Component {
public:
    static CDelayHost& host() { return hiddenHost<CDelayHost>("Tools.C_Delay.Host"); }
};

/// Seconds are those of the scaled clock. A wait never ends inside the call.
struct CDelay {
    using Handle = std::shared_ptr<CDelayData>;

    static constexpr const char* _tag = "CDelay";

    static Handle WaitFrame(int delayFrame);
    static Handle Wait(float duration);
    static Handle Wait(float minTime, float maxTime);
    /// For anything that a task can await: `until(...)`, `endOfFrame()`.
    static Handle Wait(engine::Wait instruction);
    /// Ends with `host`, or when its node is hidden.
    static Handle Delay(engine::Component& host, float duration);
    /// Reports every frame, first inside the call and last with exactly `endValue`.
    static Handle FloatGradual(float startValue, float endValue, float duration,
                               engine::Callback<void(float)> changeEvent);
    static Handle Loop(int count, float startTime, float endTime, engine::Action startEvent, engine::Action endEvent);
};

/// Makes a button pulse until `isBeat` is cleared, the button is hidden or this object goes.
class CButtonBeat {
public:
    explicit CButtonBeat(engine::Component& button);

    bool isBeat = true;

private:
    engine::Task pulse();

    engine::Ref<engine::Component> o_button;
    engine::Ref<engine::Component> o_Host;
    bool o_isShow = false;
    engine::TaskGroup _tasks;
};

} // namespace app::ToolkitUtils
