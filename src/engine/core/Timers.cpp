/*
 * Holds two separate stores: the list of timers, which has no lock and so belongs to one thread,
 * and a queue under a mutex that other threads post to. MainQueue::drain() carries work from the
 * second to the first, running an action at once or turning its delay into a timer. Ending a timer
 * merely empties its action; fireDue() alone removes entries, after its walk, so callbacks may add
 * and cancel freely while it runs.
 */
#include "engine/core/Timers.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Timer {
    Action action; ///< Empty once the timer has ended.
    double due;
    std::optional<float> interval;
    Clock clock;
    std::string tag;
};

// A deque, so that a callback may add timers while one is being looked at.
std::deque<Timer> timers;

std::mutex queueMutex;
std::vector<std::pair<Action, float>> queue;
std::atomic<void (*)()> waker = nullptr;

void addTimer(Timer timer) {
    // Cancels before adding, or the new timer would end itself. Untagged timers skip this, because
    // an empty tag would match every other untagged one.
    if (!timer.tag.empty())
        Timers::cancel(timer.tag);
    timers.push_back(std::move(timer));
}

} // namespace

void Timers::after(float seconds, Action action, Clock clock, std::string tag) {
    addTimer({std::move(action), Time::now(clock) + seconds, std::nullopt, clock, std::move(tag)});
}

void Timers::every(float seconds, Action action, Clock clock, std::string tag) {
    addTimer({std::move(action), Time::now(clock) + seconds, seconds, clock, std::move(tag)});
}

void Timers::cancel(std::string_view tag) {
    // Erasing here would shift entries under fireDue(), whose callbacks may call this.
    for (Timer& timer : timers)
        if (timer.tag == tag)
            timer.action = nullptr;
}

void Timers::cancel(const Action& action) {
    for (Timer& timer : timers)
        if (timer.action == action)
            timer.action = nullptr;
}

bool Timers::isPending(std::string_view tag) {
    return std::ranges::any_of(timers, [&](const Timer& timer) { return timer.action && timer.tag == tag; });
}

bool Timers::isPending(const Action& action) {
    return std::ranges::any_of(timers, [&](const Timer& timer) { return timer.action && timer.action == action; });
}

void Timers::fireDue() {
    // The count is taken beforehand, so a timer that a callback adds waits for the next call even
    // with a delay of 0. Otherwise one that re-adds itself could keep the loop going forever.
    for (size_t i = 0, count = timers.size(); i < count; ++i) {
        Timer& timer = timers[i];
        if (!timer.action || !Time::reached(timer.due, timer.clock))
            continue;
        // A copy, because the callback may cancel its own timer and so empty the stored action
        // while it runs.
        const Action action = timer.action;
        // Due at 10 with an interval of 1: fired at 10.2 it is next due at 11, but fired at 13.5
        // it is due at 13.5, so the next call fires it once and the missed beats are dropped.
        if (timer.interval) // Keeps its beat, but does not make up for a stall.
            timer.due = std::max(timer.due + *timer.interval, Time::now(timer.clock));
        else
            timer.action = nullptr;
        // A one-shot timer has already ended here, so its callback sees it as no longer pending
        // and can start a successor with the same tag.
        guarded(action);
    }
    std::erase_if(timers, [](const Timer& timer) { return !timer.action; });
}

std::optional<double> Timers::restSeconds() {
    std::optional<double> rest;
    for (const Timer& timer : timers)
        if (timer.action)
            rest = Time::sooner(rest, Time::realSecondsUntil(timer.due, timer.clock));
    return rest;
}

int Timers::pendingCount() {
    return static_cast<int>(std::ranges::count_if(timers, [](const Timer& timer) { return bool(timer.action); }));
}

void Timers::clear() {
    for (Timer& timer : timers)
        timer.action = nullptr;
}

void MainQueue::post(Action action, float delay) {
    {
        const std::scoped_lock lock(queueMutex);
        queue.emplace_back(std::move(action), delay);
    }
    // Woken after the action is queued and the lock released, so the woken loop finds the action
    // and the waker may itself use the queue.
    if (const auto wake = waker.load())
        wake();
}

void MainQueue::onPost(void (*wake)()) {
    waker = wake;
}

std::optional<double> MainQueue::restSeconds() {
    const std::scoped_lock lock(queueMutex);
    // A delayed action counts as 0 too, since its delay starts only when drain() makes it a timer.
    return queue.empty() ? std::nullopt : std::optional(0.0);
}

void MainQueue::drain() {
    std::unique_lock lock(queueMutex);
    // Takes the whole batch and runs it unlocked, so an action can post again without a deadlock;
    // what it posts waits for the next drain.
    const auto posted = std::exchange(queue, {});
    lock.unlock();

    for (const auto& [action, delay] : posted) {
        if (delay > 0)
            Timers::after(delay, action);
        else
            guarded(action);
    }
}

void MainQueue::clear() {
    const std::scoped_lock lock(queueMutex);
    queue.clear();
}

} // namespace engine
