// Delayed and repeating calls on the UI thread, and the queue by which other threads reach it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Time.h"

#include <string>

namespace engine {

/// A timer ends when its callback lapses, and may be cancelled from that callback. One with a tag replaces the timer
/// that had that tag.
namespace Timers {

void after(float seconds, Action action, Clock clock = Clock::Scaled, std::string tag = {});
void every(float seconds, Action action, Clock clock = Clock::Scaled, std::string tag = {});

void cancel(std::string_view tag);
void cancel(const Action& action);
bool isPending(std::string_view tag);
bool isPending(const Action& action);

void fireDue();
void clear();
/// Real seconds until the next timer is due; none when there is none.
std::optional<double> restSeconds();
/// The timers that have not ended, their owners alive.
int pendingCount();

} // namespace Timers

namespace MainQueue {

/// From any thread. The actions run in order at the start of a later frame.
void post(Action action, float delay = 0);
/// Called from the posting thread after each post, so that a frame loop that rests wakes for it.
void onPost(void (*wake)());
/// 0 while actions wait; otherwise none.
std::optional<double> restSeconds();

void drain();
void clear();

} // namespace MainQueue
} // namespace engine
