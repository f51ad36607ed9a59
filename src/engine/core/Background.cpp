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
    Worker() : _thread([this] { serve(); }) {}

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
    [[noreturn]] void serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [&] { return !_jobs.empty(); });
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
    // Last, so that it starts once the rest is there.
    std::thread _thread;
};

// Never destroyed: the thread lasts as long as the process, as the libraries that it calls keep data for each thread
// that they free only when a thread of their own ends. The app settles it before it shuts down.
Worker& worker() {
    static Worker& worker = *new Worker;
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
