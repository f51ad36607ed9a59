/*
 * Runs coroutine tasks in steps. `TaskGroup::start` makes a `RunningTask` and runs it to its first
 * wait; `resumeTasks` later asks each wait of the given phase whether it is ready and resumes its
 * task. Coroutines that await each other share one `RunningTask`, whose `next` tells the loop in
 * `resume` which of them to step. Groups own the tasks, while the list for all groups holds them
 * weakly.
 */
#include "engine/core/Task.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

struct RunningTask {
    std::optional<Task> root; ///< Empty once the task has ended.
    std::string name;
    std::coroutine_handle<> next; ///< Where to go on: the innermost of the tasks that await each other.
    std::optional<Wait> wait;
    bool executing = false;
    bool stopped = false;

    bool active() const { return root && !stopped; }

    void stop() {
        stopped = true;
        // A coroutine cannot be destroyed while it runs, so only the flag is set here; `resume`
        // calls `stop` again once the coroutine has suspended.
        if (executing)
            return;
        wait.reset();
        root.reset();
    }

    void resume() {
        wait.reset();
        executing = true;
        // Each step leaves its successor in `next`: an awaited task, or the caller of one that has
        // ended. `next` is cleared first, so finding it empty afterwards means that the root has
        // ended.
        while (next && !wait && !stopped)
            std::exchange(next, {}).resume();
        executing = false;
        // Without a wait the root may have ended by an exception, which is rethrown here to be
        // logged.
        if (!wait)
            guarded([&] { root->await_resume(); });
        if (!wait || stopped)
            stop();
    }
};

namespace {

std::vector<std::weak_ptr<RunningTask>> allTasks;
int64_t fixedTicksDone = 0;

} // namespace

std::suspend_always Task::promise_type::final_suspend() noexcept {
    // The root has no caller, so this leaves `next` empty and ends the loop in `resume`.
    running->next = caller;
    return {};
}

void Task::await_suspend(Handle caller) {
    _handle.promise().caller = caller;
    _handle.promise().running = caller.promise().running;
    caller.promise().running->next = _handle;
}

void Task::await_resume() const {
    if (_handle.promise().error)
        std::rethrow_exception(_handle.promise().error);
}

void Wait::await_suspend(Task::Handle task) {
    task.promise().running->next = task;
    task.promise().running->wait = *this;
}

Wait seconds(float duration, Clock clock) {
    const double end = Time::now(clock) + duration;
    // The frame test makes even `seconds(0)` wait: begun in frame 10, it is ready in frame 11 at
    // the earliest.
    return {
        [frame = Time::frameCount(), end, clock] { return Time::frameCount() > frame && Time::reached(end, clock); },
        TaskPhase::AfterUpdate, end, clock};
}

Wait nextFrame() {
    return seconds(0);
}

Wait endOfFrame() {
    return {[] { return true; }, TaskPhase::EndOfFrame};
}

Wait fixedTick() {
    return {[] { return true; }, TaskPhase::FixedTick};
}

Wait until(std::function<bool()> condition) {
    return {std::move(condition)};
}

void TaskHandle::stop() const {
    if (const auto task = _task.lock(); task && task->active())
        task->stop();
}

bool TaskHandle::isRunning() const {
    const auto task = _task.lock();
    return task && task->active();
}

TaskHandle TaskGroup::start(Task task, std::string name) {
    std::erase_if(_tasks, [](const auto& other) { return !other->root; });

    const auto running = std::make_shared<RunningTask>();
    task._handle.promise().running = running.get();
    running->next = task._handle;
    running->root.emplace(std::move(task));
    running->name = std::move(name);
    _tasks.push_back(running);
    allTasks.push_back(running);
    // Comes last, as the task may already stop itself by name or start others in this group.
    // `running` keeps it alive even if the group lets go of it.
    running->resume();
    return TaskHandle(running);
}

void TaskGroup::stop(std::string_view name) {
    // Goes through a copy, as destructors run by `stop` may change `_tasks`.
    for (const auto& task : std::vector(_tasks))
        if (task->name == name && task->active())
            task->stop();
}

void TaskGroup::stopAll() {
    for (const auto& task : std::exchange(_tasks, {}))
        if (task->active())
            task->stop();
}

bool TaskGroup::isRunning(std::string_view name) const {
    return std::ranges::any_of(_tasks, [&](const auto& task) { return task->active() && task->name == name; });
}

void resumeTasks(TaskPhase phase) {
    // Tasks started during the pass are appended and may move the list, hence the index; the fixed
    // count leaves them for a later pass.
    for (size_t i = 0, count = allTasks.size(); i < count; ++i) {
        const auto task = allTasks[i].lock();
        if (!task || !task->active() || !task->wait || task->wait->phase != phase)
            continue;
        std::optional<bool> ready;
        guarded([&] { ready = task->wait->ready(); });
        // `ready` stays empty when the condition threw, and the task is then stopped.
        if (!ready)
            task->stop();
        else if (*ready)
            task->resume();
    }
    std::erase_if(allTasks, [](const auto& weak) {
        const auto task = weak.lock();
        return !task || !task->root;
    });
}

std::optional<double> tasksRestSeconds() {
    std::optional<double> rest;
    for (const auto& weak : allTasks) {
        const auto task = weak.lock();
        if (!task || !task->active() || !task->wait)
            continue;
        // Waits for a condition, a fixed tick or the end of the frame have no due time and count
        // as 0.
        rest = Time::sooner(rest, task->wait->due ? Time::realSecondsUntil(*task->wait->due, task->wait->clock) : 0.0);
    }
    return rest;
}

int runningTaskCount() {
    return static_cast<int>(std::ranges::count_if(allTasks, [](const auto& weak) {
        const auto task = weak.lock();
        return task && task->active();
    }));
}

void resumeFixedTicks() {
    // Rounded, so that 0.02 s summed from frames counts as one tick.
    const auto due = static_cast<int64_t>(std::floor(Time::now() * fixedTicksPerSecond + 1e-6));
    if (due < fixedTicksDone) // The clock started again.
        fixedTicksDone = due;
    constexpr int64_t mostInAFrame = 5;
    const int64_t ticks = std::min(due - fixedTicksDone, mostInAFrame);
    // Ticks over the limit are dropped, not made up later: after a frame of 1 s, 50 are due, 5 run
    // and 45 are lost.
    fixedTicksDone = due;
    for (int64_t tick = 0; tick < ticks; ++tick)
        resumeTasks(TaskPhase::FixedTick);
}

} // namespace engine
