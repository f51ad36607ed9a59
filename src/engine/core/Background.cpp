#include "engine/core/Background.h"

#include "engine/core/Error.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine::Background {
namespace {

class Worker {
public:
    Worker() : _thread([this](std::stop_token stop) { serve(stop); }) {}

    ~Worker() {
        {
            const std::scoped_lock lock(_mutex);
            _jobs.clear();
            _thread.request_stop();
        }
        _changed.notify_all();
    }

    void hand(std::function<void()> job) {
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _changed.notify_all();
    }

    void settle() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _jobs.empty() && !_isWorking; });
    }

private:
    void serve(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [&] { return !_jobs.empty() || stop.stop_requested(); });
            if (stop.stop_requested())
                return;
            const std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            _isWorking = true;
            lock.unlock();
            guarded(job);
            lock.lock();
            _isWorking = false;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    bool _isWorking = false;
    // Last, so that it starts once the rest is there, and is joined before the rest goes.
    std::jthread _thread;
};

Worker& worker() {
    static Worker worker;
    return worker;
}

} // namespace

void settle() {
    worker().settle();
}

namespace detail {
void hand(std::function<void()> job) {
    worker().hand(std::move(job));
}
} // namespace detail

} // namespace engine::Background
