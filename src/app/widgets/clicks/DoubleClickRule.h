// Tells single clicks from double ones.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Timers.h"

namespace app {

class DoubleClickRule : public engine::Object {
public:
    /// A click that follows a lone one within `interval` real seconds calls `onDouble` at once. Any other calls
    /// `onSingle` when that time has passed.
    void click(float interval, engine::Action onSingle, const engine::Action& onDouble) {
        const engine::Action timeOut = bind(&DoubleClickRule::timeOut);
        if (engine::Timers::isPending(timeOut)) {
            engine::Timers::cancel(timeOut);
            onDouble();
        } else {
            _onSingle = std::move(onSingle);
            engine::Timers::after(interval, timeOut, engine::Clock::Real);
        }
    }

private:
    void timeOut() { _onSingle(); }

    engine::Action _onSingle;
};

} // namespace app
