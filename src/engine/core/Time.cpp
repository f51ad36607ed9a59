/*
 * Keeps a scaled and a real clock that move only when advance() adds a frame's seconds; waits and
 * the virtual steady and wall clocks are worked out from them. The clock readings are atomic so
 * that other threads can read them, while the deltas, the scale and the frame count are plain
 * variables that belong to the thread calling advance(). A frame is scaled by the factor in force
 * when it starts, so setScale() moves the scaled clock differently only from the next advance().
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>

namespace engine::Time {
namespace {

using namespace std::chrono;

std::atomic<double> scaledNow = 0;
std::atomic<double> realNow = 0;
float scaledDelta = 0;
float realDelta = 0;
float timeScale = 1;
int64_t frames = 0;
std::atomic<bool> virtualClock = false;
const auto wallStart = system_clock::now();
/// How far a driver has moved the virtual wall clock.
std::atomic<system_clock::duration::rep> wallShift = 0;
const auto steadyStart = steady_clock::now();

} // namespace

double now(Clock clock) {
    return clock == Clock::Scaled ? scaledNow : realNow;
}

float delta(Clock clock) {
    return clock == Clock::Scaled ? scaledDelta : realDelta;
}

int64_t frameCount() {
    return frames;
}

bool reached(double moment, Clock clock) {
    // Ten frames of 0.1 sum to 0.9999999999999999, which must still count as having reached 1.
    constexpr double tolerance = 1e-6;
    return now(clock) + tolerance >= moment;
}

float scale() {
    return timeScale;
}

void setScale(float scale) {
    timeScale = scale;
}

std::optional<double> realSecondsUntil(double moment, Clock clock) {
    const double ahead = std::max(moment - now(clock), 0.0);
    // Tested before the scale, so a moment already reached gives 0 even while the scaled clock
    // stands still.
    if (clock == Clock::Real || ahead == 0)
        return ahead;
    if (timeScale <= 0)
        return std::nullopt;
    // At scale 0.5, a moment 3 scaled seconds ahead is 6 real seconds away.
    return ahead / timeScale;
}

std::optional<double> sooner(std::optional<double> one, std::optional<double> other) {
    if (!one || !other)
        return one ? one : other;
    return std::min(*one, *other);
}

double steadySeconds() {
    return virtualClock ? realNow.load() : duration<double>(steady_clock::now() - steadyStart).count();
}

system_clock::time_point wallClock() {
    if (!virtualClock)
        return system_clock::now();
    return wallStart + system_clock::duration(wallShift.load()) +
           duration_cast<system_clock::duration>(duration<double>(realNow.load()));
}

void setWallClock(system_clock::time_point now) {
    // Adds the gap to the time shown now, on top of earlier shifts: a virtual clock at 12:00 set
    // to 15:00 shifts by three hours more.
    wallShift += (now - wallClock()).count();
}

int64_t unixMilliseconds() {
    return duration_cast<milliseconds>(wallClock().time_since_epoch()).count();
}

void useVirtualClock() {
    virtualClock = true;
}

bool isVirtual() {
    return virtualClock;
}

void advance(double seconds) {
    realDelta = static_cast<float>(seconds);
    scaledDelta = realDelta * timeScale;
    realNow = realNow + seconds;
    scaledNow = scaledNow + seconds * timeScale;
    ++frames;
}

} // namespace engine::Time
