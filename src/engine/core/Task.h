// Timed tasks: coroutines that are stepped with the frames and end with their owner.
#pragma once

#include "engine/core/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class TaskPhase { FixedTick, AfterUpdate, EndOfFrame };

struct RunningTask;

/// The return type of a timed task. It does nothing until it is started (`Component::startTask`) or awaited by
/// another task. A stopped task is unwound: the destructors of its locals run. Take parameters by value.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningTask* running = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Task() {
        if (_handle)
            _handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class TaskGroup;
    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a task awaits: it goes on in the first `phase` in which `ready` holds.
struct Wait {
    std::function<bool()> ready;
    TaskPhase phase = TaskPhase::AfterUpdate;
    /// When `ready` comes to hold by itself, on `clock`; unknown for a condition, which must be asked every frame.
    std::optional<double> due;
    Clock clock = Clock::Scaled;

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task);
    void await_resume() const {}
};

/// Ends on the first later frame at or after its time.
Wait seconds(float duration, Clock clock = Clock::Scaled);
Wait nextFrame();
Wait endOfFrame();
/// The fixed clock ticks this often in a second of the scaled clock, whatever the frame rate.
constexpr int fixedTicksPerSecond = 50;
constexpr float fixedTickSeconds = 1.0f / fixedTicksPerSecond;
/// Ends at the next tick of the fixed clock, before the updates of a frame. A frame that covers several ticks resumes
/// the task once for each, so that a task that counts its ticks keeps time at any frame rate.
Wait fixedTick();
/// Asks once a frame. The condition may refer to the task's locals.
Wait until(std::function<bool()> condition);

/// Names one started task, to stop it by; an empty handle names none.
class TaskHandle {
public:
    TaskHandle() = default;
    /// Harmless on a task that has ended, and on an empty handle.
    void stop() const;
    bool isRunning() const;

private:
    friend class TaskGroup;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : _task(std::move(task)) {}

    std::weak_ptr<RunningTask> _task;
};

/// The tasks of one owner; they stop when the group is destroyed.
class TaskGroup {
public:
    TaskGroup() = default;
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;
    ~TaskGroup() { stopAll(); }

    /// Runs the task up to its first wait.
    TaskHandle start(Task task, std::string name = {});
    /// A task may stop itself; it then runs on to its next wait.
    void stop(std::string_view name);
    void stopAll();
    bool isRunning(std::string_view name) const;

private:
    std::vector<std::shared_ptr<RunningTask>> _tasks;
};

void resumeTasks(TaskPhase phase);
/// Real seconds until the first task that waits is due: 0 when one waits for a condition or the next frame; none
/// when no task waits.
std::optional<double> tasksRestSeconds();
/// The started tasks that have not ended.
int runningTaskCount();
/// Resumes the tasks that wait for the fixed clock once for each of its ticks since the last call, at most five.
void resumeFixedTicks();

} // namespace engine
