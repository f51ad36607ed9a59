// Tells single clicks from double ones.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Timers.h"

namespace app {

using namespace engine;

class DoubleClickRule : public Object {
public:
    /// A click that follows a lone one within `interval` real seconds calls `onDouble` at once. Any other calls
    /// `onSingle` when that time has passed.
    void click(float interval, Action onSingle, const Action& onDouble) {
        const Action timeOut = bind(&DoubleClickRule::timeOut);
        if (Timers::isPending(timeOut)) {
            Timers::cancel(timeOut);
            onDouble();
        } else {
            _onSingle = std::move(onSingle);
            Timers::after(interval, timeOut, Clock::Real);
        }
    }

private:
    void timeOut() { _onSingle(); }

    Action _onSingle;
};

} // namespace app
