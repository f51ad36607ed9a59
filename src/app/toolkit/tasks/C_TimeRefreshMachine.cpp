/*
 * Runs registered callbacks from four endless coroutines, one per period, which `onStart`
 * launches. `add` files a callback under its period, and `tick` walks that period's plain list
 * first and its timed table second. The adders and the coroutines share `_periods` without a lock,
 * so registrations must come from the thread that runs the ticks.
 */
#include "app/toolkit/tasks/C_TimeRefreshMachine.h"

#include "app/toolkit/log/Log.h"

using namespace engine;

namespace app::ToolkitUtils {

namespace {

// Kept beside the holder's own reference so that `instance` can look without making the node.
Ref<C_TimeRefreshMachine> made;

// An exception that got out of here would end the period's coroutine, and with it every later tick
// of that period.
void runCaught(const Action& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        CoreUtils::Log::Ex(C_TimeRefreshMachine::tag, "刷新事件出错__", exception);
    }
}

} // namespace

C_TimeRefreshMachine& C_TimeRefreshMachine::GetInstance() {
    C_TimeRefreshMachine& machine = hiddenHost<C_TimeRefreshMachine>("C_RefreshMachine");
    made = &machine;
    return machine;
}

C_TimeRefreshMachine* C_TimeRefreshMachine::instance() {
    return made.get();
}

void C_TimeRefreshMachine::add(Period period, Action callback) {
    _periods[static_cast<size_t>(period)].list.push_back(std::move(callback));
}

void C_TimeRefreshMachine::add(Period period, float timeLength, Action callback) {
    std::vector<Timed>& table = _periods[static_cast<size_t>(period)].table;
    if (std::ranges::any_of(table, [&](const Timed& timed) { return timed.callback == callback; })) {
        CoreUtils::Log::E(tag, fmt::format("{}秒刷新事件已存在", periodSeconds[static_cast<size_t>(period)]));
        return;
    }
    // Entered in the 1 second period at real time 10 with a length of 2.5, it runs at about 11 and
    // 12 and is dropped at about 13.
    table.push_back({std::move(callback), Time::now(Clock::Real) + timeLength});
}

void C_TimeRefreshMachine::S_GameEndInit() {
    _periods = {};
}

void C_TimeRefreshMachine::onStart() {
    for (const Period period : {Period::P04, Period::P1, Period::P3, Period::P5})
        startTask(loop(period));
}

Task C_TimeRefreshMachine::loop(Period period) {
    const float interval = periodSeconds[static_cast<size_t>(period)];
    while (true) {
        co_await seconds(interval);
        tick(_periods[static_cast<size_t>(period)]);
    }
}

void C_TimeRefreshMachine::tick(Registrations& registrations) {
    // Callbacks whose owners are gone would do nothing for ever.
    std::erase_if(registrations.list, [](const Action& callback) { return !callback; });
    for (const Action& callback : std::vector<Action>(registrations.list))
        runCaught(callback);

    std::vector<Action> expired;
    // Copied only after the plain list has run, so a timed callback entered by a plain one already
    // runs in this tick.
    for (const Timed& timed : std::vector<Timed>(registrations.table)) {
        if (timed.deadline > Time::now(Clock::Real))
            runCaught(timed.callback);
        else
            expired.push_back(timed.callback);
    }
    // What a callback entered anew during the pass, with a later deadline, stays.
    std::erase_if(registrations.table, [&](const Timed& timed) {
        // A deadline that passes after its callback ran in this walk is not in `expired`; that
        // entry goes at the next tick.
        return !timed.callback || (timed.deadline <= Time::now(Clock::Real) &&
                                   std::ranges::find(expired, timed.callback) != expired.end());
    });
}

} // namespace app::ToolkitUtils
