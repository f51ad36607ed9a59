// A process-wide ticker with four fixed periods, 0.4, 1, 3 and 5 seconds of game time: plain callbacks run at every
// tick of their period, timed ones at every tick before their deadline on the real clock.
#pragma once

#include "app/toolkit/tasks/HiddenHost.h"

#include <array>

namespace app::ToolkitUtils {

class C_TimeRefreshMachine : public engine::Component {
public:
    static constexpr const char* tag = "C_TimeRefreshMachine";

    /// Made on a node that survives scene loads, and made anew, empty, once that node is destroyed.
    static C_TimeRefreshMachine& GetInstance();
    /// None before the first `GetInstance`, and once its node is destroyed.
    static C_TimeRefreshMachine* instance();

    /// A callback added twice runs twice a tick.
    void S_AddLoopEvent04(engine::Action callback) { add(Period::P04, std::move(callback)); }
    void S_AddLoopEvent1(engine::Action callback) { add(Period::P1, std::move(callback)); }
    void S_AddLoopEvent3(engine::Action callback) { add(Period::P3, std::move(callback)); }
    void S_AddLoopEvent5(engine::Action callback) { add(Period::P5, std::move(callback)); }
    /// Runs at each tick before `timeLength` real seconds from now have passed, and is dropped at the first tick after.
    /// A callback is in a period's table once: entering it again is logged and keeps the earlier deadline.
    void S_AddLoopEvent04(float timeLength, engine::Action callback) {
        add(Period::P04, timeLength, std::move(callback));
    }
    void S_AddLoopEvent1(float timeLength, engine::Action callback) {
        add(Period::P1, timeLength, std::move(callback));
    }
    void S_AddLoopEvent3(float timeLength, engine::Action callback) {
        add(Period::P3, timeLength, std::move(callback));
    }
    void S_AddLoopEvent5(float timeLength, engine::Action callback) {
        add(Period::P5, timeLength, std::move(callback));
    }

    /// Forgets every registration; the ticks go on.
    void S_GameEndInit();

    void onStart() override;

private:
    enum class Period { P04, P1, P3, P5 };
    static constexpr std::array<float, 4> periodSeconds{0.4f, 1, 3, 5};

    struct Timed {
        engine::Action callback;
        double deadline;
    };
    /// The list and the table of one period, in the order that they were entered.
    struct Registrations {
        std::vector<engine::Action> list;
        std::vector<Timed> table;
    };

    void add(Period period, engine::Action callback);
    void add(Period period, float timeLength, engine::Action callback);
    engine::Task loop(Period period);
    /// A callback may throw or change the registrations while a tick runs: the tick walks a copy, logs a throw, and
    /// the period ticks on.
    void tick(Registrations& registrations);

    std::array<Registrations, 4> _periods;
};

} // namespace app::ToolkitUtils
