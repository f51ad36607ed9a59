// The clocks. They move only with the frames, so that a driver can run the app as fast as it computes.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

/// The scaled clock runs at `Time::scale()` times the real one.
enum class Clock { Scaled, Real };

namespace Time {

/// Seconds from the first frame to the start of this one. Any thread may ask.
double now(Clock clock = Clock::Scaled);
/// Seconds since the frame before; neither clamped nor smoothed.
float delta(Clock clock = Clock::Scaled);
int64_t frameCount();
/// Whether `clock` has reached `moment`, forgiving the rounding of summed frame times.
bool reached(double moment, Clock clock = Clock::Scaled);

float scale();
void setScale(float scale);

/// Real seconds from the start of this frame until `clock` shows `moment`, at least 0; none while the scaled clock
/// stands still. What a frame loop that rests may sleep for.
std::optional<double> realSecondsUntil(double moment, Clock clock = Clock::Scaled);
/// The sooner of two such waits, none standing for never.
std::optional<double> sooner(std::optional<double> one, std::optional<double> other);

/// Seconds on a steady clock that also moves between frames, for worker threads.
double steadySeconds();
/// The date and time of day. Any thread may ask.
std::chrono::system_clock::time_point wallClock();
int64_t unixMilliseconds();

/// Makes `steadySeconds` and `wallClock` follow the frames too.
void useVirtualClock();
bool isVirtual();
/// Sets the date and time of day of the virtual clock, which goes on from there with the frames.
void setWallClock(std::chrono::system_clock::time_point now);

/// Starts a frame.
void advance(double seconds);

} // namespace Time
} // namespace engine
