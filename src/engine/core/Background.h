// Work of milliseconds that touches no node, such as decoding a picture, done off the UI thread.
#pragma once

#include "engine/core/Timers.h"

#include <functional>
#include <memory>

namespace engine::Background {

/// Runs `work` on the one worker thread, in the order handed over. Its result reaches `done` on the UI thread, at the
/// start of a later frame.
template <class Result>
void run(std::function<Result()> work, std::function<void(Result&)> done);

/// Blocks until all the work handed over so far is done and its results are queued for the UI thread: for the virtual
/// clock, and before the queue is emptied for good.
void settle();

namespace detail {
void hand(std::function<void()> job);
}

template <class Result>
void run(std::function<Result()> work, std::function<void(Result&)> done) {
    detail::hand([work = std::move(work), done = std::move(done)] {
        auto result = std::make_shared<Result>(work());
        MainQueue::post([done, result] { done(*result); });
    });
}

} // namespace engine::Background
